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

/// What the reinforcement picker's grid keeps, in its order: the highlighted row, the button's row and the piece of
/// the slot being chosen for. Its button goes back while nothing else is highlighted.
struct going_back_grid_fields {
    static constexpr bool GOES_BACK = true;

    engine::weak<forge_cell::item> select_item_;
    /// Known from the build that handed it out.
    engine::weak<forge_cell::item> select_ok_item_;
    engine::ref<equipment_info> current_slot_equipment_info_;
};

/// What the stat reset picker's grid keeps: the highlighted row and the piece handed to the last build. Its button
/// stays in the state it is made in.
struct one_way_grid_fields {
    static constexpr bool GOES_BACK = false;

    engine::weak<forge_cell::item> select_item_;
    engine::ref<equipment_info> current_slot_equipment_info_;
};

template <class Fields> class picker_grid_of;
template <class Fields> void forge_mark_on_refresh(const picker_grid_of<Fields>& in_grid, forge_cell::item& in_row);
template <class Fields> void forge_cells_made(picker_grid_of<Fields>& in_grid);

/// The pickers' grid of one choice: a touched piece is highlighted, and the fifth cell hands it over. `Fields` is one
/// of the two above.
template <class Fields> class picker_grid_of : public forge_grid, protected Fields {
public:
    /// The place of the cell that hands the piece over.
    static constexpr int INDEX_ITEM_SELECT_OK = 4;
    /// A piece has been highlighted.
    static constexpr engine::event<equipment_info*> EVENT_SELECT{"event_select"};
    /// The highlighted piece has been handed over; null goes back without one.
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK{"event_select_ok"};

    /// Highlights this row's piece and says so; false, and nothing said, for none, a row without a piece or the row
    /// highlighted already.
    bool select(forge_cell::item* in_row);
    /// Drops the highlight; false when there was none.
    bool unselect();
    /// Hands the highlighted piece over, a locked one in the OK state only once the player confirms. Without a
    /// highlight it goes back with none where the grid goes back, and otherwise does nothing (false).
    bool select_ok(int in_button_type);
    /// Back to the top with every row let go, then what the grid keeps forgotten.
    void reset();
    /// What the grid keeps forgotten, then the list cleared: its rows, slots and area go.
    void clear();

protected:
    picker_grid_of(const engine::rect& in_viewport, row_factory in_make_row, engine::container* in_panel = nullptr,
                   bool in_owner_hears_scrolling = true);

    using Fields::current_slot_equipment_info_;
    using Fields::select_item_;

private:
    friend struct ::packbound::forge_probe;
    // A row marks its piece while it is the highlighted one; a build ends with the button's state and the lead.
    friend void forge_mark_on_refresh<>(const picker_grid_of& in_grid, forge_cell::item& in_row);
    friend void forge_cells_made<>(picker_grid_of& in_grid);
};

extern template class picker_grid_of<going_back_grid_fields>;
extern template class picker_grid_of<one_way_grid_fields>;

/// A touch on a piece highlights it, and sounds even where the highlight stays.
template <class Fields> void forge_touch_piece(picker_grid_of<Fields>& in_grid, int in_position);
/// The button hands the highlighted piece over in its state.
template <class Fields>
void forge_press_select(picker_grid_of<Fields>& in_grid, const forge_cell::cells::contents_select& in_button);

/// A row of a picker's grid.
template <class Fields>
class picker_item_of : public forge_cell::row_of<picker_grid_of<Fields>, forge_cell::cells::contents_normal,
                                                 forge_cell::cells::contents_select>,
                       public keeps_record<forge_cell::entry> {
public:
    /// A piece makes it a piece's row (true); anything else the kind its `type` gives, without a piece (false).
    bool set_info(const forge_cell::entry& in_entry) override { return in_entry.piece != nullptr; }
    /// The piece's place in the bag and its base row; -1 without a piece.
    int inventory_index() const;
    int equipment_base_index() const;
    /// The button's state; false for the other kinds.
    bool set_btn_prev();
    bool set_btn_ok();
};

extern template class picker_item_of<going_back_grid_fields>;
extern template class picker_item_of<one_way_grid_fields>;

/// A picker's grid whose rows are `Item`.
template <class Fields, class Item> class picker_list : public picker_grid_of<Fields> {
protected:
    explicit picker_list(const engine::rect& in_viewport, engine::container* in_panel = nullptr,
                         bool in_owner_hears_scrolling = true)
        : picker_grid_of<Fields>(
              in_viewport, [] { return engine::ref<row_layer>(engine::make<Item>()); }, in_panel,
              in_owner_hears_scrolling) {}
};

/// The lower panel of reinforcement and stat reset: a few lines of rules over a grid of the pieces offered, whose
/// fifth cell hands the highlighted piece over. `Fields` holds what the panel keeps, in its own order: among them the
/// screen's atlas `atlas_` and the grid `list_obj_`, whose area is its `LIST_AREA`.
template <class Fields> class equipment_picker_of : public engine::sprite, protected Fields {
    using grid_type = std::remove_pointer_t<decltype(std::declval<Fields&>().list_obj_.get())>;

public:
    /// Builds the grid, once its screen's own contents are in place; false when it stands already.
    bool init_list() {
        if (this->list_obj_) return false;
        // The grid joins the picker as it is made, so its scroll measures it where it stands.
        this->list_obj_ = engine::make<grid_type>(Fields::LIST_AREA, this);
        // Only a piece is passed on as highlighted; a hand-over passes on whatever it holds.
        this->list_obj_->add_event_listener(grid_type::EVENT_SELECT, this, [this](equipment_info* in_piece) {
            if (in_piece) dispatch_event(grid_type::EVENT_SELECT, in_piece);
        });
        this->list_obj_->add_event_listener(grid_type::EVENT_SELECT_OK, this, [this](equipment_info* in_piece) {
            dispatch_event(grid_type::EVENT_SELECT_OK, in_piece);
        });
        return true;
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    explicit equipment_picker_of(engine::texture_atlas* in_atlas) { this->atlas_ = in_atlas; }

private:
    friend struct ::packbound::forge_probe;
};

} // namespace packbound::contents::blacksmith
