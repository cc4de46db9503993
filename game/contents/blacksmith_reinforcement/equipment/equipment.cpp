/*
 * Shows the rules for the slot being filled and has the grid list the pieces that may go into it.
 * Both blocks of rules are built once and stand at the same place, so refresh must show one and
 * hide the other. The grid is rebuilt on each refresh from a request made of the arguments, and is
 * skipped while list_obj_ is null.
 */
#include "game/contents/blacksmith_reinforcement/equipment/equipment.h"

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith_reinforcement/panels.h"

namespace packbound::contents::blacksmith_reinforcement::equipment {
namespace {

/// The highest level a piece is reinforced to.
constexpr int MAX_LV = 5;
// The three main lines start at 0, 34 and 68 and the four material lines at 0, 28, 56 and 84, so
// the fourth line starts only 16 lower than the third line of the other block.
constexpr double MAIN_DESC_PITCH = 34;
constexpr double SUB_DESC_PITCH = 28;
constexpr engine::point DESC_PLACE{29, 19};

} // namespace

void equipment_desc::on_dispose() {
    for (engine::ref<engine::text_field>& line : txt_vec_) line = kit::clear(line);
    txt_vec_.clear();
    engine::sprite::on_dispose();
}

// Meant to run once, from the constructor: txt_vec_ is not emptied first, so a second run would
// add the lines again.
void main_desc::init_item() {
    using namespace lang_enum;
    const std::string lines[] = {lang_text(REINFORCE_HELP1), lang_text(REINFORCE_HELP2, std::to_string(MAX_LV)),
                                 lang_text(REINFORCE_HELP3)};
    for (int at = 0; at < std::ssize(lines); ++at)
        txt_vec_.emplace_back(blacksmith::add_desc_line(this, at * MAIN_DESC_PITCH, lines[at]));
}

void sub_desc::init_item() {
    using namespace lang_enum;
    const std::string lines[] = {lang_text(REINFORCE_HELP3), lang_text(REINFORCE_HELP4), lang_text(REINFORCE_HELP5),
                                 lang_text(REINFORCE_HELP6, std::to_string(MAX_LV))};
    for (int at = 0; at < std::ssize(lines); ++at)
        txt_vec_.emplace_back(blacksmith::add_desc_line(this, at * SUB_DESC_PITCH, lines[at]));
}

equipment::equipment(engine::texture_atlas* in_atlas) : equipment_picker_of(in_atlas) {
    // The picker lies over the panels of its screen, which stay beneath it and out of play while it is open.
    if ((img_bg_ = ui_util::init_img(this, atlas_, "inventory_bg", 0, 0, -1, true))) img_bg_->set_dimming(true);
    main_desc_ = add_child(engine::make<main_desc>());
    main_desc_->set_position(DESC_PLACE.x, DESC_PLACE.y);
    sub_desc_ = add_child(engine::make<sub_desc>());
    sub_desc_->set_position(DESC_PLACE.x, DESC_PLACE.y);
}

void equipment::on_dispose() {
    // The listeners are reached through list_obj_, so they have to go before it is cleared below.
    if (list_obj_) list_obj_->remove_event_listeners(this);
    img_bg_ = kit::clear(img_bg_);
    main_desc_ = kit::clear(main_desc_);
    sub_desc_ = kit::clear(sub_desc_);
    list_obj_ = kit::clear(list_obj_);
    engine::sprite::on_dispose();
}

bool equipment::refresh(std::vector<int> in_enable_grade_vec, int in_enable_max_lv, int in_select_type,
                        equipment_info* in_equipment_info_slot_main, equipment_info* in_equipment_info_slot_sub) {
    // make receives a pointer to this local, so the request is valid only for the length of that
    // call.
    const blacksmith::equipment_offer::reinforcement_request request{
        .enable_grade_vec = std::move(in_enable_grade_vec),
        .enable_max_lv = in_enable_max_lv,
        .select_type = in_select_type,
        .equipment_info_slot_main = in_equipment_info_slot_main,
        .equipment_info_slot_sub = in_equipment_info_slot_sub};
    // No grid stands before the screen's content is in place.
    if (list_obj_) list_obj_->make(atlas_, &request);
    // Whatever is not SELECT_TYPE_MAIN gets the material's rules.
    if (in_select_type == SELECT_TYPE_MAIN) {
        main_desc_->show();
        sub_desc_->hide();
    } else {
        sub_desc_->show();
        main_desc_->hide();
    }
    return true;
}

} // namespace packbound::contents::blacksmith_reinforcement::equipment
