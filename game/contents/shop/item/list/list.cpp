#include "game/contents/shop/item/list/list.h"
#include "game/contents/shop/goods/list/btn_ad.h"
#include "game/contents/shop/row_parts.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/reward_obj/reward_obj_armor.h"
#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/touch_area.h"
#include <algorithm>

namespace packbound::contents::shop {
namespace {

namespace kind = offer_kind;
namespace goods_enum = logic::shop::shop_enum;
using logic::shop::shop_manager;
using obj::item_manager;

using namespace row_parts;

/// An item row's touch area over its picture and texts, left of its price.
constexpr double TOUCH_WIDTH = 440;

std::vector<item::list::record> item_offers(int in_sub_tab) {
    using item::list::list;
    std::vector<item::list::record> rows;
    const bool is_special = in_sub_tab == obj::item_enum::ITEM_TYPE_SPECIAL;
    if (is_special)
        rows = {{list::GOODS_TYPE_AD, logic::ad::ad_enum::AD_TYPE_GOLD_BUFF},
                {list::GOODS_TYPE_AD, logic::ad::ad_enum::AD_TYPE_EXP_BUFF}};
    for (const obj::item_data& row : obj::item_table::getInstance().data()) {
        if (static_cast<int>(row.type) == in_sub_tab && row.cost_type != -1)
            rows.push_back(
                {is_special ? list::GOODS_TYPE_SPECIAL : list::GOODS_TYPE_NORMAL, static_cast<int>(row.index)});
    }
    return rows;
}

} // namespace

namespace item::list::contents {

/// The three kinds of row, told apart by their offer: the picture, the name and the description, with a touch area
/// over them, are the base's; the owned count is the normal row's and the advert's button the advert row's.
class contents_abstract : public row_contents_of<> {
public:
    using row_contents_of::row_contents_of;

protected:
    /// The item shown, or -1 without one; an advert row shows the doll of its advert type.
    int shown_item_index() const {
        int index = shown().index;
        if (shown().kind == kind::ITEM_AD) {
            index = shown().index == logic::ad::ad_enum::AD_TYPE_GOLD_BUFF  ? obj::item_enum::TYPE_GOLD_DOLL_10M
                    : shown().index == logic::ad::ad_enum::AD_TYPE_EXP_BUFF ? obj::item_enum::TYPE_EXP_DOLL_10M
                                                                            : -1;
        }
        return obj::item_table::getInstance().get_data_using_index(index) ? index : -1;
    }

public:
    /// Shows another item, or another advert type on an advert row: what the row showed goes, and the row is filled
    /// again. False, the row then empty, without an item.
    bool set_data(int in_index) override {
        remove_children(true);
        pic_.reset();
        txt_name_.reset();
        txt_desc_.reset();
        touch_.reset();
        forget_own();
        set_shown_index(in_index);
        return set_info();
    }

    /// Fills the row: its picture, texts and price, or the advert's button. False without an item.
    bool set_info() {
        const obj::item_data* row = item();
        if (!row) return false;
        const std::string desc = is_normal() ? fill_text(row->desc(), engine::round(row->ratio * 100)) : row->desc();
        // Battle items stand on the common slot; the dolls on the row itself.
        // The row draws the frame beneath.
        const double left = init_ground("", ROW_HEIGHT, is_normal() ? ground::common_slot : ground::none);
        pic_ = add_picture(this, picture_box().grown(-8), row->icon_file_path);
        engine::rect text = init_texts(left, row->name(), desc, NAME_COLOR, ROW_HEIGHT, theme::LIGHT_MUTED);
        init_lines(text);
        touch_ = add_touch_area(this, {0, 0, TOUCH_WIDTH, ROW_HEIGHT}, {this, &contents_abstract::show_detail});
        init_action(*row);
        return true;
    }

protected:
    /// What a kind shows under its texts; the base nothing.
    virtual void init_lines(engine::rect& /*io_text*/) {}
    /// What stands at the right end: the price, which buys the item.
    virtual void init_action(const obj::item_data& in_row) {
        const auto price = shop_manager::getInstance().calc_product_cost_info3(
            goods_enum::CATEGORY_ITEM, in_row.cost_type, in_row.cost_min, in_row.cost_add, -1);
        add_buy_btn({this, &contents_abstract::buy})->set_info(price.pay_type, price.cost);
    }
    /// Lets go of what the kind added, before the row is filled again.
    virtual void forget_own() {}
    /// A purchase of this row's item has gone through.
    virtual void on_bought() {}

private:
    const obj::item_data* item() const {
        return obj::item_table::getInstance().get_data_using_index(shown_item_index());
    }
    bool is_normal() const { return shown().kind == kind::ITEM_NORMAL; }

