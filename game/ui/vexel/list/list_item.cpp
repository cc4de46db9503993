#include "game/ui/vexel/list/list_item.h"

#include "game/sound/sound_manager.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

list_obj* list_item::owner() const { return list_ ? list_->owner() : nullptr; }

bool list_item::enable_click_list() const { return index_ >= 0 && owner() && owner()->enable_click_list(); }

bool list_item::is_strong_auto_move() const { return owner() && owner()->is_strong_auto_move(); }

engine::callback<> list_item::unless_dragged(engine::callback<> in_action) {
    return {this, [this, in_action] {
                if (enable_click_list()) in_action();
            }};
}

engine::callback<> list_item::clicks_unless_dragged(engine::callback<> in_action) {
    return unless_dragged({this, [in_action] {
                               play_click();
                               in_action();
                           }});
}

void list_item::on_click() { owner()->dispatch_event(list_obj::EVENT_ITEM_CLICK, index_); }

void list_item::set_click_area(engine::display_object* in_area) {
    click_area_ = in_area;
    has_click_area_ = true;
    if (in_area) in_area->set_touchable(true);
}

engine::display_object* list_item::hit_content(engine::point in_point) {
    if (engine::display_object* const child = sprite::hit_content(in_point)) return child;
    if (!list_) return nullptr;
    return engine::rect{0, 0, list_->layout().item_width, list_->layout().item_height}.contains(in_point) ? this
                                                                                                          : nullptr;
}

void list_item::on_touch(const engine::touch_event& in_touch) {
    const engine::display_object* const area = has_click_area_ ? click_area_.get() : this;
    if (!area || !ui_util::is_touch_end(in_touch, area) || !enable_click_list()) return;
    if (!dynamic_cast<const engine::button_base*>(in_touch.target())) on_click();
}

} // namespace packbound
