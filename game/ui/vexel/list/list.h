#pragma once

#include <vector>

#include "engine/runtime/event.h"
#include "game/ui/vexel/list/list_item.h"

namespace packbound::ui::vexel::list {

/// Shows any number of rows, one for each record, through a small pool of sprites that it recycles as the content
/// moves: only the rows of a window as long as the pool hang on a sprite. It reads no touches; a decorator moves it.
/// A concrete list derives from one of the four layouts below and fills itself in `make`.
class list : public engine::event_dispatcher, public visual_component {
public:
    /// Sent, by the lists that are no grid, after each line that a move recycles: the index of the window's first row
    /// and the number of rows held, filled or not.
    static constexpr engine::event<int, int> EVENT_ADD_TOP_ITEM_AFTER_MOVE{"event_add_top_item_after_move"};
    static constexpr engine::event<int, int> EVENT_ADD_BTM_ITEM_AFTER_MOVE{"event_add_btm_item_after_move"};
    static constexpr unsigned DEFAULT_MAX_ITEM_SPRITE_COUNT = 10;

    /// The area clips its children and holds a touchable background of its size (ui_util::make_list_bg).
    list(list_owner_interface* in_owner, engine::sprite* in_sprite,
         unsigned in_max_item_sprite_count = DEFAULT_MAX_ITEM_SPRITE_COUNT);

    /// Fills the list from the data: reset, then each record into a row, reused or new, then calc_size.
    virtual bool make(const engine::texture_atlas*, const std::any& = {}) { return false; }
    /// Appends a row and fills it with the record; a null row is ignored.
    void add(list_item* in_row, const std::any& in_record);
    /// Fills the next row with the record; false for no record or when no row is left to fill.
    bool add_info(const std::any& in_record);
    /// Empties the fill and goes back to the start; the rows, the pool and the pitch stay.
    void reset();
    /// Redraws every row on a visible sprite; false while there are no rows.
    bool refresh();
    /// Each layout scrolls along its axis; the base moves nothing.
    unsigned move(int, int) override { return 0; }
    /// The row's index among the rows held, or -1.
    int get_item_index(const list_item* in_row) const;
    bool show();
    bool hide();
    /// Disposes everything; the list is unusable afterwards.
    bool clear();

    engine::sprite* sprite() const override { return sprite_; }
    engine::sprite* mask() const override { return mask_; }
    list_owner_interface* owner() const { return owner_; }
    /// The last of the rows held, filled or not; -1 while none.
    int last_item_index() const { return static_cast<int>(item_vec_.size()) - 1; }

protected:
    bool calc_size();
    engine::sprite* get_item_sprite(int in_index) const;
    list_item* get_item(int in_index) const;
    /// The pool sprite before that one in the ring.
    int calc_btm_item_sprite_index(int in_top) const;
    virtual void set_bound() {}
    virtual bool refresh_pos() { return false; }
    virtual unsigned check_out_of_region(bool) { return 0; }
    virtual bool move_item_from_top_to_btm(bool) { return false; }
    virtual bool move_item_from_btm_to_top(bool) { return false; }
    void dispatch_event_add_item(const engine::event<int, int>& in_event);
    void clear_item();
    void clear_item_sprite();
    int visible_item_sprite_count() const;

    /// The region check on one axis: catches up any distance by steps and stops hard at both ends. The start is the
    /// room before the first line, which stays uncovered only while the window's first line is the first row.
    unsigned check_region_on(bool in_is_vertical, double in_pitch, double in_start, bool in_dispatch);
    /// Once a line of that many cells has moved forward or back: the window's first row and sprite, then the bounds.
    void end_step_to_btm(bool in_is_vertical, int in_line);
    void end_step_to_top(bool in_is_vertical, int in_line);
    /// Moves one cell: the source row leaves its sprite, which takes the new row one pitch after the reference
    /// sprite's place on the axis, or one before it.
    bool move_cell(bool in_is_vertical, int in_src_sprite_index, int in_ref_sprite_index, int in_src_item_index,
                   int in_new_item_index, bool in_is_after);

