/*
 * Keeps one child view at a time and swaps its kind to suit the number of bosses. The refresh
 * calls choose and fill the view, and later ratio changes go through the base type to whichever
 * view is current. Filling does not show the panel; that takes show.
 */
#include "game/stages/game/game_ui/boss_info/boss_info.h"

#include "game/stages/game/game_ui/boss_info/type/type.h"

namespace packbound::stages::game_ui {

namespace {

/// The panel's view of that kind: the one in use, or a new one in place of the old, which is disposed.
template <class View> View* use_view(boss_info& in_panel, engine::ref<type_abstract>& in_current) {
    if (auto* const present = dynamic_cast<View*>(in_current.get())) return present;
    in_current.dispose_and_reset();
    View* const made = in_panel.add_child(engine::make<View>());
    in_current = made;
    return made;
}

} // namespace

// Goes straight to the base, since the panel's own set_visible ignores true.
void boss_info::show() { engine::sprite::set_visible(true); }

bool boss_info::refresh(obj::unit::unit* in_unit) {
    if (!in_unit) return false;
    use_view<type_normal>(*this, current_type_)->refresh(in_unit);
    return true;
}

bool boss_info::refresh_using_vec(const std::vector<obj::unit::unit*>& in_units) {
    if (in_units.empty()) return false;
    if (in_units.size() == 1) return refresh(in_units.front());
    type_multi* const view = use_view<type_multi>(*this, current_type_);
    // The view may be left from an earlier list, so its old rows go first; a null boss gets no
    // row.
    view->reset();
    for (const obj::unit::unit* boss : in_units) view->push(boss);
    return true;
}

bool boss_info::remove_multi_item(int in_id) {
    auto* const view = dynamic_cast<type_multi*>(current_type_.get());
    return view && view->remove_item(in_id);
}

// The single view ignores the id, so there any id moves the bar.
bool boss_info::set_gauge_ratio(int in_id, double in_ratio) {
    return current_type_ && current_type_->set_gauge_ratio(in_id, in_ratio);
}

} // namespace packbound::stages::game_ui
