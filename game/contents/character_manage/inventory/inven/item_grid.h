#pragma once

#include <functional>

#include "game/contents/character_manage/inventory/item_icon.h"

namespace packbound::contents::character_manage {

namespace inventory::inven::equipment::list::contents {
// What a cell shows, by its kind; the cube grid's cells show the same.
class contents_abstract;
class contents_normal;
class contents_empty;
class contents_sell_all;
} // namespace inventory::inven::equipment::list::contents

/// How a cell draws its item: the icon with a piece's grade label and a lock mark. A subclass may add to it.
class item_cell : public engine::sprite {
public:
    /// The grids' pictures wait in the queue under this name.
    static constexpr const char* CATEGORY = "inventory";

    /// A cell of cubes has no grade label.
    item_cell(const engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_has_grade_label = true);
    /// Null when the cell is empty or scrolls away.
    virtual void refresh(const stat_obj_info* in_item);
    /// The item's picture: a touch that ends on it selects the cell.
    engine::display_object* picture() const { return icon_; }

private:
    engine::ref<item_icon> icon_;
    engine::ref<engine::image> img_grade_c_;
    engine::ref<engine::image> img_grade_b_;
    engine::ref<engine::image> img_lock_;
};

struct grid_options {
    int columns = 6;
    /// Empty cells fill the grid up to this many.
    int least_cells = 18;
    /// The atlas frame under every cell.
    std::string slot_frame = "slot";
    /// The caption of a button that ends the first row; none when it is empty.
    std::string action_caption = {};
    /// The atlas frame of that button, which is there without a caption too when `has_action` is set.
    std::string action_frame = "btn_sell_all";
    /// Where and how its caption stands on the frame.
    kit::text_btn_label action_label = {.box = {6, 62, 100, 36}, .size = theme::SIZE_SMALL};
    /// A picture of the atlas in the middle of that button, taking no touches; none when empty.
    std::string action_symbol = {};
    /// Cells of a fixed size, with the gaps between them and the first row's top; with no size they share the width.
    engine::point cell_size = {};
    engine::point cell_gap = {4, 4};
    double first_row_y = 4;
    /// Where the first column of fixed-size cells stands; below 0 the row stands in the middle of the box.
    double first_column_x = -1;
    bool has_action = false;
    /// Above 1, a touch adds an item to the selection or takes it out.
    int max_selected = 1;
    /// Whether an empty cell says so over its slot, or shows the bare slot.
    bool has_empty_caption = true;
    /// Whether a cell carries the grade label of its piece.
    bool has_grade_label = true;
    /// For cells of another class than `item_cell`.
    std::function<engine::ref<item_cell>(const engine::rect&)> make_cell = {};
};

/// What a grid lists. Each rule is optional.
struct grid_listing {
    std::vector<stat_obj_info*> items;
    std::function<bool(const stat_obj_info&)> filter = {};
    std::function<bool(const stat_obj_info&, const stat_obj_info&)> order = {};
    std::function<bool(const stat_obj_info&)> is_dimmed = {};
};

/// A scrolling grid of pieces or cubes. It knows them by their records, since each store numbers its items apart.
class item_grid : public engine::sprite {
public:
    /// The kinds of cell: a piece or cube, an empty place, the button that ends the first row.
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_EMPTY = 1;
    static constexpr int TYPE_SELL_ALL = 2;

    /// A touch has selected this item.
    engine::callback<stat_obj_info*> on_select;
    /// A touch on an item that was selected. A single selection stays, while one of many has been dropped.
    engine::callback<stat_obj_info*> on_touch_selected;
    /// The button of the first row was pressed; the callback plays the click.
    engine::callback<> on_action;

    item_grid(engine::texture_atlas* in_atlas, const engine::rect& in_box, grid_options in_options);

    /// Lists other items, none of them selected. A grid whose items fit its first row returns to the top in any case.
    void make(grid_listing in_listing, bool in_need_restore_pos);
    /// Selects only this item, without a callback; nothing when it is not listed.
    void select(const stat_obj_info* in_item);
    void unselect() { select(nullptr); }
    /// Selects every listed item, up to `max_selected`, or none; without a callback.
    void select_all(bool in_is_select);
    /// The items listed, in their order.
    std::vector<stat_obj_info*> items() const;
    /// The caption of the button that ends the first row.
    void set_action_caption(std::string in_caption);
    const std::vector<engine::ref<stat_obj_info>>& selected() const { return selected_; }
    /// Redraws the cells that show.
    void refresh() { list_obj_->refresh(); }
    /// Redraws only the cell of the item of that number, if it shows; false when it is not listed.
    bool list_refresh_using_inventory_index(int in_inventory_index);
    /// Selects only the item of that number, without a callback; false when it is not listed.
    bool list_select_using_inventory_index(int in_inventory_index);

    /// The cell at a position while it shows an item, else null.
    const engine::display_object* get_cell(int in_position) const;
    /// Hands the running tutorial the box of the first cell's picture; false when that cell holds no item.
    bool tuto_accessory_find() const;
    /// Whose slot a second touch would fill: a unit type, its set or pet, and the slot type, -1 for the piece's own.
    /// True.
    bool set_unit_info(int in_unit_type, int in_unit_index, unsigned in_equipment_type) {
        unit_type_ = in_unit_type;
        unit_index_ = in_unit_index;
        equipment_type_ = in_equipment_type;
        return true;
    }
    int unit_type() const { return unit_type_; }
    int unit_index() const { return unit_index_; }
    unsigned equipment_type() const { return equipment_type_; }

    struct entry {
        engine::ref<stat_obj_info> item = {};
        bool is_action = false;
        bool is_dimmed = false;
    };
    class cell_holder;

protected:
    /// A row of this grid, its cell `in_size`.
    virtual engine::ref<cell_holder> new_item(engine::point in_size);
    void init() override;

private:
    friend class cell_holder;

    bool is_selected(const stat_obj_info* in_item) const;
    /// The position of the listed item of that number, or -1.
    int position_of(int in_inventory_index) const;
    void on_click(int in_position);

    engine::ref<engine::texture_atlas> atlas_;
    engine::rect box_;
    grid_options options_;
    engine::ref<list_view<entry>> list_obj_;
    std::vector<engine::ref<stat_obj_info>> selected_;
    int unit_type_ = -1;
    int unit_index_ = -1;
    unsigned equipment_type_ = logic::equipment::equipment_kind::NONE;
};

/// One cell of a grid: the contents of its kind (an item, an empty place, the button), made anew only when the kind
/// changes.
class item_grid::cell_holder : public list_row<entry> {
public:
    cell_holder(item_grid* in_grid, engine::point in_size);
    ~cell_holder() override;

    void refresh() override;
    void reset() override;

    const engine::image* face() const;
    const engine::display_object* picture() const;
    /// The item's number in its store, -1 without an item.
    int inventory_index() const { return info().item ? info().item->inventory_index() : -1; }
    /// The design of a piece, -1 without one.
    int equipment_base_index() const;

private:
    void make_contents(int in_kind);

    engine::weak<item_grid> grid_;
    engine::rect face_;
    engine::ref<inventory::inven::equipment::list::contents::contents_abstract> contents_;
};

} // namespace packbound::contents::character_manage
