/*
 * Links the layers drawn in a list's rows to the sprite that owns the list and its scrolling. A
 * touch on a row passes the row's hit test and click checks, then goes out as an event of the
 * owning view. The owner sends on the list's and the scrolling's events, and keeps the fling flag
 * that rows read back through it. Filling records where the content stood, resets selection and
 * count, and only then rebuilds the list.
 */
#include "game/ui/common/list_obj.h"

#include <utility>

#include "game/sound/sound_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

// The layer of a row.

int row_layer::index() const {
    // The row is held weakly, so it may be gone; a row without a pool sprite is out of view and
    // also gives -1.
    const ui::vexel::list::list_item* const row = item_.get();
    if (!row || !row->sprite() || !row->owner_) return -1;
    return row->owner_->get_item_index(row);
}

list_view_base* row_layer::owner() const {
    const ui::vexel::list::list_item* const row = item_.get();
    return row && row->owner_ ? dynamic_cast<list_view_base*>(row->owner_->owner()) : nullptr;
}

const engine::texture_atlas* row_layer::atlas() const {
    const ui::vexel::list::list_item* const row = item_.get();
    return row ? row->atlas_.get() : nullptr;
}

// `index()` goes first: a result of 0 or more proves that `item_` is set before it is
// dereferenced.
bool row_layer::enable_click_list() const { return index() >= 0 && item_->enable_click_list(); }

bool row_layer::is_strong_auto_move() const { return owner() && owner()->is_strong_auto_move(); }

engine::callback<> row_layer::unless_dragged(engine::callback<> in_action) {
    // The drag check runs when the callback fires, not when the action is wrapped.
    return {this, [this, in_action] {
                if (enable_click_list()) in_action();
            }};
}

engine::callback<> row_layer::clicks_unless_dragged(engine::callback<> in_action) {
    return unless_dragged({this, [in_action] {
                               play_click();
                               in_action();
                           }});
}

// Needs an owner that is a `list_view_base`. `on_touch` calls it only after `enable_click_list`,
// so the index is not -1 there.
void row_layer::on_click() { owner()->dispatch_event(list_view_base::EVENT_ITEM_CLICK, index()); }

void row_layer::set_click_area(engine::display_object* in_area) {
    click_area_ = in_area;
    // Kept apart from the weak pointer: once an area was set, a null or freed one blocks clicks
    // instead of giving them back to the whole cell.
    has_click_area_ = true;
    if (in_area) in_area->set_touchable(true);
}

engine::display_object* row_layer::hit_content(engine::point in_point) {
    // Children win; a point on bare cell space then hits the layer itself, so gaps between the
    // pictures still take touches.
    if (engine::display_object* const child = sprite::hit_content(in_point)) return child;
    const ui::vexel::list::list_item* const row = item_.get();
    if (!row) return nullptr;
    return engine::rect{0, 0, row->width(), row->height()}.contains(in_point) ? this : nullptr;
}

void row_layer::on_touch(const engine::touch_event& in_touch) {
    const engine::display_object* const area = has_click_area_ ? click_area_.get() : this;
    if (!area || !ui_util::is_touch_end(in_touch, area) || !enable_click_list()) return;
    // A touch that lands on a button is left to that button's own callback, so one press does not
    // also count as a row click.
    if (!dynamic_cast<const engine::button_base*>(in_touch.target())) on_click();
}

// The list's place on the screen.

list_view_base::list_view_base(const engine::rect& in_box) {
    set_position(in_box.x, in_box.y);
    area_ = ui_util::make_list_bg(this, 0, 0, in_box.width, in_box.height);
}

bool list_obj::set_list(ui::vexel::list::list* in_list) {
    if (!in_list) return false;
    list_ = in_list;
    return true;
}

bool list_obj::set_scroll(ui::vexel::decorator::scroll_decorator* in_scroll) {
    if (!in_scroll) return false;
    scroll_ = in_scroll;
    return true;
}

bool list_obj::make_list(const engine::texture_atlas* in_atlas, const std::any& in_data) {
    return list_ && list_->make(in_atlas, in_data);
}

bool list_obj::refresh_scroll_rect() { return scroll_ && list_ && scroll_->set_rect(list_->sprite()); }

