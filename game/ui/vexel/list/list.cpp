#include "game/ui/vexel/list/list.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/numbers.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::vexel::list {

using namespace visual_component_enum;

list::list(list_obj* in_owner, engine::sprite* in_area, const list_layout& in_layout, row_factory in_make_row)
    : owner_(in_owner), area_(in_area), layout_(in_layout), make_row_(std::move(in_make_row)) {}

void list::init() {
    holder_ = ui_util::init_sprite(area_);
    // Rows of a single line that name no size across the axis fill the area.
    if (layout_.item_width <= 0) layout_.item_width = area_->mask()->width - 2 * layout_.start_x;
    if (layout_.item_height <= 0) layout_.item_height = area_->mask()->height - 2 * layout_.start_y;
    pool_lines_ = std::max(layout_.pool_lines, engine::to_int(std::ceil(area_length() / pitch())) + 1);
}

list_obj* list::owner() const { return owner_; }

double list::pitch() const {
    return is_vertical() ? layout_.item_height + layout_.gap_v : layout_.item_width + layout_.gap_h;
}

double list::area_length() const { return is_vertical() ? area_->mask()->height : area_->mask()->width; }

double list::offset() const { return is_vertical() ? holder_->y() : holder_->x(); }

/// The offset at which the end of that many lines meets the end of the area.
double list::bound_after(int in_lines) const { return std::min(0.0, area_length() - (start() + pitch() * in_lines)); }

double list::min_offset() const { return bound_after(line_count()); }

void list::fill(int in_count) {
    for (list_item* const row : pool_) attach(row, -1);
    count_ = in_count;
    rows_held_ = std::max(rows_held_, in_count);
    top_line_ = 0;
    holder_->set_position(0, 0);
    while (std::ssize(pool_) < std::min(count_, pool_lines_ * layout_.line_length)) {
        list_item* const row = pool_.emplace_back(make_row_());
        row->list_ = this;
        row->add_event_listener(engine::TOUCH, row, &list_item::on_touch);
        holder_->add_child(row);
    }
    attach_rows();
}

bool list::refresh() {
    if (pool_.empty()) return false;
    for (list_item* const row : pool_) {
        if (row->index_ >= 0) row->refresh();
    }
    return true;
}

bool list::show() {
    if (!area_ || area_->disposed()) return false;
    area_->set_visible(true);
    return true;
}

bool list::hide() {
    if (!area_ || area_->disposed()) return false;
    area_->set_visible(false);
    return true;
}

int list::get_item_index(const list_item* in_row) const {
    return in_row && std::ranges::find(pool_, in_row, &engine::ref<list_item>::get) != pool_.end() ? in_row->index()
                                                                                                   : -1;
}

list::move_result list::move(int in_distance) { return move_to(offset() + in_distance, layout_.line_length == 1); }

void list::set_offset(double in_offset) { move_to(in_offset, false); }

void list::scroll_to(int in_index) {
    const int line = in_index / layout_.line_length;
    set_offset(engine::round((area_length() - pitch()) / 2 - start() - pitch() * line));
}

list::move_result list::move_to(double in_offset, bool in_dispatch) {
    const double reached = std::clamp(in_offset, min_offset(), 0.0);
    is_vertical() ? holder_->set_y(reached) : holder_->set_x(reached);

    const int former_top = top_line_;
    while (top_line_ > 0 && reached > -(start() + pitch() * top_line_)) --top_line_;
    while (top_line_ + pool_lines_ < line_count() && reached < bound_after(top_line_ + pool_lines_)) ++top_line_;
    const int steps = top_line_ - former_top;
    if (steps != 0) attach_rows();

    for (int step = 1; in_dispatch && step <= std::abs(steps); ++step) {
        dispatch_event(steps > 0 ? EVENT_ADD_BTM_ITEM_AFTER_MOVE : EVENT_ADD_TOP_ITEM_AFTER_MOVE,
                       steps > 0 ? former_top + step : former_top - step, rows_held_);
    }
    if (reached == in_offset) return MOVE_RESULT_OK;
    return steps != 0 ? MOVE_RESULT_FAIL : MOVE_RESULT_FAIL_ALREADY_END;
}

void list::attach_rows() {
    const int pool_size = pool_lines_ * layout_.line_length;
    const int first = top_line_ * layout_.line_length;
    for (int index = first; index < std::min(count_, first + pool_size); ++index)
        attach(pool_[index % pool_size], index);
}

void list::attach(list_item* in_row, int in_index) {
    if (in_row->index_ == in_index) return;
    if (std::exchange(in_row->index_, -1) >= 0) in_row->reset();
    in_row->index_ = in_index;
    in_row->set_visible(in_index >= 0);
    if (in_index < 0) return;

    const int line = in_index / layout_.line_length;
    const int cell = in_index % layout_.line_length;
    in_row->set_position(layout_.start_x + (is_vertical() ? cell : line) * (layout_.item_width + layout_.gap_h),
                         layout_.start_y + (is_vertical() ? line : cell) * (layout_.item_height + layout_.gap_v));
    in_row->refresh();
}

list_item* list::get_item(int in_index) const {
    const auto shows_it = [in_index](const list_item* in_row) { return in_row->index() == in_index; };
    const auto found = std::find_if(pool_.begin(), pool_.end(), shows_it);
    return in_index < 0 || found == pool_.end() ? nullptr : found->get();
}

} // namespace packbound::ui::vexel::list
