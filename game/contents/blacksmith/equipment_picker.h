#pragma once

#include "game/contents/blacksmith/forge_grid.h"

namespace packbound::contents::blacksmith {

/// The screens under the currency bar keep this much room above their panel, for the bar and the ribbon.
constexpr double ROOM_ABOVE = 120;
constexpr double ROOM_BELOW = 8;

/// A workshop's mark, the picture "icon" of its atlas, over the top left corner of its panel.
engine::image* add_corner_icon(engine::container* in_group, const engine::texture_atlas* in_atlas);

/// A line of a picker's rules, `in_y` down its block.
engine::text_field* add_desc_line(engine::container* in_block, double in_y, const std::string& in_text);

/// Where a picker's parts stand, from its top left corner.
struct picker_look {
    /// The picture under the whole picker; none when it lies on its screen's own.
    std::string background = {};
    engine::point desc_place = {};
    /// The grid's viewport, which shows three rows.
    engine::rect viewport = {};
};

/// The lower panel of reinforcement and stat reset: a few lines of rules over a grid of the pieces offered, whose
/// fifth cell hands the highlighted piece over.
class equipment_picker : public engine::sprite {
public:
    /// A piece has been highlighted.
    static constexpr engine::event<equipment_info*> EVENT_SELECT{"event_select"};
    /// A piece has been handed over; null goes back without one.
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK{"event_select_ok"};
    // The kinds of cell, and the place of the one that hands the piece over.
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_EMPTY = 1;
    static constexpr int TYPE_SELECT = 2;
    static constexpr int INDEX_ITEM_SELECT_OK = forge_grid::INDEX_ITEM_SELECT_OK;
    /// The cells' pictures wait their turn in the loading queue under this name.
    static constexpr const char* CATEGORY = forge_grid::CATEGORY;

    /// With `in_has_prev` the fifth cell reads "back" while the piece already in the slot, or none, is highlighted,
    /// and hands that back; without it, it does nothing until a piece is highlighted.
    equipment_picker(engine::texture_atlas* in_atlas, picker_look in_look, bool in_has_prev);
    /// The fifth cell's face and caption.
    static const forge_grid::action_look& select_look();

    /// Builds the grid, once its screen's own contents are in place; false when it stands already.
    bool init_list();
    /// Lists the pieces offered; the current piece, when it leads the list, is highlighted at once. Nothing changes
    /// before the grid is built.
    bool refresh(std::vector<equipment_info*> in_offer, equipment_info* in_current);
    /// The rules over the grid, a line every `in_line_pitch`.
    void set_desc(const std::vector<std::string>& in_desc, double in_line_pitch);
    /// Its grid takes presses where it now stands, wherever its screen was placed since it was made.
    void show();
    void hide() { set_visible(false); }

    /// The cell at a position while it shows a piece, for the tests and the driver.
    const engine::display_object* get_cell(int in_position) const { return grid_->get_cell(in_position); }

protected:
    void init() override;
    /// Where the rules stand over the grid.
    engine::sprite* desc() const { return desc_.get(); }
    /// The grid of this picker's screen, in the picker's viewport.
    virtual engine::ref<forge_grid> make_list(engine::texture_atlas* in_atlas, const engine::rect& in_viewport);

private:
    void select(equipment_info* in_piece);

    engine::ref<engine::texture_atlas> atlas_;
    picker_look look_;
    bool has_prev_;
    engine::ref<engine::sprite> desc_;
    /// The holder of the grid's cells, with its viewport and scroll.
    engine::ref<list_obj> list_obj_;
    engine::ref<forge_grid> grid_;
};

/// A picker's grid: the workshops' grid of one choice, its pieces marked when locked, whose rows are `Item`.
template <class Item> class picker_list : public forge_list<Item> {
public:
    picker_list(const engine::texture_atlas* in_atlas, const engine::rect& in_viewport)
        : forge_list<Item>(in_atlas, in_viewport, equipment_picker::select_look(), false, true) {}
};

} // namespace packbound::contents::blacksmith