bool list_obj::add_event() {
    if (!scroll_ || !list_ || did_add_event_) return false;
    did_add_event_ = true;
    scroll_->add_event();
    scroll_->add_event_listener(ui::vexel::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE, this,
                                [this](bool in_is_start, bool in_need_refresh) {
                                    // Set before the redraw, so that rows asking
                                    // `is_strong_auto_move` while they refresh get the new state.
                                    is_strong_auto_move_ = in_is_start;
                                    if (in_need_refresh) list_->refresh();
                                });
    scroll_->add_event_listener(ui::vexel::decorator::scroll_decorator::EVENT_MOVING, this,
                                [this] { dispatch_event(EVENT_SCROLL_MOVING); });
    // A screen that pages in more records hears the recycled lines here.
    for (const auto* const added : {&ui::vexel::list::list::EVENT_ADD_TOP_ITEM_AFTER_MOVE,
                                    &ui::vexel::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE}) {
        list_->add_event_listener(*added, this,
                                  [this, added](int in_top, int in_size) { dispatch_event(*added, in_top, in_size); });
    }
    return true;
}

bool list_obj::remove_event() {
    // The flag pairs this with `add_event`, so a second call, or one before any `add_event`,
    // removes nothing.
    if (!scroll_ || !list_ || !did_add_event_) return false;
    did_add_event_ = false;
    scroll_->remove_event();
    scroll_->remove_event_listener(ui::vexel::decorator::scroll_decorator::EVENT_STRONG_AUTO_MOVE, this);
    scroll_->remove_event_listener(ui::vexel::decorator::scroll_decorator::EVENT_MOVING, this);
    list_->remove_event_listener(ui::vexel::list::list::EVENT_ADD_TOP_ITEM_AFTER_MOVE, this);
    list_->remove_event_listener(ui::vexel::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE, this);
    // Stopped so, a fast fling sends no end: rows recycled after the next show would never be drawn.
    is_strong_auto_move_ = false;
    return true;
}

void list_obj::on_dispose() {
    // Comes first, while the list and scrolling are still there to have their listeners removed.
    remove_event();
    clear_list();
    if (scroll_) scroll_->clear();
    is_strong_auto_move_ = false;
    // Both are the list_obj's own, let go of with the rest of it.
    if (scroll_) scroll_->dispose();
    if (list_) list_->dispose();
    sprite::on_dispose();
}

void list_obj::clear_list() {
    if (list_) list_->clear();
}

void refresh_scroll_rects(engine::display_object* in_part) {
    if (!in_part) return;
    if (auto* const view = dynamic_cast<list_obj*>(in_part)) view->refresh_scroll_rect();
    // Goes on into a list's own children too, so lists nested inside rows or panels are also
    // measured.
    if (engine::container* const holder = in_part->as_container())
        for (const auto& child : holder->children()) refresh_scroll_rects(child.get());
}

void list_obj::show() {
    // Its answer is ignored, since showing twice is harmless; this also starts the scrolling of a
    // list laid out with `starts_scrolling` false.
    add_event();
    set_visible(true);
}

void list_obj::hide() {
    remove_event();
    set_visible(false);
}

void list_view_base::select(int in_index) {
    // Marked before the redraw, because rows compare their index with the selection as they draw.
    mark_selected(in_index);
    refresh();
}

void list_view_base::mark_selected(int in_index) {
    // With 5 records, 4 is kept, while 5 and -3 both become -1.
    selected_index_ = in_index >= 0 && in_index < count_ ? in_index : -1;
}

std::vector<row_layer*> list_view_base::shown_rows() const {
    std::vector<row_layer*> shown;
    // Walks all records rather than the pool, so the cost grows with the record count.
    for (int index = 0; index < count_; ++index) {
        if (row_layer* const row = shown_row(index)) shown.push_back(row);
    }
    return shown;
}

void list_view_base::fill(const std::any& in_records, int in_count, bool in_keep_offset,
                          const engine::texture_atlas* in_atlas) {
    // Read before `make_list`, which resets the list.
    const double was_at = offset();
    selected_index_ = -1;
    // Must precede `make_list`: gathered and fed fills pass 0 here and set the real count from
    // inside it. With 12 gathered records it goes from 0 to 12; assigned afterwards, it would end
    // at 0.
    count_ = in_count;
    make_list(in_atlas, in_records);
    if (in_keep_offset) set_offset(was_at);
}

} // namespace packbound
