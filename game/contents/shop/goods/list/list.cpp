#include "game/contents/shop/goods/list/list.h"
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
#include "game/ui/common/reward_obj/reward_obj_armor.h"
#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/touch_area.h"
#include <algorithm>

namespace packbound::contents::shop {
namespace {

using obj::item_manager;

namespace kind = offer_kind;
namespace goods_enum = logic::shop::shop_enum;
using logic::shop::shop_manager;

using namespace row_parts;

constexpr double VALUE_SIZE = 35;
constexpr double BONUS_SIZE = 20;

int get_add_percent(int in_goods_type) {
    constexpr int STEP = 5;
    return in_goods_type < goods_enum::TYPE_GOLD1 || in_goods_type > goods_enum::TYPE_GOLD6
               ? 0
               : (in_goods_type - goods_enum::TYPE_GOLD1) * STEP;
}

std::vector<goods::list::record> goods_offers(int in_sub_tab) {
    std::vector<goods::list::record> rows;
    if (in_sub_tab != goods_enum::SUB_TAB_GOLD) return rows;
    for (int type = goods_enum::TYPE_GOLD1; type <= goods_enum::TYPE_GOLD6; ++type)
        rows.push_back({goods::list::list::TYPE_GOODS, type});
    return rows;
}

} // namespace

namespace goods::list::contents {

/// What a pack row and an advert row share: the picture, the price button and the value.
class contents_abstract : public row_contents {
public:
    using row_contents::row_contents;

    /// Fills the row; false, nothing then changed, where the row has nothing to show.
    virtual bool set_info(int in_type) = 0;
    /// Another pack or advert of the same kind fills the same contents again. Goods the price table lacks change
    /// nothing: the row keeps what it showed rather than being made anew and empty.
    bool set_data(int in_index) override {
        if (set_info(in_index)) set_shown_index(in_index);
        return true;
    }

protected:
    // The pieces first, empty: the picture, the price button, then the value; the fill comes after.
    void init() override {
        // The picture stands in the row's top left corner, at the size of the other rows' pictures.
        const engine::rect picture = picture_box();
        pic_ = kit::add_pic(this, {0, 0, picture.width, picture.height});
        btn_buy_ = add_buy_btn({this, &contents_abstract::ask});
        txt_value_ =
            kit::add_text(this, value_box(), "", theme::BODY_LIGHT.sized(VALUE_SIZE).colored(theme::LIGHT_GOLD),
                          text_align_enum::RIGHT);
    }
    engine::rect value_box() const {
        const engine::rect picture = picture_box();
        return {picture.x + picture.width + 16, 16, button_box().x - picture.width - 56, 64};
    }
    virtual void ask() {}
    bool is_filled() const override { return detail_type_ != -1; }
    /// Made empty; the row fills them with its goods or advert type.
    bool is_filled_by_row() const override { return true; }

    engine::ref<user_pic> pic_;
    engine::ref<buy_btn> btn_buy_;
    engine::ref<engine::text_field> txt_value_;
    /// The goods or advert type shown; -1 before the first fill.
    int detail_type_ = -1;
};

/// A gold pack, sold for ruby.
class contents_goods : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

    /// False for goods or a price that the price table lacks, nothing then changed.
    bool set_info(int in_type) override {
        if (!logic::shop::shop_item_data::local_data::getInstance().get_item(in_type)) return false;
        const auto price = shop_manager::getInstance().calc_product_cost_info(in_type);
        if (!price) return false;
        detail_type_ = in_type;
        pic_->set_pic_using_url("",
                                goods_picture("gold/" + std::to_string(in_type - goods_enum::TYPE_GOLD1 + 1) + ".png"));
        txt_value_->set_text(UserCurrency::thousandsSeperate(price->value));
        const int bonus = get_add_percent(in_type);
        txt_bonus_->set_text(bonus > 0 ? fill_text("(+{0}%)", bonus) : "");
        txt_bonus_->set_visible(bonus > 0);
        btn_buy_->set_info(price->pay_type, price->cost);
        return true;
    }

private:
    // The bonus stands under the value.
    void init() override {
        contents_abstract::init();
        const engine::rect value = value_box();
        txt_bonus_ = kit::add_text(this, {value.x, value.y + value.height, value.width, 32}, "",
                                   theme::BODY_LIGHT.sized(BONUS_SIZE).colored(NOTE_COLOR), text_align_enum::RIGHT);
        txt_bonus_->set_visible(false);
    }

