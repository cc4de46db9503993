#include "game/ui/popups/level_up/part_abstract.h"

#include "game/ui/common/list_obj.h"

namespace packbound::ui::popups::level_up {

void part_abstract::show() {
    add_event();
    reset();
    set_visible(true);
    // A part is made before its popup places it: its list measures its touch box where it now stands.
    refresh_scroll_rects(this);
}

void part_abstract::hide() {
    remove_event();
    set_visible(false);
}

bool part_abstract::add_event() {
    if (!list_obj_ || did_add_event_) return false;
    did_add_event_ = true;
    list_obj_->add_event();
    return true;
}

bool part_abstract::remove_event() {
    if (!list_obj_ || !did_add_event_) return false;
    did_add_event_ = false;
    list_obj_->remove_event();
    return true;
}

void part_abstract::on_dispose() {
    remove_event();
    if (list_obj_) list_obj_->dispose();
    list_obj_.reset();
    atlas_.reset();
    sprite::on_dispose();
}

} // namespace packbound::ui::popups::level_up
