#pragma once

#include "game/ui/screen.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith {

using logic::equipment::info::equipment_info;

/// The workshops' grids of pieces: five cells to a row in a viewport that shows three rows, the fifth cell the grid's
/// button, empty cells up to three rows. A cell is the frame "slot" of the workshop's atlas, "slot_on" while chosen,
/// under the piece's grade label, its picture and its lock mark, in that order.
class forge_grid : public engine::sprite {
public:
    static constexpr int COLUMNS = 5;
    static constexpr int LEAST_CELLS = 15;
    static constexpr int ACTION_INDEX = 4;
    static constexpr engine::point CELL_SIZE{104, 103};
    static constexpr engine::point CELL_GAP{16, 11};
    static constexpr double FIRST_ROW_Y = 14;
    /// The cells' pictures wait their turn in the loading queue under this name.
    static constexpr const char* CATEGORY = "blacksmith_equipment";

    /// The button in the fifth cell: its frame, where it stands in its cell, its caption and a picture on it.
    struct action_look {
        std::string frame;
        engine::point place = {};
        text_button::label label = {};
        std::string symbol = {};
    };

    /// A touch has chosen a piece (true) or, in a grid of many, let it go again (false).
    engine::callback<equipment_info*, bool> on_select;
    engine::callback<> on_action;

    /// With `in_is_multiple` each touch adds a piece to the choice or takes it out; otherwise it chooses only that one.
    forge_grid(const engine::texture_atlas* in_atlas, const engine::rect& in_viewport, action_look in_action,
               bool in_is_multiple, bool in_shows_lock);

    /// Lists these pieces in this order, from the top, none chosen.
    void make(const std::vector<equipment_info*>& in_pieces);
    /// Chooses only this piece, or none, without a callback.
    void select(const equipment_info* in_piece);
    /// Chooses every listed piece, or none, without a callback; false when the grid has no cells.
    bool set_all(bool in_is_select);
    /// The pieces listed, in the grid's order.
    std::vector<equipment_info*> pieces() const;
    /// The pieces chosen, in the order of the touches.
    const std::vector<engine::ref<equipment_info>>& selected() const { return selected_; }
    void set_action_caption(std::string in_caption);

    /// The cell at a position while it shows a piece, else null.
    const engine::display_object* get_cell(int in_position) const;

private:
    struct entry {
        engine::ref<equipment_info> piece = {};
        bool is_action = false;
    };
    class cell;

    void init() override;
    bool is_selected(const equipment_info* in_piece) const;
    void on_click(int in_position);

    const engine::texture_atlas* atlas_;
    engine::rect viewport_;
    action_look action_;
    bool is_multiple_;
    bool shows_lock_;
    engine::ref<list_view<entry>> list_obj_;
    std::vector<engine::ref<equipment_info>> selected_;
    std::string caption_;
};

} // namespace packbound::contents::blacksmith
