/*
 * Builds a panel with a row of tabs and switches between the parts behind them. The init functions
 * make the panel, place the bar and answer the room left under it; parts are then joined to the
 * panel, hidden. A chosen tab travels from the bar to `show_part`, which drops it while the screen
 * is closing, and on to `choose_part`, which swaps the visible part. Showing the screen needs the
 * bar in place, since it resets the bar to the first tab, and disposal takes the listener, parts
 * and bar away before the panel itself.
 */
#pragma once

// The tabbed screen's steps, for the screens that hold their fields in an order of their own.

#include <algorithm>
#include <utility>

#include "game/logic/enums.h"
#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {
namespace tabbed_popup_detail {

inline constexpr double PANEL_WIDTH = 736;
inline constexpr double FACE_TAB_GAP = 8;

} // namespace tabbed_popup_detail

template <class Fields>
engine::rect tabbed_popup_of<Fields>::init_tabbed_panel(std::string_view in_title, double in_max_height,
                                                        const std::vector<std::string>& in_labels,
                                                        kit::tab_colors in_colors) {
    // The height asked for goes through `under_stat_bar::panel_height` first, so the room answered
    // can differ from what `in_max_height` suggests. `take_top` then shortens `room` in place, and
    // what is returned starts below the tabs and their gap.
    engine::rect room =
        init_panel(tabbed_popup_detail::PANEL_WIDTH, under_stat_bar::panel_height(in_max_height), in_title);
    this->tab_ = kit::add_tabs(group_, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID), in_labels,
                               {this, &tabbed_popup_of<Fields>::show_part}, {}, in_colors);
    return room;
}

template <class Fields>
engine::rect tabbed_popup_of<Fields>::init_tabbed_panel(std::string_view in_title, double in_max_height,
                                                        tab_list_abstract* in_bar, double in_bar_height) {
    engine::rect room =
        init_panel(tabbed_popup_detail::PANEL_WIDTH, under_stat_bar::panel_height(in_max_height), in_title);
    // `in_bar_height` only reserves the strip; the bar is placed at its corner and not resized, so
    // a taller bar would reach into the returned room.
    const engine::rect bar = kit::take_top(room, in_bar_height, theme::GRID);
    init_tab_bar(in_bar, {bar.x, bar.y});
    return room;
}

template <class Fields>
void tabbed_popup_of<Fields>::init_tab_bar(tab_list_abstract* in_bar, engine::point in_place, bool in_hears_now) {
    this->tab_ = group_->add_child(in_bar);
    this->tab_->set_position(in_place.x, in_place.y);
    // Passing false leaves the bar silent until something calls `hear_tabs(true)`, which `show`
    // does when `hears_tabs_from_show()` holds.
    if (in_hears_now) hear_tabs(true);
}

template <class Fields> void tabbed_popup_of<Fields>::hear_tabs(bool in_hears) {
    // The bar holds one listener of the screen's, however often it is turned on.
    if (!this->tab_) return;
    if (in_hears) {
        this->tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &tabbed_popup_of<Fields>::show_part);
    } else {
        this->tab_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    }
}

template <class Fields>
engine::rect tabbed_popup_of<Fields>::init_tabbed_panel(std::string_view in_title, double in_max_height,
                                                        const std::vector<face_tab>& in_tabs, icon_tab::look in_look) {
    const auto [bar, height] = make_face_bar(in_tabs, in_look);
    return init_tabbed_panel(in_title, in_max_height, bar, height);
}

template <class Fields>
engine::rect tabbed_popup_of<Fields>::init_tabbed_bg(std::string_view in_title, const std::vector<face_tab>& in_tabs,
                                                     icon_tab::look in_look, engine::point in_bar_place,
                                                     bool in_has_close, bool in_hears_now) {
    engine::rect room = init_panel(in_title, in_has_close);
    const auto [bar, height] = make_face_bar(in_tabs, in_look);
    init_tab_bar(bar, in_bar_place, in_hears_now);
    const double below = in_bar_place.y + height;
    // The height must shrink before `y` moves, because the difference is measured from the old
    // top. With a room at y 100 and 500 high, and a bar at y 110 and 64 high, `below` is 174, the
    // height becomes 426, and the bottom edge stays at 600.
    room.height -= below - room.y;
    room.y = below;
    return room;
}

template <class Fields>
std::pair<tab_list_abstract*, double> tabbed_popup_of<Fields>::make_face_bar(const std::vector<face_tab>& in_tabs,
                                                                             icon_tab::look in_look) {
    std::vector<face_tab_place> places;
    double x = 0;
    double height = 0;
    for (int at = 0; at < std::ssize(in_tabs); ++at) {
        // A missing atlas or picture gives a square of `kit::TAB_HEIGHT`, so the tab still takes
        // up a place in the row.
        const engine::texture* const face = atlas_ ? atlas_->get_texture(in_tabs[at].face) : nullptr;
        const engine::rect box{x, 0, face ? face->width() : kit::TAB_HEIGHT, face ? face->height() : kit::TAB_HEIGHT};
        height = std::max(height, box.height);
        in_look.face = in_tabs[at].face;
        // The index in `in_tabs` becomes the tab's type, so the order of that list decides the tab
        // numbers. Faces 100 and 120 wide start at x 0 and 108, and a third would start at 236.
        places.push_back({at, box, in_tabs[at].caption, in_look});
        x += box.width + tabbed_popup_detail::FACE_TAB_GAP;
    }
    // The bar makes its tabs as it is made, and keeps no maker after.
    tab_list_abstract* const bar = make_face_tab_list(std::move(places), [this](const face_tab_place& in_place) {
        return make_face_tab(in_place.type, in_place.box, in_place.caption, in_place.look);
    });
    return {bar, height};
}

