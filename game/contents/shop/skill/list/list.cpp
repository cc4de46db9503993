#include "game/contents/shop/skill/list/list.h"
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
using logic::shop::shop_manager;

using namespace row_parts;

constexpr double SKILL_DESC_SIZE = 18;
constexpr int SKILL_DESC_LEADING = -4;

std::vector<offer> skill_offers(int in_sub_tab) {
    std::vector<const logic::skill::data::skill_data*> sold;
    for (const auto& row : logic::skill::data::local_data::getInstance().data()) {
        if ((in_sub_tab == -1 || row.type() == in_sub_tab) && row.cost_type() != -1 && row.cost_value() >= 0 &&
            !logic::skill::info::skill_info_manager::getInstance().get_item(row.index()))
            sold.push_back(&row);
    }
    std::ranges::stable_sort(sold, {}, &logic::skill::data::skill_data::enable_level);
    std::vector<offer> rows;
    for (const auto* row : sold) rows.push_back({kind::SKILL, static_cast<int>(row->index())});
    return rows;
}

} // namespace

namespace skill::list {

/// What a skill's row shows: its picture, name, description, condition line and price. The widgets stay while the
/// row does; each refresh writes them again from the row's skill.
class item_contents : public row_contents_of<> {
public:
    using row_contents_of::row_contents_of;

    /// Shows another skill in the same widgets; false, the row unchanged, for an index missing from the table.
    bool set_data(int in_index) override {
        if (!logic::skill::data::local_data::getInstance().get_data_using_index(in_index)) return false;
        set_shown_index(in_index);
        fill();
        return true;
    }

private:
    const logic::skill::data::skill_data* skill() const {
        return logic::skill::data::local_data::getInstance().get_data_using_index(shown().index);
    }

    bool refills_on_refresh() const override { return true; }

    void init() override {
        if (!skill()) return;
        const double left = init_ground("list_type1", ROW_HEIGHT, ground::none);
        const engine::point middle = picture_box().center();
        pic_ = kit::add_pic(
            this, {middle.x - PICTURE_SIZE.x / 2, middle.y - PICTURE_SIZE.y / 2, PICTURE_SIZE.x, PICTURE_SIZE.y});
        // A skill tells what it does in up to three lines above its conditions.
        engine::rect text = init_texts(left, "", "", NAME_COLOR, ROW_HEIGHT, theme::LIGHT_MUTED,
                                       text_face{.title_size = 0,
                                                 .is_title_font = false,
                                                 .desc_leading = SKILL_DESC_LEADING,
                                                 .desc_size = SKILL_DESC_SIZE});
        txt_condition_ = add_note(this, text, "");
        btn_buy_ = add_buy_btn({this, &item_contents::ask});
        fill();
    }

    /// The name, the description, the condition line, the picture and the price, in that order.
    void fill() {
        const auto* row = skill();
        if (!row) return;
        txt_name_->set_text(row->name());
        txt_desc_->set_text(
            fill_text(row->desc(), row->duration(),
                      logic::skill::skill_manager::getInstance().str_ratio(row->index(), row->ratio())));
        txt_condition_->set_text(
            lang_text(lang_enum::SKILL_DESC, row->enable_level(), row->need_mp(), row->cooltime()));
        pic_->set_pic_using_url("", row->icon_file_path());
        const auto price = shop_manager::getInstance().calc_product_cost_info2(row->cost_type(), row->cost_value());
        btn_buy_->set_visible(true);
        btn_buy_->set_info(price.pay_type, price.cost);
    }

    static constexpr engine::point PICTURE_SIZE{117, 111};

    void ask() {
        const auto* row = skill();
        if (!enable_click() || !row) return;
        confirm(lang_text(lang_enum::SKILL_BUY_CONFIRM, row->name()),
                {this, [this] {
                     if (const auto* bought = skill()) logic::skill::skill_manager::getInstance().buy(bought);
                 }});
    }

    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_condition_;
    engine::ref<buy_btn> btn_buy_;
};

} // namespace skill::list

namespace skill::list {
list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row,
           engine::container* in_parent)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), skill_offers, in_parent) {}

// The list is reset before the skill table is walked.
bool list::make(const engine::texture_atlas* in_atlas, int in_type) {
    return make_rows_gathered(in_atlas, in_type, false);
}
} // namespace skill::list

namespace skill::list {
engine::ref<row_contents> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                        const offer& in_offer) {
    if (in_offer.kind != kind::SKILL) return {};
    return engine::make<item_contents>(in_owner, in_atlas, in_offer);
}
} // namespace skill::list

} // namespace packbound::contents::shop
