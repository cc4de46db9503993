/*
 * Holds the grid of pieces and the three lines of text that go with it. `refresh` takes the
 * current selection and shows either the fixed opening text or the picks counted by grade. The
 * other methods pass through to the grid, which exists only after `init_list`; until then they
 * return false or an empty vector.
 */
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith_disassemble/blacksmith_disassemble.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_manager.h"

namespace packbound::contents::blacksmith_disassemble {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

constexpr int DESC_LINES = 3;
constexpr double DESC_X = 40;
constexpr double DESC_Y = 16;
constexpr double DESC_PITCH = 30;
constexpr double DESC_WIDTH = 587;
constexpr double DESC_HEIGHT = 28;
constexpr double DESC_SIZE = 22;
/// The game's colour for instructions.
constexpr theme::color DESC_COLOR = 0x0F9785;

/// The selection counted by letter, the hammers apart; a piece without its row counts nowhere.
select_info count_selection(const std::vector<equipment_info*>& in_selection) {
    // Each piece adds to one counter at most. Two pieces of grade B and a grade C hammer give
    // `grade_b_count` 2, `hammer_grade_c_count` 1 and `grade_c_count` 0.
    select_info counts;
    for (const equipment_info* const piece : in_selection) {
        if (!piece->data()) continue;
        switch (piece->equipment_index()) {
        // `continue` moves on to the next piece; a `break` would only leave this switch, and the
        // hammer would be counted again by its grade below.
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_C: ++counts.hammer_grade_c_count; continue;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_B: ++counts.hammer_grade_b_count; continue;
        case equipment_enum::INDEX_CROONG_HAMMER_GRADE_A: ++counts.hammer_grade_a_count; continue;
        }
        // A total grade other than these four adds to no counter.
        switch (equipment_enum::get_total_grade(piece->data()->grade())) {
        case equipment_enum::GRADE_D: ++counts.grade_d_count; break;
        case equipment_enum::GRADE_C: ++counts.grade_c_count; break;
        case equipment_enum::GRADE_B: ++counts.grade_b_count; break;
        case equipment_enum::GRADE_A: ++counts.grade_a_count; break;
        }
    }
    return counts;
}

} // namespace

namespace equipment {

equipment::equipment() {
    // The lines stand at y 16, 46 and 76, each 28 high, which leaves a gap of 2 between them.
    // `refresh` writes to indexes 0 to 2 without a check, so there must be at least three.
    for (int line = 0; line < DESC_LINES; ++line) {
        txt_desc_vec_.emplace_back(kit::add_text(this, {DESC_X, DESC_Y + line * DESC_PITCH, DESC_WIDTH, DESC_HEIGHT},
                                                 "", theme::BODY.sized(DESC_SIZE).colored(DESC_COLOR),
                                                 text_align_enum::LEFT));
    }
}

bool equipment::init_list() {
    // A repeated call keeps the grid that stands and returns false.
    if (list_obj_) return false;
    // The grid joins the panel as it is made, so its scroll measures it where it stands.
    list_obj_ = engine::make<list::list>(this);
    return true;
}

bool equipment::list_make(const engine::texture_atlas* in_atlas) { return list_obj_ && list_obj_->make(in_atlas); }

bool equipment::refresh(const std::vector<equipment_info*>* in_selection) {
    // Null leaves the panel as it is, whereas an empty selection resets it.
    if (!in_selection) return false;
    using namespace lang_enum;
    if (in_selection->empty()) {
        // The select-all button and the cells' marks are cleared separately; both have to go, or
        // the grid would still look picked while the selection is empty.
        if (list_obj_) list_obj_->set_all_btn(false);
        set_all(false);
        select_info_.reset();
        txt_desc_vec_[0]->set_text(lang_text(TXT_DISASSEMBLE_DESC1_1));
        txt_desc_vec_[1]->set_text(lang_text(TXT_DISASSEMBLE_DESC1_2));
        txt_desc_vec_[2]->set_text(lang_text(TXT_DISASSEMBLE_DESC1_3));
        return true;
    }
    select_info_.reset();
    select_info_ = count_selection(*in_selection);
    const select_info& counts = select_info_;
    // The arguments fill the text by position: the grades go from A down to D, the hammers in the
    // next line from C up to A.
    txt_desc_vec_[0]->set_text(lang_text(TXT_DISASSEMBLE_DESC3, counts.grade_a_count, counts.grade_b_count,
                                         counts.grade_c_count, counts.grade_d_count));
    txt_desc_vec_[1]->set_text(lang_text(TXT_DISASSEMBLE_DESC4, counts.hammer_grade_c_count,
                                         counts.hammer_grade_b_count, counts.hammer_grade_a_count));
    txt_desc_vec_[2]->set_text(lang_text(TXT_DISASSEMBLE_DESC2));
    return true;
}

bool equipment::set_all(bool in_is_select) { return list_obj_ && list_obj_->set_all(in_is_select); }

// The vector is returned by value, so the caller may change it freely, but its pointers still
// refer to the grid's own pieces. A select-all takes its order of picks from here.
std::vector<equipment_info*> equipment::get_info_vec() const {
    return list_obj_ ? list_obj_->get_info_vec() : std::vector<equipment_info*>{};
}

} // namespace equipment
} // namespace packbound::contents::blacksmith_disassemble
