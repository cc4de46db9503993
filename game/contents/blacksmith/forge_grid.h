#pragma once

#include <memory>

#include "game/contents/blacksmith_reinforcement/equipment/list/contents/contents.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {
class equipment_pic;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::contents::blacksmith {

using logic::equipment::info::equipment_info;

/// The workshops' cells are the reinforcement picker's.
namespace forge_cell {

namespace cells = blacksmith_reinforcement::equipment::list::contents;
using cells::contents_abstract;
using cells::contents_empty;
using cells::contents_normal;
using cells::contents_select;

class item;

} // namespace forge_cell

/// The workshops' grids of pieces: five cells to a row in a viewport that shows three rows, the fifth cell the grid's
/// button, empty cells up to three rows. A cell is the frame "slot" of the workshop's atlas, "slot_on" while chosen,
/// under the piece's grade label, its picture and its lock mark, in that order.
class forge_grid : public engine::sprite {
public:
    // The kinds of cell, and the place of the grid's button.
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_EMPTY = 1;
    static constexpr int TYPE_SELECT = 2;
    static constexpr int INDEX_ITEM_SELECT_OK = 4;
    static constexpr int COLUMNS = 5;
    static constexpr int LEAST_CELLS = 15;
    static constexpr int ACTION_INDEX = INDEX_ITEM_SELECT_OK;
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
        /// The caption stands at the top of its box unless told otherwise.
        text_align_enum caption_valign = text_align_enum::TOP;
    };

    /// What a row of the grid holds: a piece, the grid's button, or neither for a bare slot.
    struct entry {
        engine::ref<equipment_info> piece = {};
        bool is_action = false;
        /// The cell's own mark in a grid of many, one flag for the cell and its view; a rebuild hands it on to the
        /// cell at the same place.
        std::shared_ptr<bool> is_select = std::make_shared<bool>(false);
    };

    /// In a grid of one choice: a piece has been highlighted.
    static constexpr engine::event<equipment_info*> EVENT_SELECT{"event_select"};
    /// In a grid of one choice: the highlighted piece has been handed over; null goes back without one.
    static constexpr engine::event<equipment_info*> EVENT_SELECT_OK{"event_select_ok"};

    /// In a grid of many: a touch has chosen a piece (true) or let it go again (false), and the button was pressed.
    engine::callback<equipment_info*, bool> on_select;
    engine::callback<> on_action;

    /// With `in_is_multiple` each touch adds a piece to the choice or takes it out; otherwise it chooses only that one.
    forge_grid(const engine::texture_atlas* in_atlas, const engine::rect& in_viewport, action_look in_action,
               bool in_is_multiple, bool in_shows_lock);

    /// Lists these pieces in this order, from the top, none chosen; `in_current` is the piece of the slot being
    /// chosen for, when there is one.
    void make(const std::vector<equipment_info*>& in_pieces, equipment_info* in_current = nullptr);
    equipment_info* current_slot_equipment_info() const { return current_slot_equipment_info_.get(); }
    /// Highlights this listed piece and says so; false, and nothing said, for none, one not listed or the one
    /// highlighted already.
    bool select(equipment_info* in_piece);
    /// Drops the highlight; false when there was none.
    bool unselect();
    /// Hands the highlighted piece over, a locked one in the OK state only once the player confirms. Without a
    /// highlight it goes back with none where the grid hands none over, and otherwise does nothing (false).
    bool select_ok(int in_button_type);
    /// Whether its button without a highlight goes back with none; such a grid of one choice also offers the way
    /// back while nothing or the slot's own piece is highlighted.
    void set_hands_none(bool in_hands_none) { hands_none_ = in_hands_none; }
    /// Back to the top with every row let go, the highlight and the current piece forgotten.
    void reset();
    /// The highlight and the current piece forgotten, then every row gone.
    void clear();
    /// Chooses every listed piece, or none, without a callback; false when the grid has no cells.
    bool set_all(bool in_is_select);
    /// The pieces listed, in the grid's order.
    std::vector<equipment_info*> pieces() const;
    /// The pieces whose cells are marked in a grid of many, in the grid's order.
    std::vector<equipment_info*> selected() const;
    /// The piece highlighted in a grid of one choice, or null.
    equipment_info* select_item() const { return select_item_.get(); }
    void set_action_caption(std::string in_caption);
    /// The button's state, which outlives the recycling of its row: 0 hands the highlighted piece over, 1 goes back.
    static constexpr int TYPE_OK = 0;
    static constexpr int TYPE_PREV = 1;
    int action_type() const { return action_type_; }
    /// Sets the state with its caption; always true.
    bool set_btn_ok();
    bool set_btn_prev();

    /// The holder of the cells, its viewport and its scroll, for a panel that keeps it; made once, and by the grid
    /// itself at its first joining when no panel asked for it.
    engine::ref<list_view<entry>> make_holder();

    /// The cell at a position while it shows a piece, else null.
    const engine::display_object* get_cell(int in_position) const;

protected:
    /// A row of this grid; each workshop's grid makes its own.
    virtual engine::ref<forge_cell::item> new_item();

private:
    friend class forge_cell::item;
    friend class blacksmith_reinforcement::equipment::list::contents::contents_select;

    void init() override;
    bool is_selected(const equipment_info* in_piece) const;
    void on_click(int in_position);
    /// The button's state and caption, drawn at the next refresh.
    void set_action_type(int in_type);

    const engine::texture_atlas* atlas_;
    engine::rect viewport_;
    action_look action_;
    bool is_multiple_;
    bool shows_lock_;
    engine::ref<list_view<entry>> list_obj_;
    engine::ref<equipment_info> select_item_;
    engine::ref<equipment_info> current_slot_equipment_info_;
    std::string caption_;
    int action_type_ = TYPE_OK;
    bool hands_none_ = false;
};

namespace forge_cell {

/// One row of a workshop's grid, 104 x 103: the contents of its kind, made anew only when the kind changes.
class item : public list_row<forge_grid::entry> {
public:
    explicit item(forge_grid* in_grid) : grid_(in_grid) {}

    /// The piece, null for a bare slot and the button.
    equipment_info* info() const { return list_row::info().piece.get(); }
    /// 0 a piece, 1 a bare slot, 2 the grid's button.
    int item_type() const;
    /// The piece's place in the bag and its base row; -1 without a piece.
    int inventory_index() const;
    int equipment_base_index() const;
    /// The cell's highlight; false for a cell without one.
    bool select() { return contents_ && contents_->select(); }
    bool unselect() { return contents_ && contents_->unselect(); }
    /// The button's state and caption; false for the other kinds.
    bool set_btn_ok();
    bool set_btn_prev();
    /// The piece's contents, null for the other kinds.
    const contents_normal* normal() const;

private:
    void refresh() override;
    void reset() override;
    void remake(int in_kind);

    engine::weak<forge_grid> grid_;
    engine::ref<contents_abstract> contents_;
};

} // namespace forge_cell

/// A workshop's own grid, whose rows are its `Item`.
template <class Item> class forge_list : public forge_grid {
public:
    using forge_grid::forge_grid;

protected:
    engine::ref<forge_cell::item> new_item() override { return engine::make<Item>(this); }
};

} // namespace packbound::contents::blacksmith