template <class Fields>
void tabbed_popup_of<Fields>::add_part(ui::common::part_base* in_part) requires holds_tab_parts<Fields> {
    // Appends after the highest slot and does not fill gaps: with parts at tabs 0 and 3 the list
    // is 4 long, so the next part gets tab 4.
    add_part(in_part, static_cast<int>(this->part_vec_.size()));
}

// Into the panel and the list of parts, then its lists are made where it stands, and it waits out of sight.
template <class Fields>
void tabbed_popup_of<Fields>::add_part(ui::common::part_base* in_part, int in_tab) requires holds_tab_parts<Fields> {
    // Slots skipped by the resize stay null. `choose_part` ignores such a tab and `dispose_parts`
    // steps over it.
    if (in_tab >= std::ssize(this->part_vec_)) this->part_vec_.resize(in_tab + 1);
    group_->add_child(in_part);
    this->part_vec_[in_tab] = in_part;
    if (auto* const listed = dynamic_cast<ui::common::list_maker*>(in_part)) listed->init_list();
    in_part->hide();
}

// Unlike `add_part`, this does not record the part in the list, so `choose_part` and
// `dispose_parts` here never reach it; the caller keeps the returned pointer and does both itself.
template <class Fields> ui::common::part_base* tabbed_popup_of<Fields>::join_part(ui::common::part_base* in_part) {
    // Into the panel first, so that its lists are made where they stand; out of sight until its tab is chosen.
    group_->add_child(in_part);
    if (auto* const listed = dynamic_cast<ui::common::list_maker*>(in_part)) listed->init_list();
    in_part->hide();
    return in_part;
}

template <class Fields> bool tabbed_popup_of<Fields>::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    // The screen chooses whether its tabs are connected before or after `remove_click_event`, but
    // either way before the reset below, so a bar that announces its reset reaches `show_part`.
    const bool hears_first = hears_tabs_from_show() && hears_tabs_before_click_off();
    if (hears_first) hear_tabs(true);
    remove_click_event();
    if (hears_tabs_from_show() && !hears_first) hear_tabs(true);
    // A screen that opens silently has a bar whose reset only marks its tab, and shows that tab's part itself.
    this->tab_->reset(first_tab());
    if (opens_silently()) show_part(first_tab());
    if constexpr (brings_stat_bar<Fields>) {
        if (!shows_stat()) return true;
        popup_manager& popups = popup_manager::getInstance();
        // A bar that the screen below already shows stays with that screen.
        if (!popups.is_show(popup_enums::POPUP_STAT)) this->brought_stat_ = true;
        // Called even when the bar is already up; only `brought_stat_` tells the two cases apart,
        // and it has to be settled before this call changes the answer of `is_show`.
        popups.show(popup_enums::POPUP_STAT);
    }
    return true;
}

template <class Fields> bool tabbed_popup_of<Fields>::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    if constexpr (brings_stat_bar<Fields>) {
        // The exchange clears the flag as it reads it, so the stat bar is hidden once for each
        // time this screen brought it, and not at all if the hide above was refused.
        if (std::exchange(this->brought_stat_, false)) popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    }
    return true;
}

template <class Fields> void tabbed_popup_of<Fields>::on_dispose() {
    // Comes before `dispose_tab`, because `hear_tabs` does nothing once `tab_` is empty.
    hear_tabs(false);
    dispose_close();
    if constexpr (holds_tab_parts<Fields>) dispose_parts();
    dispose_tab();
    panel_popup::on_dispose();
}

template <class Fields> void tabbed_popup_of<Fields>::dispose_close() {
    this->btn_close_ = kit::clear(this->btn_close_);
}

template <class Fields> void tabbed_popup_of<Fields>::dispose_parts() requires holds_tab_parts<Fields> {
    for (const engine::ref<ui::common::part_base>& part : this->part_vec_)
        if (part) part->dispose();
    // With the list empty, `choose_part` turns down every tab number, so a late selection finds no
    // disposed part.
    this->part_vec_.clear();
    this->select_part_.reset();
}

template <class Fields> void tabbed_popup_of<Fields>::dispose_tab() {
    if (this->tab_) this->tab_->dispose();
    this->tab_.reset();
}

template <class Fields> void tabbed_popup_of<Fields>::show_part(int in_tab) {
    // The tabs are heard while the screen shows; once it is on its way out a tab changes nothing.
    if (tween_state() == tween_enum::STATE_PLAYING_HIDE && !hears_tabs_while_hiding()) return;
    choose_part(in_tab);
}

template <class Fields> void tabbed_popup_of<Fields>::choose_part([[maybe_unused]] int in_tab) {
    if constexpr (holds_tab_parts<Fields>) {
        // A tab without a part leaves the present part in view, and choosing the present tab again
        // does not call its `show` a second time.
        if (in_tab < 0 || in_tab >= std::ssize(this->part_vec_) || !this->part_vec_[in_tab] ||
            this->select_part_ == this->part_vec_[in_tab])
            return;
        if (this->select_part_) this->select_part_->hide();
        this->part_vec_[in_tab]->show();
        this->select_part_ = this->part_vec_[in_tab];
    }
}

} // namespace packbound
