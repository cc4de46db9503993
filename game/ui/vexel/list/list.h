#pragma once

#include <functional>
#include <vector>

#include "game/ui/vexel/list/list_item.h"

namespace packbound {

enum class list_axis { vertical, horizontal };

/// Where the cells of a list sit. A line is a row of a vertical list and a column of a horizontal one.
struct list_layout {
    list_axis axis = list_axis::vertical;
    /// A size left at 0 is that of the area, less the start on both sides.
    double item_width = 0;
    double item_height = 0;
    /// The cells in a line; above 1 the list is a grid.
    int line_length = 1;
    double gap_h = 0;
    double gap_v = 0;
    /// Where the first cell sits in the area.
    double start_x = 0;
    double start_y = 0;
    /// The lines in the pool; at least as many as cover the area are made in any case.
    int pool_lines = 0;
};

namespace visual_component_enum {
enum move_result {
    MOVE_RESULT_FAIL, ///< it reached an end after recycling at least one line
    MOVE_RESULT_OK,
    MOVE_RESULT_FAIL_ALREADY_END, ///< it reached an end without recycling any
};
}

namespace ui::vexel::list {

/// Shows any number of records through a small pool of rows that it recycles as the content moves. It reads no touches.
class list : public engine::event_dispatcher {
public:
    using move_result = visual_component_enum::move_result;
    using row_factory = std::function<engine::ref<list_item>()>;

    /// Sent, by lists that are no grid, for every line that a move recycles: the index of the pool's first record and
    /// the number of rows the list holds, that is the most records any fill has shown.
    static constexpr engine::event<int, int> EVENT_ADD_TOP_ITEM_AFTER_MOVE{"event_add_top_item_after_move"};
    static constexpr engine::event<int, int> EVENT_ADD_BTM_ITEM_AFTER_MOVE{"event_add_btm_item_after_move"};

    /// The area is made by ui_util::make_list_bg.
    list(list_obj* in_owner, engine::sprite* in_area, const list_layout& in_layout, row_factory in_make_row);

    /// Shows that many records, from the start.
    void fill(int in_count);
    int count() const { return count_; }
    /// Redraws every row that shows a record; false when the list holds no rows.
    bool refresh();
    /// The area shown or hidden; false when it is gone.
    bool show();
    bool hide();

    /// Scrolls by whole units along the axis; it stops hard at both ends.
    move_result move(int in_distance);
    /// The same by a shift of the plane, of which the list takes only its own axis.
    move_result move(int in_x, int in_y) { return move(is_vertical() ? in_y : in_x); }
    /// 0 at the start, negative toward the end.
    double offset() const;
    void set_offset(double in_offset);
    /// The offset at the end of the content.
    double min_offset() const;
    /// Brings a record as near to the middle of the area as it can come.
    void scroll_to(int in_index);

    /// The row that shows a record now, or null.
    list_item* get_item(int in_index) const;
    const std::vector<engine::ref<list_item>>& pool() const { return pool_; }
    /// The record that a row of this list shows, or -1.
    int get_item_index(const list_item* in_row) const;
    /// The last of the rows held, that is of the most records any fill has shown; -1 while none.
    int last_item_index() const { return rows_held_ - 1; }

    const list_layout& layout() const { return layout_; }
    engine::sprite* area() const { return area_; }
    /// What the rows move on: a head put there in the room that the start leaves above them scrolls with them.
    engine::sprite* content() const { return holder_; }
    list_obj* owner() const;

protected:
    void init() override;
    static list_layout with(list_layout in_layout, list_axis in_axis, int in_line_length) {
        in_layout.axis = in_axis;
        in_layout.line_length = in_line_length;
        return in_layout;
    }

private:
    bool is_vertical() const { return layout_.axis == list_axis::vertical; }
    double pitch() const;
    double start() const { return is_vertical() ? layout_.start_y : layout_.start_x; }
    double area_length() const;
    double bound_after(int in_lines) const;
    int line_count() const { return (count_ + layout_.line_length - 1) / layout_.line_length; }
    move_result move_to(double in_offset, bool in_dispatch);
    void attach_rows();
    void attach(list_item* in_row, int in_index);

    engine::weak<list_obj> owner_;
    engine::ref<engine::sprite> area_;
    engine::ref<engine::sprite> holder_;
    list_layout layout_;
    row_factory make_row_;
    /// Record i is shown by row i modulo the pool's full size.
    std::vector<engine::ref<list_item>> pool_;
    int pool_lines_ = 0;
    int top_line_ = 0;
    int count_ = 0;
    int rows_held_ = 0;
};

/// The four layouts: a column of rows, a row of columns, and grids filled row by row or column by column. Each fixes
/// the axis, and the lists of one line fix their line at one cell.
class listv : public list {
public:
    listv(list_obj* in_owner, engine::sprite* in_area, list_layout in_layout, row_factory in_make_row)
        : list(in_owner, in_area, with(in_layout, list_axis::vertical, 1), std::move(in_make_row)) {}
};

class listh : public list {
public:
    listh(list_obj* in_owner, engine::sprite* in_area, list_layout in_layout, row_factory in_make_row)
        : list(in_owner, in_area, with(in_layout, list_axis::horizontal, 1), std::move(in_make_row)) {}
};

/// Recycles a whole row of cells at a time.
class listvh : public list {
public:
    listvh(list_obj* in_owner, engine::sprite* in_area, list_layout in_layout, row_factory in_make_row)
        : list(in_owner, in_area, with(in_layout, list_axis::vertical, in_layout.line_length), std::move(in_make_row)) {
    }
};

/// Recycles a whole column of cells at a time.
class listhv : public list {
public:
    listhv(list_obj* in_owner, engine::sprite* in_area, list_layout in_layout, row_factory in_make_row)
        : list(in_owner, in_area, with(in_layout, list_axis::horizontal, in_layout.line_length),
               std::move(in_make_row)) {}
};

} // namespace ui::vexel::list
} // namespace packbound
