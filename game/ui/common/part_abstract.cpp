/*
 * Runs the showing, hiding and disposal of tab panels, and instantiates the list and pager
 * templates. A show turns events on and runs `reset` before the panel becomes visible; a hide
 * turns events off first. Disposal goes through virtual steps that the kinds of panel fill in.
 */
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/part_abstract_impl.h"

#include "game/ui/common/list_obj.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::common {

bool atlas_part::show() {
    add_event();
    reset();
    set_visible(true);
    return true;
}

bool atlas_part::hide() {
    remove_event();
    set_visible(false);
    return true;
}

// True only when the flag really changes, so showing a panel twice does not make `list_holder_of`
// call its list's `add_event` twice.
bool atlas_part::add_event() { return !std::exchange(event_flag(), true); }

bool atlas_part::remove_event() { return std::exchange(event_flag(), false); }

void atlas_part::on_dispose() {
    remove_event();
    clear_list();
    clear_arrows();
    // Asked once, so that `clear_did_reset` runs exactly one time, on one side of the atlas step
    // or the other.
    const bool set_up_first = forgets_set_up_first();
    if (set_up_first) clear_did_reset();
    if (drops_atlas_on_dispose()) atlas_.reset();
    if (!set_up_first) clear_did_reset();
    sprite::on_dispose();
}

template <class Lead> bool list_holder_of<Lead>::show() {
    atlas_part::show();
    // A part is made before its popup places it: its lists measure their touch boxes where it now stands.
    if (remeasures_on_show()) refresh_scroll_rects(this);
    return true;
}

template <class Lead> bool list_holder_of<Lead>::add_event() {
    if (!atlas_part::add_event()) return false;
    if (list_obj_) list_obj_->add_event();
    return true;
}

template <class Lead> bool list_holder_of<Lead>::remove_event() {
    if (!atlas_part::remove_event()) return false;
    if (list_obj_) list_obj_->remove_event();
    return true;
}

template <class Lead> void list_holder_of<Lead>::clear_list() { list_obj_ = ui_util::clear_sprite(list_obj_.get()); }

template class list_holder_of<no_lead_fields>;
template class list_holder_of<desc_lead_fields>;

bool part_abstract::reset() {
    // The base answers true only at the first show after making or disposal, so later shows keep
    // the list they have.
    if (!paged_part::reset()) return false;
    make_list();
    return true;
}

template class pager<atlas_part>;
template class pager<list_holder>;
template class paged_part<atlas_part>;
template class paged_part<list_holder>;

} // namespace packbound::ui::common
