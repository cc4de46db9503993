/*
 * Offers the skills that can be bought as rows of the shop. The list's constructor gives
 * skill_offers to its base as the source of rows, and make has the base gather them. Each row
 * takes one skill through set_info, builds blank widgets in init and fills them in refresh. A
 * press on the price runs ask, which puts a question first and hands the skill to skill_manager
 * once it is confirmed. The rows hold pointers into the skill table, not copies, so the table's
 * entries must stay where they are while rows exist.
 */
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

std::vector<const logic::skill::data::skill_data*> skill_offers(int in_sub_tab) {
    std::vector<const logic::skill::data::skill_data*> sold;
    // The loop variable has to stay a reference: its address is kept in the result, and the
    // address of a copy would dangle after each turn.
    for (const auto& row : logic::skill::data::local_data::getInstance().data()) {
        // A cost type of -1 keeps a skill out of the shop, while a cost of 0 is still an offer. An
        // unowned skill of type 1 that costs 0 is therefore listed for sub-tab 1 and for -1, but
        // not for 0.
        if ((in_sub_tab == -1 || row.type() == in_sub_tab) && row.cost_type() != -1 && row.cost_value() >= 0 &&
            !logic::skill::info::skill_info_manager::getInstance().get_item(row.index()))
            sold.push_back(&row);
    }
    // The sort is stable, so skills of equal level keep their table order: levels 10, 5, 10 become
    // 5, then the first 10, then the second.
    std::ranges::stable_sort(sold, {}, &logic::skill::data::skill_data::enable_level);
    return sold;
}

constexpr engine::point PICTURE_SIZE{117, 111};
/// From the picture's square to the texts, as on the other rows whose picture stands on no frame of its own.
constexpr double TEXT_LEFT_GAP = 10;

} // namespace

namespace skill::list {

// Only stores the pointer; the widgets change in refresh. A null replaces the earlier skill too,
// after which refresh and ask do nothing.
bool item::set_info(const logic::skill::data::skill_data* const& in_skill) {
    skill_data_ = in_skill;
    return in_skill != nullptr;
}

// The widgets stay while the row does, empty until the first refresh writes its skill into them.
void item::init() {
    img_bg_ = ui_util::init_img(this, atlas(), "list_type1");
    // The picture is centred in its box by stepping back half its size from the middle, so a new
    // PICTURE_SIZE needs no other change here.
    const engine::point middle = row_contents::picture_box().center();
    pic_ = kit::add_pic(this,
                        {middle.x - PICTURE_SIZE.x / 2, middle.y - PICTURE_SIZE.y / 2, PICTURE_SIZE.x, PICTURE_SIZE.y});
    // A skill tells what it does in up to three lines above its conditions.
    const double left = row_contents::picture_box().right() + TEXT_LEFT_GAP;
    // The texts come before the condition line because add_note works from the rectangle returned
    // here.
    engine::rect text = row_contents::init_texts(
        this, txt_name_, txt_desc_, left, "", "", NAME_COLOR, ROW_HEIGHT, theme::LIGHT_MUTED,
        row_contents::text_face{
            .title_size = 0, .is_title_font = false, .desc_leading = SKILL_DESC_LEADING, .desc_size = SKILL_DESC_SIZE});
    txt_condition_ = add_note(this, text, "");
    btn_buy_ = add_child(
        engine::make<buy_btn>(row_contents::button_face(atlas()).texture, engine::callback<>{this, &item::ask}));
    const engine::rect box = row_contents::button_box();
    btn_buy_->set_position(box.x, box.y);
}

// The name, the description, the condition line, the picture and the price, in that order.
void item::refresh() {
    // Returning here leaves the widgets as they were, so a row passed during a strong fling shows
    // its new skill only at a later refresh.
    if (is_strong_auto_move() || !skill_data_) return;
    const auto* const row = skill_data_;
    txt_name_->set_text(row->name());
    // The description is a template filled by position: the duration comes first, the ratio text
    // second.
    txt_desc_->set_text(fill_text(row->desc(), row->duration(),
                                  logic::skill::skill_manager::getInstance().str_ratio(row->index(), row->ratio())));
    txt_condition_->set_text(lang_text(lang_enum::SKILL_DESC, row->enable_level(), row->need_mp(), row->cooltime()));
    pic_->set_pic_using_url("", row->icon_file_path());
    // The button shows the pay type and cost that shop_manager works out, not the table's raw
    // values.
    const auto price = shop_manager::getInstance().calc_product_cost_info2(row->cost_type(), row->cost_value());
    btn_buy_->set_visible(true);
    btn_buy_->set_info(price.pay_type, price.cost);
}

void item::ask() {
    if (!enable_click_list() || !skill_data_) return;
    play_click();
    row_contents::confirm(lang_text(lang_enum::SKILL_BUY_CONFIRM, skill_data_->name()),
                          {this, [this] {
                               // The skill is read when the answer arrives, not when the question
                               // opens, so it is tested again: on_dispose may have set it to null
                               // in between.
                               if (skill_data_) logic::skill::skill_manager::getInstance().buy(skill_data_);
                           }});
}

void item::on_dispose() {
    img_bg_.dispose_and_reset();
    pic_.dispose_and_reset();
    txt_name_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    txt_condition_.dispose_and_reset();
    btn_buy_.dispose_and_reset();
    // From here on the null checks in refresh and ask stop both, now that the widgets they use are
    // gone.
    skill_data_ = nullptr;
    shop_row::on_dispose();
}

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

} // namespace packbound::contents::shop
