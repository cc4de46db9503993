#include "game/ui/common/list_obj.h"

#include <utility>

#include "game/ui/util/vexel/util.h"

namespace packbound {

list_obj::list_obj(const engine::rect& in_box, const list_layout& in_layout,
                   ui::vexel::list::list::row_factory in_make_row) {
    set_position(in_box.x, in_box.y);
    engine::sprite* const area = ui_util::make_list_bg(this, 0, 0, in_box.width, in_box.height);
    namespace layouts = ui::vexel::list;
    const bool is_vertical = in_layout.axis == list_axis::vertical;
    if (in_layout.line_length > 1) {
        set_list(is_vertical
                     ? engine::ref<layouts::list>(engine::make<layouts::listvh>(this, area, in_layout, in_make_row))
                     : engine::ref<layouts::list>(engine::make<layouts::listhv>(this, area, in_layout, in_make_row)));
    } else {
        set_list(is_vertical
                     ? engine::ref<layouts::list>(engine::make<layouts::listv>(this, area, in_layout, in_make_row))
                     : engine::ref<layouts::list>(engine::make<layouts::listh>(this, area, in_layout, in_make_row)));
    }
    if (is_vertical) {
        set_scroll(engine::make<scrollv_decorator>(list_));
    } else {
        set_scroll(engine::make<scrollh_decorator>(list_));
    }
    listen();
}

bool list_obj::set_list(ui::vexel::list::list* in_list) {
    if (!in_list) return false;
    list_ = in_list;
    return true;
}

bool list_obj::set_scroll(scroll_decorator* in_scroll) {
    if (!in_scroll) return false;
    scroll_ = in_scroll;
    return true;
}

bool list_obj::refresh_scroll_rect() { return scroll_ && list_ && scroll_->set_rect(list_->area()); }

bool list_obj::add_event() {
    if (std::exchange(did_add_event_, true)) return false;
    scroll_->add_event();
    listen();
    return true;
}

bool list_obj::remove_event() {
    if (!std::exchange(did_add_event_, false)) return false;
    // Stopped so, a fast fling sends no end; the rows must not keep waiting for it.
    scroll_->remove_event();
    scroll_->remove_event_listener(scroll_decorator::EVENT_MOVING, this);
    scroll_->remove_event_listener(scroll_decorator::EVENT_STRONG_AUTO_MOVE, this);
    list_->remove_event_listener(ui::vexel::list::list::EVENT_ADD_TOP_ITEM_AFTER_MOVE, this);
    list_->remove_event_listener(ui::vexel::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE, this);
    is_strong_auto_move_ = false;
    return true;
}

void list_obj::listen() {
    scroll_->add_event_listener(scroll_decorator::EVENT_MOVING, this, [this] { dispatch_event(EVENT_SCROLL_MOVING); });
    // A screen that pages in more records hears the recycled lines here.
    for (const auto* const added : {&ui::vexel::list::list::EVENT_ADD_TOP_ITEM_AFTER_MOVE,
                                    &ui::vexel::list::list::EVENT_ADD_BTM_ITEM_AFTER_MOVE}) {
        list_->add_event_listener(*added, this,
                                  [this, added](int in_top, int in_size) { dispatch_event(*added, in_top, in_size); });
    }
    scroll_->add_event_listener(scroll_decorator::EVENT_STRONG_AUTO_MOVE, this,
                                [this](bool in_is_start, bool in_need_refresh) {
                                    is_strong_auto_move_ = in_is_start;
                                    if (in_need_refresh) refresh();
                                });
}

void list_obj::on_dispose() {
    remove_event();
    scroll_->clear();
    scroll_->dispose();
    list_->dispose();
    sprite::on_dispose();
}

void list_obj::show() {
    add_event();
    set_visible(true);
}

void list_obj::hide() {
    remove_event();
    set_visible(false);
}

void list_obj::select(int in_index) {
    selected_index_ = in_index >= 0 && in_index < list_->count() ? in_index : -1;
    refresh();
}

void list_obj::fill(int in_count, bool in_keep_offset) {
    const double offset = list_->offset();
    selected_index_ = -1;
    list_->fill(in_count);
    if (in_keep_offset) list_->set_offset(offset);
}

} // namespace packbound