    // The fields in the order the list is described in; the area and the owner are the list's alone.
private:
    engine::ref<engine::sprite> sprite_;

protected:
    engine::ref<engine::sprite> mask_;
    unsigned max_item_sprite_count_ = DEFAULT_MAX_ITEM_SPRITE_COUNT;
    double current_top_ = 0;
    double current_btm_ = 0;
    double list_width_ = 0;
    double list_height_ = 0;
    double item_width_ = 0;
    double item_height_ = 0;
    int current_top_item_index_ = 0;
    int current_top_item_sprite_index_ = 0;
    unsigned info_index_ = 0;
    double gap_h_ = 0;
    double gap_v_ = 0;

private:
    /// The tests' look at the rows it made.
    friend struct list_probe;

    list_owner_interface* owner_ = nullptr;

protected:
    std::vector<engine::ref<list_item>> item_vec_;
    std::vector<engine::ref<engine::sprite>> item_sprite_vec_;
};

/// What the two lists of one line share: they scroll along their axis and recycle one cell at a time.
template <bool Vertical> class line_list : public list {
protected:
    line_list(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count,
              double in_gap, double in_start_x, double in_start_y);

    bool refresh_pos() override;
    void set_bound() override;

public:
    unsigned move(int in_x, int in_y) override;

protected:
    unsigned check_out_of_region(bool in_dispatch) override;
    bool move_item_from_top_to_btm(bool in_dispatch) override;
    bool move_item_from_btm_to_top(bool in_dispatch) override;

private:
    double start_x_;
    double start_y_;
};

/// One column of rows, scrolled vertically.
class listv : public line_list<true> {
public:
    listv(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count = 10,
          double in_gap_v = 0, double in_start_x = 0, double in_start_y = 0)
        : line_list(in_owner, in_sprite, in_max_item_sprite_count, in_gap_v, in_start_x, in_start_y) {}
};

/// One row of columns, scrolled horizontally.
class listh : public line_list<false> {
public:
    listh(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count = 10,
          double in_gap_h = 0, double in_start_x = 0, double in_start_y = 0)
        : line_list(in_owner, in_sprite, in_max_item_sprite_count, in_gap_h, in_start_x, in_start_y) {}
};

/// What the two grids share: a line is a row of cells (vertical) or a column of them (horizontal), recycled whole.
template <bool Vertical> class grid_list : public list {
protected:
    grid_list(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count_h,
              unsigned in_max_item_sprite_count_v, double in_gap_h, double in_gap_v, double in_start_x,
              double in_start_y);

    bool refresh_pos() override;
    void set_bound() override;

public:
    unsigned move(int in_x, int in_y) override;

protected:
    unsigned check_out_of_region(bool in_dispatch) override;
    bool move_item_from_top_to_btm(bool in_dispatch) override;
    bool move_item_from_btm_to_top(bool in_dispatch) override;
    /// Moves one cell: the source row leaves its sprite, which takes the new row one line after the reference
    /// sprite's, or one line before it.
    bool move_item(int in_src_sprite_index, int in_ref_sprite_index, int in_src_item_index, int in_new_item_index,
                   bool in_is_below);

private:
    unsigned max_item_sprite_count_h_;
    unsigned max_item_sprite_count_v_;
    double start_x_;
    double start_y_;
};

/// A grid filled row by row, scrolled vertically a row of cells at a time.
class listvh : public grid_list<true> {
public:
    listvh(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count_h = 10,
           unsigned in_max_item_sprite_count_v = 10, double in_gap_h = 0, double in_gap_v = 0, double in_start_x = 0,
           double in_start_y = 0)
        : grid_list(in_owner, in_sprite, in_max_item_sprite_count_h, in_max_item_sprite_count_v, in_gap_h, in_gap_v,
                    in_start_x, in_start_y) {}
};

/// A grid filled column by column, scrolled horizontally a column of cells at a time.
class listhv : public grid_list<false> {
public:
    listhv(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count_h = 10,
           unsigned in_max_item_sprite_count_v = 10, double in_gap_h = 0, double in_gap_v = 0, double in_start_x = 0,
           double in_start_y = 0)
        : grid_list(in_owner, in_sprite, in_max_item_sprite_count_h, in_max_item_sprite_count_v, in_gap_h, in_gap_v,
                    in_start_x, in_start_y) {}
};

} // namespace packbound::ui::vexel::list