    void ask() override {
        const auto price = shop_manager::getInstance().calc_product_cost_info(shown().index);
        const auto* const row = logic::shop::shop_item_data::local_data::getInstance().get_item(shown().index);
        if (!enable_click() || !price || !row || row->category != goods_enum::CATEGORY_GOLD) return;
        confirm(lang_text(lang_enum::GOLD_BUY_CONFIRM, UserCurrency::thousandsSeperate(price->value)),
                {this, [goods_type = shown().index] {
                     logic::shop::shop_connect_manager::getInstance().buy_goods(goods_type, true, true);
                     sync_saves();
                 }});
    }

    engine::ref<engine::text_field> txt_bonus_;
};

/// An advert's reward: the advert button stands in the price button's place.
class contents_ad : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

    /// Always true.
    bool set_info(int in_type) override {
        namespace ad_enum = logic::ad::ad_enum;
        detail_type_ = in_type;
        const bool is_ruby = in_type == ad_enum::AD_TYPE_RUBY;
        const std::string value =
            UserCurrency::thousandsSeperate(is_ruby ? ad_enum::AD_REWARD_RUBY : ad_enum::AD_REWARD_GOLD);
        txt_value_->set_text(is_ruby && shown().kind == kind::EVENT_GOODS_AD ? fill_text("x {0}", value) : value);
        if (is_ruby || in_type == ad_enum::AD_TYPE_GOLD)
            pic_->set_pic_using_url("", goods_picture(is_ruby ? "ruby/1.png" : "gold/1.png"));
        btn_ad_->show(in_type);
        return true;
    }

private:
    void init() override {
        contents_abstract::init();
        btn_buy_->set_visible(false);
        btn_ad_ = add_child(engine::make<btn_ad>(button_face().texture, false));
        btn_ad_->set_position(button_box().x, button_box().y);
    }

    engine::ref<btn_ad> btn_ad_;
};

} // namespace goods::list::contents

namespace goods::list {
bool item::set_info(const record& in_record) {
    item_type_ = in_record.item_type;
    shop_item_type_ = in_record.shop_item_type;
    return true;
}

void item::init() {
    img_bg_ = ui_util::init_img(this, atlas(), "list_type2");
    img_layer_ = ui_util::init_img(this, atlas(), "list_type2_layer");
}

void item::refresh() {
    // The list draws the row again once a strong fling ends.
    if (is_strong_auto_move()) return;
    const int want = item_type_ == list::TYPE_GOODS ? kind::GOODS : item_type_ == list::TYPE_AD ? kind::GOODS_AD : -1;
    if (want == -1) return;
    if (!contents_ || contents_->shown().kind != want) {
        if (contents_) contents_.dispose_and_reset();
        // Made empty, then filled: until the first fill they show no goods.
        contents_ = goods::list::make_contents(this, atlas(), offer{want, -1});
        add_child(contents_);
    } else if (contents_->shown().index == shop_item_type_) {
        return;
    }
    contents_->set_data(shop_item_type_);
}

void item::on_dispose() {
    contents_.dispose_and_reset();
    img_bg_.dispose_and_reset();
    img_layer_.dispose_and_reset();
    shop_row::on_dispose();
}

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
           engine::container* in_parent)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), goods_offers, in_parent) {}

bool list::make(const engine::texture_atlas* in_atlas, int in_sub_tab) {
    // The place is kept only for the sub-tab built last; the new sub-tab is noted once the list stands empty.
    const bool keep_place = in_sub_tab == shown_sub_tab();
    make_list_gathered(
        [this, in_sub_tab] {
            shown_sub_tab_ = in_sub_tab;
            return goods_offers(in_sub_tab);
        },
        keep_place, in_atlas);
    return in_sub_tab == goods_enum::SUB_TAB_GOLD;
}
} // namespace goods::list

namespace goods::list {
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    switch (in_offer.kind) {
    case kind::GOODS: return engine::make<contents::contents_goods>(in_owner, in_atlas, in_offer);
    case kind::GOODS_AD:
    case kind::EVENT_GOODS_AD: return engine::make<contents::contents_ad>(in_owner, in_atlas, in_offer);
    default: return {};
    }
}
} // namespace goods::list

} // namespace packbound::contents::shop
