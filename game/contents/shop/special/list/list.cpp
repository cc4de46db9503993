#include "game/contents/shop/special/list/list.h"
#include "game/contents/shop/row_parts.h"
#include "game/contents/shop/special/shop_special.h"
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
#include <functional>

namespace packbound::contents::shop {
namespace {

using ee = logic::equipment::equipment_enum;
using logic::shop::shop_manager;
using obj::item_manager;

namespace kind = offer_kind;

using namespace row_parts;

/// Hands on each armour of the offer that the bag lacks, in the offer's order; the bag is looked at for each armour
/// in its turn, after the one before it has been handed on.
void feed_special_offers(int in_sub_tab, const std::function<void(const special::list::record&)>& in_add) {
    constexpr int ARMORS[] = {ee::INDEX_ARMOR_BLOOD, ee::INDEX_ARMOR_WOOD, ee::INDEX_ARMOR_LAVA_HIGH};
    if (in_sub_tab != shop_special::TAB_TYPE_EQUIPMENT) return;
    for (const int index : ARMORS)
        if (!logic::equipment::info::equipment_info_manager::getInstance().is_exist_equipment(index))
            in_add({special::list::list::GOODS_TYPE_ARMOR, index});
}

std::vector<special::list::record> special_offers(int in_sub_tab) {
    std::vector<special::list::record> rows;
    feed_special_offers(in_sub_tab, [&rows](const special::list::record& in_row) { rows.push_back(in_row); });
    return rows;
}

} // namespace

namespace special::list::contents {

/// After the row that holds them: the armour they stand for (-1 until one is set), its name and its price.
struct armor_fields {
    int item_index_ = -1;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<buy_btn> btn_buy_;
};

/// What a special row's contents have in common: the armour's equipment row, its name on one line and its price.
class contents_abstract : public row_contents_of<armor_fields> {
public:
    using row_contents_of::row_contents_of;

protected:
    /// The base builds nothing; each kind of contents builds its own.
    void init() override {}
    void init_text() {
        // The name is one line under the figure, beside the price.
        constexpr engine::rect NAME{28, 152, 0, 36};
        txt_name_ = kit::add_text(this, {NAME.x, NAME.y, button_box(ARMOR_ROW_HEIGHT).x - NAME.x - 12, NAME.height}, "",
                                  theme::BODY_LIGHT.sized(20).colored(NAME_COLOR).titled(), text_align_enum::LEFT);
        txt_name_->set_word_wrap(false);
    }
    void init_buy_btn() { btn_buy_ = add_buy_btn({this, &contents_abstract::onClickBuy}, ARMOR_ROW_HEIGHT); }
    /// A press on the price, once the row takes it.
    virtual void onClickBuy() {}

public:
    /// Shows one offer; false in the base, which shows nothing.
    virtual bool set_info(int /*in_index*/) { return false; }
    void set_text(std::string_view in_text) { txt_name_->set_text(in_text); }
    /// False for a negative cost, the price then as it was.
    bool set_cost(int in_pay_type, double in_cost) { return refresh_cost_internal(btn_buy_, in_pay_type, in_cost); }

protected:
    /// The name and the price go with the contents, which then stand for no armour.
    void on_dispose() override {
        txt_name_ = kit::clear(txt_name_);
        btn_buy_ = kit::clear(btn_buy_);
        item_index_ = -1;
        row_contents::on_dispose();
    }

public:
    int item_index() const { return item_index_; }
};

class contents_armor : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

private:
    void init() override {
        init_text();
        init_buy_btn();
    }

    void onClickBuy() override {
        if (!enable_click()) return;
        if (logic::stat_obj::stat_obj_manager::getInstance().check_inventory_max(true)) return;
        const auto* row = logic::equipment::data::local_data::getInstance().get_data_using_index(item_index());
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        if (!base) return;
        confirm(lang_text(lang_enum::BUY_CONFIRM2, base->name(), util_lang::str_name_sub_type3(base->name_sub_type())),
                {this, [index = item_index()] {
                     const auto piece = logic::equipment::info::equipment_info_manager::getInstance().make_info(index);
                     if (piece) logic::equipment::equipment_manager::getInstance().buy(piece.get());
                 }});
    }

public:
    /// Shows one armour: its figure, its name and its price. False, with nothing shown, for a negative index or an
    /// armour missing from the tables.
    bool set_info(int in_index) override {
        const auto* row =
            in_index < 0 ? nullptr : logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        // Without an armour the contents stay as they are: no name, price or figure, and a button that buys nothing.
        if (!base) return false;
        item_index_ = in_index;
        constexpr engine::point FIGURE{183, 50};
        if (preview_) preview_->dispose();
        preview_ = add_child(engine::make<reward_obj_armor>(in_index));
        preview_->set_position(FIGURE.x, FIGURE.y);
        set_text(fill_text("- {0}", base->name()));
        set_cost(row->cost_type(), row->cost());
        return true;
    }

private:
    /// The figure goes before the base's pieces.
    void on_dispose() override {
        preview_ = kit::clear(preview_);
        contents_abstract::on_dispose();
    }

    engine::ref<reward_obj_armor> preview_;
};

} // namespace special::list::contents

namespace special::list {

item::item(const engine::texture_atlas* in_atlas) { ui_util::init_img(this, in_atlas, "list_type3"); }

bool item::set_info(const record& in_record) {
    goods_type_ = in_record.goods_type;
    item_index_ = in_record.item_index;
    return true;
}

void item::refresh() {
    if (is_strong_auto_move() || goods_type_ != list::GOODS_TYPE_ARMOR) return;
    auto* armor = dynamic_cast<contents::contents_armor*>(contents_.get());
    if (armor && armor->item_index() == item_index_) return;
    if (!armor) {
        if (contents_) contents_.dispose_and_reset();
        contents_ = engine::make<contents::contents_armor>(this, atlas(), offer{kind::ARMOR, item_index_});
        add_child(contents_);
        armor = static_cast<contents::contents_armor*>(contents_.get());
    }
    armor->set_info(item_index_);
}

void item::on_dispose() {
    contents_.dispose_and_reset();
    goods_type_ = -1;
    item_index_ = -1;
    shop_row::on_dispose();
}

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
           engine::container* in_parent)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), special_offers, in_parent) {}

bool list::make(const engine::texture_atlas* in_atlas, int in_sub_tab) {
    // Every build keeps the list where it stood, clamped to the rows it now has; the bag is looked at once the list
    // is empty, and each armour it lacks takes its row before the next is looked at.
    shown_sub_tab_ = in_sub_tab;
    make_list_fed(
        [in_sub_tab](const std::function<void(const record&)>& in_fill_row) {
            feed_special_offers(in_sub_tab, in_fill_row);
        },
        true, in_atlas);
    return in_sub_tab == 0;
}
} // namespace special::list

namespace special::list {
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    if (in_offer.kind != kind::ARMOR) return {};
    return engine::make<filled_by_row<contents::contents_armor>>(in_owner, in_atlas, in_offer);
}
} // namespace special::list

} // namespace packbound::contents::shop
