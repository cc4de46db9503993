#pragma once

#include "game/contents/blacksmith_disassemble/equipment/list/list.h"

namespace packbound::contents::blacksmith_disassemble {

using blacksmith::equipment_info;

/// How a selection of pieces is summed up: by letter, and the hammers apart.
struct select_info {
    int grade_a_count = 0;
    int grade_b_count = 0;
    int grade_c_count = 0;
    int grade_d_count = 0;
    int hammer_grade_a_count = 0;
    int hammer_grade_b_count = 0;
    int hammer_grade_c_count = 0;

    void reset() { *this = {}; }
};

namespace equipment {

/// The lower part of the disassembly: three lines summing up the selection over the grid of the pieces that may be
/// broken down, whose fifth cell selects them all.
class equipment : public engine::sprite {
public:
    equipment();

    /// Builds the grid once; false when it stands already.
    bool init_list();
    /// Lists what may be broken down now, none selected; false before the grid is built or without an atlas.
    bool list_make(const engine::texture_atlas* in_atlas);
    /// Sums up the selection; an empty one also clears every cell and the select-all toggle. False without one.
    bool refresh(const std::vector<equipment_info*>* in_selection);
    /// Every piece cell selected or not; false when the grid has no cells.
    bool set_all(bool in_is_select);
    /// The pieces listed, in the grid's order.
    std::vector<equipment_info*> get_info_vec() const;

private:
    select_info select_info_;
    std::vector<engine::ref<engine::text_field>> txt_desc_vec_;
    /// The grid with its viewport and scroll.
    engine::ref<list::list> list_obj_;
};

} // namespace equipment
} // namespace packbound::contents::blacksmith_disassemble
