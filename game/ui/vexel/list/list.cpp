/*
 * Shows many rows with a small pool of sprites by recycling those that scroll out of view. Rows
 * sit in item_vec_ and are attached to pool sprites under mask_, the holder that scrolls inside
 * the area. move shifts the holder, and check_region_on compares its offset with current_top_ and
 * current_btm_; past a bound it carries lines from one end of the pool to the other through
 * move_cell, and the end_step methods then advance the indices and bounds. line_list and grid_list
 * supply the axis, the line length and the start. After rows are added, calc_size has to place the
 * sprites and set the bounds.
 */
#include "game/ui/vexel/list/list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/ui/util/vexel/util.h"

namespace packbound::ui::vexel::list {

using namespace ui::vexel::visual_component_enum;

namespace {

double axis_of(const engine::display_object* in_sprite, bool in_is_vertical) {
    return in_is_vertical ? in_sprite->y() : in_sprite->x();
}

void set_axis_of(engine::display_object* in_sprite, bool in_is_vertical, double in_value) {
    in_is_vertical ? in_sprite->set_y(in_value) : in_sprite->set_x(in_value);
}

/// A grid's line: a row of cells across when it scrolls vertically, a column of them down when horizontally.
template <bool Vertical> int line_of(unsigned in_count_h, unsigned in_count_v) {
    // The result is used as a divisor, so a grid needs at least one cell in that direction.
    return static_cast<int>(Vertical ? in_count_h : in_count_v);
}

/// Places the visible pool sprites from the start, in lines of that many cells along the axis, each at the count of
/// visible sprites before it or at its own index in the pool; false for an empty pool.
bool place_pool(const std::vector<engine::ref<engine::sprite>>& in_pool, bool in_is_vertical, int in_line,
                bool in_by_visible, double in_pitch_x, double in_pitch_y, double in_start_x, double in_start_y) {
    if (in_pool.empty()) return false;
    int placed = 0;
    for (int index = 0; index < std::ssize(in_pool); ++index) {
        engine::sprite* const pool_sprite = in_pool[index];
        if (!pool_sprite->visible()) continue;
        // Counting visible sprites closes the gaps that hidden ones leave; using the pool index
        // keeps those gaps.
        const int at = in_by_visible ? placed : index;
        ++placed;
        const int across = at % in_line;
        const int along = at / in_line;
        pool_sprite->set_position(in_start_x + in_pitch_x * (in_is_vertical ? across : along),
                                  in_start_y + in_pitch_y * (in_is_vertical ? along : across));
    }
    return true;
}

/// The bottom bound of that many visible cells in lines after the start: 0 while they fit in the area.
double bottom_bound_of(int in_visible, int in_line, double in_pitch, double in_start, double in_area) {
    // A partly filled line counts whole: 7 cells in lines of 3 make 3 lines. With a pitch of 40
    // and a start of 5 the extent is 125, so an area of 100 gives the bound -25.
    const int lines = (in_visible + in_line - 1) / in_line;
    const double extent = in_pitch * lines + in_start;
    return extent < in_area ? 0 : -(extent - in_area);
}

} // namespace

// A null sprite leaves the list without a holder: add then ignores rows and move reports
// MOVE_RESULT_FAIL.
list::list(list_owner_interface* in_owner, engine::sprite* in_sprite, unsigned in_max_item_sprite_count) {
    owner_ = in_owner;
    sprite_ = in_sprite;
    max_item_sprite_count_ = in_max_item_sprite_count;
    if (!in_sprite) return;
    // Measured before the holder goes in, so that they are the area's own.
    list_width_ = in_sprite->mask() ? in_sprite->mask()->width : in_sprite->width();
    list_height_ = in_sprite->mask() ? in_sprite->mask()->height : in_sprite->height();
    mask_ = kit::init_sprite(in_sprite);
}

void list::add(list_item* in_row, const std::any& in_record) {
    if (!in_row || !sprite_) return;
    item_vec_.emplace_back(in_row);
    // The first row fixes the pitch, its size plus the gap, for the whole list, so rows are
    // expected to share one size.
    if (item_width_ == 0) {
        item_width_ = in_row->width() + gap_h_;
        item_height_ = in_row->height() + gap_v_;
    }
    // With a maximum of 5, rows one to five each bring a sprite; the sixth gets none and waits
    // until scrolling assigns it one.
    if (item_vec_.size() <= max_item_sprite_count_) item_sprite_vec_.emplace_back(kit::init_sprite(mask_));
    // A row added without a record stays unfilled, and a later add_info fills the first such row.
    add_info(in_record);
}

// Records go to rows in order, and info_index_ is both the next row to fill and the number filled.
// Returns false for an empty record or when no unfilled row is left.
bool list::add_info(const std::any& in_record) {
    if (!in_record.has_value() || info_index_ >= item_vec_.size()) return false;
    list_item* const row = item_vec_[info_index_];
    row->set_info(in_record);
    // Row and sprite share an index here because a list whose pool is not yet filled cannot have
    // scrolled a line: a step needs a filled row beyond the pool. Rows past the pool keep their
    // record and wait.
    if (engine::sprite* const shown_on = get_item_sprite(static_cast<int>(info_index_))) {
        shown_on->set_visible(true);
        row->add_parent(shown_on);
    }
    ++info_index_;
    return true;
}

// Returns to the start and empties the display but keeps the rows and sprites for reuse. The next
// add_info fills row 0 again, and calc_size must follow once the new records are in.
void list::reset() {
    if (!sprite_) return;
    mask_->set_position(0, 0);
    current_top_item_index_ = 0;
    current_top_item_sprite_index_ = 0;
    info_index_ = 0;
    for (engine::sprite* const pool_sprite : item_sprite_vec_) pool_sprite->set_visible(false);
    for (list_item* const row : item_vec_) row->remove_parent();
    // All pool sprites are hidden by now, so this places none, and the bounds become those of an
    // empty list.
    refresh_pos();
    set_bound();
}

// True says that the list has rows, not that one of them was redrawn.
bool list::refresh() {
    if (item_vec_.empty()) return false;
    for (list_item* const row : item_vec_) {
        if (row->sprite() && row->sprite()->visible()) row->refresh();
    }
    return true;
}

int list::get_item_index(const list_item* in_row) const {
    const auto found = std::ranges::find(item_vec_, in_row, &engine::ref<list_item>::get);
    return in_row && found != item_vec_.end() ? static_cast<int>(found - item_vec_.begin()) : -1;
}

bool list::show() {
    if (!sprite_ || sprite_->disposed()) return false;
    sprite_->set_visible(true);
    return true;
}

bool list::hide() {
    if (!sprite_ || sprite_->disposed()) return false;
    sprite_->set_visible(false);
    return true;
}

// The gaps and the sprite maximum go to 0 as well, so the list does not return to its constructed
// state.
bool list::clear() {
    for (list_item* const row : item_vec_) row->clear();
    for (engine::sprite* const pool_sprite : item_sprite_vec_) ui_util::clear_sprite(pool_sprite);
    sprite_ = ui_util::clear_sprite(sprite_);
    mask_ = ui_util::clear_sprite(mask_);
    item_vec_.clear();
    item_sprite_vec_.clear();
    max_item_sprite_count_ = 0;
    current_top_ = current_btm_ = 0;
    list_width_ = list_height_ = item_width_ = item_height_ = 0;
    current_top_item_index_ = current_top_item_sprite_index_ = 0;
    info_index_ = 0;
    gap_h_ = gap_v_ = 0;
    owner_ = nullptr;
    return true;
}

// For a list at its start: the pool is laid out from sprite 0 and the top bound returns to 0,
// while the holder's offset and the top indices stay as they are.
bool list::calc_size() {
    set_bound();
    refresh_pos();
    return true;
}

// Returns null outside the pool, which callers use as the test for a row without a sprite.
engine::sprite* list::get_item_sprite(int in_index) const {
    return in_index >= 0 && in_index < std::ssize(item_sprite_vec_) ? item_sprite_vec_[in_index].get() : nullptr;
}

list_item* list::get_item(int in_index) const {
    return in_index >= 0 && in_index < std::ssize(item_vec_) ? item_vec_[in_index].get() : nullptr;
}

// The pool is a ring, so the last sprite is the one before the first: with 5 sprites, top 0 gives
// 4 and top 3 gives 2. The empty case avoids a remainder by zero.
int list::calc_btm_item_sprite_index(int in_top) const {
    const int count = static_cast<int>(item_sprite_vec_.size());
    return count == 0 ? 0 : (in_top + count - 1) % count;
}

// Sends the index of the first row and the count of rows, with or without records.
void list::dispatch_event_add_item(const engine::event<int, int>& in_event) {
    dispatch_event(in_event, current_top_item_index_, static_cast<int>(item_vec_.size()));
}

// Drops the rows alone; info_index_ and the top indices keep their values until reset.
void list::clear_item() {
    for (list_item* const row : item_vec_) row->clear();
    item_vec_.clear();
}

void list::clear_item_sprite() {
    for (engine::sprite* const pool_sprite : item_sprite_vec_) ui_util::clear_sprite(pool_sprite);
    item_sprite_vec_.clear();
}

int list::visible_item_sprite_count() const {
    return static_cast<int>(
        std::ranges::count_if(item_sprite_vec_, [](const engine::sprite* in_sprite) { return in_sprite->visible(); }));
}

// Recycles as many lines as the holder's offset calls for, or stops it at the end. With 5 rows in
// the pool, a pitch of 40, no start room and an area of 160, the bounds are 0 and -40. A move to
// -130 is 90 past the bottom bound, so 3 lines are carried down and the bounds become -120 and
// -160.
unsigned list::check_region_on(bool in_is_vertical, double in_pitch, double in_start, bool in_dispatch) {
    if (!mask_) return MOVE_RESULT_FAIL;
    const double offset = axis_of(mask_, in_is_vertical);
    // Past the first line the room of the start lies before the window's first row too, and that row's predecessor
    // is wanted back as soon as the room comes into view, or a strip of the area would show no row.
    const double top = current_top_ - (current_top_item_index_ > 0 ? in_start : 0);
    // A list that never had a row has no pitch: its first attempt fails, however far the move.
    const auto attempts = [&](double in_bound) {
        return in_pitch > 0 ? std::floor(std::abs(offset - in_bound) / in_pitch)
                            : std::numeric_limits<double>::infinity();
    };
    if (offset > 0 || offset > top) {
        // The whole pitches past the bound, plus one attempt for the remainder. From row 2 with
        // current_top_ at -80, a pitch of 40 and no start room, a pull to 30 allows 3 attempts:
        // two bring rows 1 and 0 back, and the third fails and sets the holder to 0.
        const double steps = attempts(top);
        for (int attempt = 0; attempt <= steps; ++attempt) {
            if (move_item_from_btm_to_top(in_dispatch)) continue;
            set_axis_of(mask_, in_is_vertical, current_top_);
            // Failing at once means the list already stood at its end; failing later means that
            // lines were recycled on the way, which scroll_decorator answers with a redraw.
            return attempt == 0 ? MOVE_RESULT_FAIL_ALREADY_END : MOVE_RESULT_FAIL;
        }
    } else if (offset < current_btm_) {
        const double steps = attempts(current_btm_);
        for (int attempt = 0; attempt <= steps; ++attempt) {
            if (move_item_from_top_to_btm(in_dispatch)) continue;
            // The bound has moved along with the steps that succeeded, so this is the end of the
            // last line reached.
            set_axis_of(mask_, in_is_vertical, current_btm_);
            return attempt == 0 ? MOVE_RESULT_FAIL_ALREADY_END : MOVE_RESULT_FAIL;
        }
    }
    return MOVE_RESULT_OK;
}

// Runs after the cells have moved, as move_cell relies on the indices from before the step.
void list::end_step_to_btm(bool in_is_vertical, int in_line) {
    const int count = static_cast<int>(item_sprite_vec_.size());
    current_top_item_index_ += in_line;
    current_top_item_sprite_index_ += in_line;
    // In a pool of whole lines the index wraps exactly: with 12 sprites in lines of 3, 9 becomes
    // 12 and then 0.
    if (current_top_item_sprite_index_ >= count) current_top_item_sprite_index_ = 0;
    const double pitch = in_is_vertical ? item_height_ : item_width_;
    current_top_ -= pitch;
    current_btm_ -= pitch;
    // When the pool reaches less than a pitch past the area, the new top bound could lie beyond
    // the holder. With a pitch of 40 and an offset of -15, a bound of -40 becomes -15; otherwise
    // the next check would take the line straight back.
    if (const double offset = axis_of(mask_, in_is_vertical); current_top_ < offset) current_top_ = offset;
}

void list::end_step_to_top(bool in_is_vertical, int in_line) {
    const int count = static_cast<int>(item_sprite_vec_.size());
    current_top_item_index_ -= in_line;
    current_top_item_sprite_index_ -= in_line;
    // The mirrored wrap: with 12 sprites in lines of 3, 0 becomes -3 and then 9.
    if (current_top_item_sprite_index_ < 0) current_top_item_sprite_index_ = count - in_line;
    const double pitch = in_is_vertical ? item_height_ : item_width_;
    current_top_ += pitch;
    current_btm_ += pitch;
    // The same care for the other bound, so that the line just brought to the top is not sent down
    // again by the next check.
    if (const double offset = axis_of(mask_, in_is_vertical); current_btm_ > offset) current_btm_ = offset;
    // A bound that was held at the offset can overshoot when a full pitch is added: -15 plus 40
    // gives 25, but the start of the list is 0.
    if (current_top_ > 0) current_top_ = 0;
}

// Carries one sprite to the other end and gives it a new row. The tests come before the changes,
// so false leaves the list untouched; that is how a step learns that there is no further row, or
// only one without a record.
bool list::move_cell(bool in_is_vertical, int in_src_sprite_index, int in_ref_sprite_index, int in_src_item_index,
                     int in_new_item_index, bool in_is_after) {
    engine::sprite* const src_sprite = get_item_sprite(in_src_sprite_index);
    const engine::sprite* const ref_sprite = get_item_sprite(in_ref_sprite_index);
    list_item* const src_row = get_item(in_src_item_index);
    list_item* const new_row = get_item(in_new_item_index);
    if (!src_sprite || !ref_sprite || !src_row || in_new_item_index < 0 ||
        static_cast<unsigned>(in_new_item_index) >= info_index_ || !new_row)
        return false;
    // The old row leaves the sprite before the new one is attached, or both would show on it.
    src_row->remove_parent();
    new_row->remove_parent();
    new_row->add_parent(src_sprite);
    const double pitch = in_is_vertical ? item_height_ : item_width_;
    // Only the coordinate along the axis changes, so a grid cell keeps its place across the line.
    set_axis_of(src_sprite, in_is_vertical, axis_of(ref_sprite, in_is_vertical) + (in_is_after ? pitch : -pitch));
    return true;
}

// The layouts: each says its axis, its line and its start.

template <bool Vertical>
line_list<Vertical>::line_list(list_owner_interface* in_owner, engine::sprite* in_sprite,
                               unsigned in_max_item_sprite_count, double in_gap, double in_start_x, double in_start_y)
    : list(in_owner, in_sprite, in_max_item_sprite_count), start_x_(in_start_x), start_y_(in_start_y) {
    (Vertical ? gap_v_ : gap_h_) = in_gap;
}

template <bool Vertical> unsigned line_list<Vertical>::move(int in_x, int in_y) {
    if (!mask_) return MOVE_RESULT_FAIL;
    // The distance on the other axis is ignored.
    set_axis_of(mask_, Vertical, axis_of(mask_, Vertical) + (Vertical ? in_y : in_x));
    return check_out_of_region(true);
}

template <bool Vertical> bool line_list<Vertical>::refresh_pos() {
    return place_pool(item_sprite_vec_, Vertical, 1, true, item_width_, item_height_, start_x_, start_y_);
}

// Counts visible pool sprites, not rows: rows beyond the pool come into reach as each step shifts
// the bounds by a pitch.
template <bool Vertical> void line_list<Vertical>::set_bound() {
    current_top_ = 0;
    current_btm_ = bottom_bound_of(visible_item_sprite_count(), 1, Vertical ? item_height_ : item_width_,
                                   Vertical ? start_y_ : start_x_, Vertical ? list_height_ : list_width_);
}

template <bool Vertical> unsigned line_list<Vertical>::check_out_of_region(bool in_dispatch) {
    return check_region_on(Vertical, Vertical ? item_height_ : item_width_, Vertical ? start_y_ : start_x_,
                           in_dispatch);
}

template <bool Vertical> bool line_list<Vertical>::move_item_from_top_to_btm(bool in_dispatch) {
    const int top = current_top_item_sprite_index_;
    const int row = current_top_item_index_;
    // With 5 sprites at the start, sprite 0 goes below sprite 4 and changes from row 0 to row 5.
    if (!move_cell(Vertical, top, calc_btm_item_sprite_index(top), row, row + std::ssize(item_sprite_vec_), true))
        return false;
    end_step_to_btm(Vertical, 1);
    // Sent after the indices have advanced, so that listeners receive the new first row.
    if (in_dispatch) dispatch_event_add_item(EVENT_ADD_BTM_ITEM_AFTER_MOVE);
    return true;
}

template <bool Vertical> bool line_list<Vertical>::move_item_from_btm_to_top(bool in_dispatch) {
    const int top = current_top_item_sprite_index_;
    const int row = current_top_item_index_ - 1;
    // The last sprite gives up the last shown row: with 5 sprites and row 1 on top, it changes
    // from row 5 to row 0. At the start the new row would be -1, which move_cell refuses.
    if (!move_cell(Vertical, calc_btm_item_sprite_index(top), top, row + std::ssize(item_sprite_vec_), row, false))
        return false;
    end_step_to_top(Vertical, 1);
    if (in_dispatch) dispatch_event_add_item(EVENT_ADD_TOP_ITEM_AFTER_MOVE);
    return true;
}

// The member templates are defined in this source file, so both directions are instantiated here
// for use elsewhere.
template class line_list<true>;
template class line_list<false>;

template <bool Vertical>
grid_list<Vertical>::grid_list(list_owner_interface* in_owner, engine::sprite* in_sprite,
                               unsigned in_max_item_sprite_count_h, unsigned in_max_item_sprite_count_v,
                               double in_gap_h, double in_gap_v, double in_start_x, double in_start_y)
    : list(in_owner, in_sprite, in_max_item_sprite_count_h * in_max_item_sprite_count_v),
      max_item_sprite_count_h_(in_max_item_sprite_count_h), max_item_sprite_count_v_(in_max_item_sprite_count_v),
      start_x_(in_start_x), start_y_(in_start_y) {
    gap_h_ = in_gap_h;
    gap_v_ = in_gap_v;
}

template <bool Vertical> unsigned grid_list<Vertical>::move(int in_x, int in_y) {
    if (!mask_) return MOVE_RESULT_FAIL;
    set_axis_of(mask_, Vertical, axis_of(mask_, Vertical) + (Vertical ? in_y : in_x));
    return check_out_of_region(true);
}

// Cells are placed by their own pool index, so a hidden cell leaves its place empty and the others
// keep their columns.
template <bool Vertical> bool grid_list<Vertical>::refresh_pos() {
    return place_pool(item_sprite_vec_, Vertical, line_of<Vertical>(max_item_sprite_count_h_, max_item_sprite_count_v_),
                      false, item_width_, item_height_, start_x_, start_y_);
}

template <bool Vertical> void grid_list<Vertical>::set_bound() {
    current_top_ = 0;
    current_btm_ = bottom_bound_of(
        visible_item_sprite_count(), line_of<Vertical>(max_item_sprite_count_h_, max_item_sprite_count_v_),
        Vertical ? item_height_ : item_width_, Vertical ? start_y_ : start_x_, Vertical ? list_height_ : list_width_);
}

template <bool Vertical> unsigned grid_list<Vertical>::check_out_of_region(bool in_dispatch) {
    return check_region_on(Vertical, Vertical ? item_height_ : item_width_, Vertical ? start_y_ : start_x_,
                           in_dispatch);
}

// A grid sends no event of added lines, even a grid of one cell across.
template <bool Vertical> bool grid_list<Vertical>::move_item_from_top_to_btm(bool) {
    const int line = line_of<Vertical>(max_item_sprite_count_h_, max_item_sprite_count_v_);
    const int count = static_cast<int>(item_sprite_vec_.size());
    const int top = current_top_item_sprite_index_;
    // The first cell of the last line: with 12 sprites in lines of 3 and top 0, the last sprite is
    // 11 and this is 9.
    const int btm = calc_btm_item_sprite_index(top) - (line - 1);
    for (int cell = 0; cell < line; ++cell) {
        const int row = current_top_item_index_ + cell;
        if (move_item(top + cell, btm + cell, row, row + count, true)) continue;
        // The last, partly filled line: the cells left keep their rows, one line before the new first line.
        if (cell == 0) return false;
        break;
    }
    // A partial line still counts as a whole step. With 14 rows, 12 sprites and lines of 3, rows
    // 12 and 13 replace rows 0 and 1, while the third sprite keeps row 2; the first line now
    // begins at row 3.
    end_step_to_btm(Vertical, line);
    return true;
}

template <bool Vertical> bool grid_list<Vertical>::move_item_from_btm_to_top(bool) {
    const int line = line_of<Vertical>(max_item_sprite_count_h_, max_item_sprite_count_v_);
    const int count = static_cast<int>(item_sprite_vec_.size());
    const int top = current_top_item_sprite_index_;
    const int btm = calc_btm_item_sprite_index(top) - (line - 1);
    // Negative when the first line is already on top; the first cell then fails and the step is
    // refused with nothing changed.
    const int new_top = current_top_item_index_ - line;
    for (int cell = 0; cell < line; ++cell) {
        // Each cell goes before its counterpart in the present first line and gives up the row one
        // pool length later: with 12 sprites, row 12 makes way for row 0.
        if (move_item(btm + cell, top + cell, new_top + count + cell, new_top + cell, false)) continue;
        // The rest of the line already shows its rows, left there by the partial step forward.
        if (cell == 0) return false;
        break;
    }
    end_step_to_top(Vertical, line);
    return true;
}

template <bool Vertical>
bool grid_list<Vertical>::move_item(int in_src_sprite_index, int in_ref_sprite_index, int in_src_item_index,
                                    int in_new_item_index, bool in_is_below) {
    return move_cell(Vertical, in_src_sprite_index, in_ref_sprite_index, in_src_item_index, in_new_item_index,
                     in_is_below);
}

template class grid_list<true>;
template class grid_list<false>;

} // namespace packbound::ui::vexel::list
