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

/// The pickers' grid of one choice: a touched piece is highlighted, and the fifth cell hands it over.
class picker_grid : public forge_grid {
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
    /// Back to the top with every row let go, the highlight and the current piece forgotten.
    void reset();
    /// The highlight and the current piece forgotten, then the list cleared: its rows, slots and area go.
    void clear();

protected:
    /// With `in_goes_back` the button starts in its back state and goes back with none while nothing is highlighted.
    picker_grid(const engine::rect& in_viewport, bool in_goes_back, engine::container* in_panel = nullptr,
                bool in_owner_hears_scrolling = true);

    /// Lists the sorted offer from the top; `in_current`, the piece of the slot being chosen for, is highlighted when
    /// it leads. False, after the reset, without an atlas.
    bool make_offer(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>& in_offer,
                    equipment_info* in_current);
    /// The same on a grid already reset, for a grid that gathers its offer only after the reset.
    bool fill_offer(const engine::texture_atlas* in_atlas, const std::vector<equipment_info*>& in_offer,
                    equipment_info* in_current);

private:
    friend struct ::packbound::forge_probe;

    /// The highlighted row's piece, or null.
    equipment_info* select_item_info() const { return select_item_ ? select_item_->info() : nullptr; }
    engine::ref<contents_abstract> make_normal_cell(engine::callback<> in_on_touch) override;
    engine::ref<contents_abstract> make_select_cell(engine::callback<> in_on_press) override;
    void press_select_cell(const forge_cell::item& in_row) override;
    void touch_piece(int in_position) override;
    bool is_marked(const entry& in_entry) const override {
        return in_entry.piece && in_entry.piece == select_item_info();
    }
    void refresh_select_cell(forge_cell::item& in_row) override;
    /// A row keeps the look its cell was left with unless its piece is the highlighted one.
    bool unmarks_on_refresh() const override { return false; }
    /// The button's back state and the leading current piece's highlight, before the grid lays its cells out.
    void on_cells_made() override;
    /// The button's state, drawn at once where its row is shown and kept for when it is.
    void set_action_type(int in_type);

    bool goes_back_;
    engine::weak<forge_cell::item> select_item_;
    /// The row of the button, known from the build that handed it out.
    engine::weak<forge_cell::item> select_ok_item_;
    engine::ref<equipment_info> current_slot_equipment_info_;
    int action_type_ = forge_cell::cells::contents_select::TYPE_OK;
};

/// A row of a picker's grid.
class picker_item : public forge_cell::item, public keeps_record<forge_cell::entry> {
public:
    using forge_cell::item::item;

    /// A piece makes it a piece's row (true); anything else the kind its `type` gives, without a piece (false).
    bool set_info(const forge_cell::entry& in_entry) override { return in_entry.piece != nullptr; }
    /// The piece's place in the bag and its base row; -1 without a piece.
    int inventory_index() const;
    int equipment_base_index() const;
    /// The button's state; false for the other kinds.
    bool set_btn_prev();
    bool set_btn_ok();
};

/// A picker's grid whose rows are `Item`.
template <class Item> class picker_list : public picker_grid {
protected:
    using picker_grid::picker_grid;

private:
    engine::ref<forge_cell::item> new_item() override { return engine::make<Item>(this); }
};

/// The lower panel of reinforcement and stat reset: a few lines of rules over a grid of the pieces offered, whose
/// fifth cell hands the highlighted piece over.
class equipment_picker : public engine::sprite {
public:
    static constexpr engine::event<equipment_info*> EVENT_SELECT = picker_grid::EVENT_SELECT;
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK = picker_grid::EVENT_SELECT_OK;

    explicit equipment_picker(engine::texture_atlas* in_atlas, picker_look in_look);

    /// Builds the grid, once its screen's own contents are in place; false when it stands already.
    bool init_list();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// Puts a block of rules where they stand over the grid, the blocks one over another in the order added.
    template <class Block> Block* add_desc(engine::ref<Block> in_block) {
        Block* const block = add_child(std::move(in_block));
        block->set_position(look_.desc_place.x, look_.desc_place.y);
        desc_vec_.emplace_back(block);
        return block;
    }
    /// The grid of this picker's screen, in the picker's viewport, joined to the picker before it builds.
    virtual engine::ref<picker_grid> make_list(const engine::rect& in_viewport) = 0;
    /// The grid, once built.
    picker_grid* list() const { return list_obj_.get(); }
    engine::texture_atlas* atlas() const { return atlas_.get(); }
    /// Stops hearing the grid, once: a picker that lets go of it before anything else is freed calls this first.
    void unhear_list();
    /// Frees its picture and the rules, stops hearing its grid and frees it, and lets go of the screen's atlas, which
    /// the screen frees.
    void on_dispose() override;

private:
    friend struct ::packbound::forge_probe;

    engine::ref<engine::texture_atlas> atlas_;
    picker_look look_;
    /// The picture under the whole picker, where it has one.
    engine::ref<engine::image> img_bg_;
    /// The blocks of rules, in the order added.
    std::vector<engine::ref<engine::display_object>> desc_vec_;
    /// The grid with its viewport and scroll.
    engine::ref<picker_grid> list_obj_;
    bool hears_list_ = false;
};

} // namespace packbound::contents::blacksmith