    void init() override { set_info(); }

    void show_detail() {
        if (!enable_click() || !item()) return;
        play_click();
        obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_ITEM, shown_item_index(), 1);
    }

    void buy() {
        if (!enable_click() || !item()) return;
        if (is_normal()) {
            if (item_manager::getInstance().buy_item(shown_item_index())) on_bought();
            return;
        }
        popup_manager::getInstance().show(
            popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM,
            {shown_item_index(), {this, [index = shown_item_index()] {
                                      if (item_manager::getInstance().buy_item(index))
                                          obj::reward_manager::getInstance().show_detail_popup_item(index, 1);
                                  }}});
    }

    /// The item's picture; the name and description are the base's; the touch area over them opens the detail.
    engine::ref<user_pic> pic_;
    engine::ref<engine::button> touch_;
};

class contents_normal : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
    /// -1 without an item.
    int item_index() const { return shown_item_index(); }

private:
    void init_lines(engine::rect& io_text) override {
        txt_count_ = add_note(this, io_text, "");
        write_count();
    }
    void forget_own() override { txt_count_.reset(); }
    void on_bought() override { write_count(); }
    void write_count() {
        if (txt_count_)
            txt_count_->set_text(
                lang_text(lang_enum::ITEM_HAVE, item_manager::getInstance().get_count(shown_item_index())));
    }

    engine::ref<engine::text_field> txt_count_;
};
class contents_special : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
    /// -1 without an item.
    int item_index() const { return shown_item_index(); }
};
class contents_ad : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
    int ad_type() const { return shown().index; }

private:
    /// In the price's place, the advert's button for the row's advert type.
    void init_action(const obj::item_data& /*in_row*/) override {
        btn_ad_ = add_child(engine::make<btn_ad>(button_face().texture, false));
        btn_ad_->set_position(button_box().x, button_box().y);
        btn_ad_->show(shown().index);
    }
    void forget_own() override { btn_ad_.reset(); }

    engine::ref<btn_ad> btn_ad_;
};

} // namespace item::list::contents

namespace item::list {
bool item::set_info(const record& in_record) {
    goods_type_ = in_record.goods_type;
    item_index_ = in_record.item_index;
    return true;
}

void item::init() { img_bg_ = ui_util::init_img(this, atlas(), "list_type1"); }

void item::refresh() {
    // The list draws the row again once a strong fling ends.
    if (is_strong_auto_move()) return;
    if (goods_type_ < list::GOODS_TYPE_NORMAL || goods_type_ > list::GOODS_TYPE_AD) return;
    const offer want{kind::ITEM_NORMAL + goods_type_, item_index_};
    if (!contents_ || contents_->shown().kind != want.kind) {
        if (contents_) contents_.dispose_and_reset();
        // The contents fill themselves as they are made.
        contents_ = shop::item::list::make_contents(this, atlas(), want);
        add_child(contents_);
        return;
    }
    if (contents_->shown().index != item_index_) contents_->set_data(item_index_);
}

void item::on_dispose() {
    contents_.dispose_and_reset();
    img_bg_.dispose_and_reset();
    shop_row::on_dispose();
}

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
           engine::container* in_parent)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), item_offers, in_parent) {}

// The list is reset before the advert rows and the item table's rows are appended.
bool list::make(const engine::texture_atlas* in_atlas, int in_sub_tab) {
    make_rows_gathered(in_atlas, in_sub_tab, false);
    return true;
}
} // namespace item::list

namespace item::list {
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    switch (in_offer.kind) {
    case kind::ITEM_NORMAL: return engine::make<contents::contents_normal>(in_owner, in_atlas, in_offer);
    case kind::ITEM_SPECIAL: return engine::make<contents::contents_special>(in_owner, in_atlas, in_offer);
    case kind::ITEM_AD: return engine::make<contents::contents_ad>(in_owner, in_atlas, in_offer);
    default: return {};
    }
}
} // namespace item::list

} // namespace packbound::contents::shop
