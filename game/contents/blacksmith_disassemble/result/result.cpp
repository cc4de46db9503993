#include "game/contents/blacksmith_disassemble/result/result.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <array>

#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

namespace ingredient_enum = logic::ingredient::ingredient_enum;

/// For a button laid over another of its kind: the one beneath is out of play while this one stands. The face is the
/// picture at the bottom of the button's contents.
void cover_what_is_beneath(const engine::container& in_button) {
    const auto* const face = dynamic_cast<const engine::button*>(in_button.child_at(0));
    if (engine::display_object* const picture = face ? face->contents()->child_at(0) : nullptr)
        picture->set_dimming(true);
}

// The result page, over the list.
constexpr engine::rect RESULT_TITLE_BOX{24, 62, 450, 36};
constexpr double RESULT_TITLE_SIZE = 22;
constexpr double RESULT_SLOT_Y = 106;
constexpr double RESULT_ICON = 112;
constexpr engine::rect RESULT_COUNT_BOX{-20, RESULT_ICON + 2, RESULT_ICON + 40, 30};
constexpr double RESULT_COUNT_SIZE = 20;
/// Where the first n slots stand, for each n.
constexpr std::array<std::array<double, 4>, 4> RESULT_SLOT_X{{{192}, {128, 264}, {56, 192, 327}, {33, 145, 260, 369}}};

} // namespace

namespace result {

void result_item::init() {
    btn_icon_ =
        ui_util::init_btn_using_texture(this, common_texture(ingredient_enum::get_tex_name(ingredient_enum::TYPE_D)),
                                        nullptr, {this, &result_item::onClick}, 0, 0, true);
    txt_count_ = kit::add_text(this, RESULT_COUNT_BOX, "", theme::BODY_LIGHT.sized(RESULT_COUNT_SIZE).titled());
}

bool result_item::set_info(const logic::blacksmith::disassemble::blacksmith_type_value_data* in_pair) {
    if (!in_pair) return false;
    type_ = in_pair->type();
    // A type without its picture keeps the one before.
    if (engine::texture* const texture = common_texture(ingredient_enum::get_tex_name(type_)))
        btn_icon_->set_texture(texture);
    txt_count_->set_text(fill_text("X{0}", in_pair->count()));
    return true;
}

void result_item::onClick() { obj::reward_manager::getInstance().show_detail_popup_ingredient(type_, true); }

result::result(const engine::texture_atlas* in_atlas) {
    txt_title_ = kit::add_text(this, RESULT_TITLE_BOX, lang_text(lang_enum::TXT_DISASSEMBLE_RESULT),
                               theme::BODY_LIGHT.sized(RESULT_TITLE_SIZE));
    // It lies over the overview, whose list is empty by then, so its button stands where the overview's does, and
    // stays off: nothing is picked after a disassembly.
    btn_disassemble_ = add_child(engine::make<overview::btn_disassemble>(in_atlas));
    btn_disassemble_->set_position(overview::BUTTON_PLACE.x, overview::BUTTON_PLACE.y);
    btn_disassemble_->enabled(false);
    cover_what_is_beneath(*btn_disassemble_);
    for (int position = 0; position < 4; ++position) {
        item_vec_.push_back(add_child(engine::make<result_item>()));
        item_vec_.back()->set_y(RESULT_SLOT_Y);
    }
    hide();
}

bool result::set_info(const logic::blacksmith::disassemble::disassemble_result_data& in_result) {
    const auto gained = in_result.item_vec();
    if (gained.empty()) return false;
    for (result_item* const each : item_vec_) each->hide();
    const int count = std::min<int>(std::ssize(gained), std::ssize(item_vec_));
    // The slots are placed for their number first, then filled in the list's order.
    for (int position = 0; position < count; ++position) item_vec_[position]->set_x(RESULT_SLOT_X[count - 1][position]);
    for (int position = 0; position < count; ++position) {
        item_vec_[position]->set_info(&gained[position]);
        item_vec_[position]->show();
    }
    return true;
}

} // namespace result
} // namespace packbound::contents::blacksmith_disassemble
