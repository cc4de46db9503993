#pragma once

#include "game/contents/character_manage/inventory/inven/item_grid.h"

namespace packbound::contents::blacksmith {

/// The screens under the currency bar keep this much room above their panel, for the bar and the ribbon.
constexpr double ROOM_ABOVE = 120;
constexpr double ROOM_BELOW = 8;

/// A workshop's mark, the picture "icon" of its atlas, over the top left corner of its panel.
void add_corner_icon(engine::container* in_group, const engine::texture_atlas* in_atlas);

/// The workshops' grids of pieces: five cells to a row, of this size and spacing.
inline constexpr int GRID_COLUMNS = 5;
inline constexpr int GRID_LEAST_CELLS = 15;
inline constexpr engine::point GRID_CELL_SIZE{104, 103};
inline constexpr engine::point GRID_CELL_GAP{16, 11};
inline constexpr double GRID_FIRST_ROW_Y = 14;

using logic::equipment::info::equipment_info;
using logic::stat_obj::stat_obj_info;

/// The lower panel of reinforcement and stat reset: a few lines of rules over a grid of the pieces offered, whose
/// fifth cell hands the highlighted piece over.
class equipment_picker : public engine::sprite {
public:
    /// A piece has been highlighted.
    engine::callback<equipment_info*> on_select;
    /// A piece has been handed over; null goes back without one.
    engine::callback<equipment_info*> on_select_ok;

    /// With `in_has_prev` the fifth cell reads "back" while the piece already in the slot, or none, is highlighted,
    /// and hands that back; without it, it does nothing until a piece is highlighted. The rules take
    /// `in_desc_height` at the top, and the grid the rest.
    equipment_picker(engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_has_prev,
                     double in_desc_height);

    /// Lists the pieces under the rules, a line every `in_line_pitch`; the current piece, when it leads the list, is
    /// highlighted at once.
    void refresh(const std::vector<std::string>& in_desc, double in_line_pitch, std::vector<equipment_info*> in_offer,
                 equipment_info* in_current);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    /// The cell at a position while it shows a piece, for the tests and the driver.
    const engine::display_object* get_cell(int in_position) const { return grid_->get_cell(in_position); }

private:
    void init() override;
    void select(stat_obj_info* in_item);
    void select_ok();
    void refresh_action();

    engine::ref<engine::texture_atlas> atlas_;
    engine::rect box_;
    bool has_prev_;
    double desc_height_;
    engine::ref<engine::sprite> desc_;
    engine::ref<character_manage::item_grid> grid_;
    engine::ref<equipment_info> current_;
    engine::ref<equipment_info> selected_;
};

} // namespace packbound::contents::blacksmith
