#include "game/ui/common/tabbed_popup.h"

#include <algorithm>
#include <utility>

#include "game/logic/enums.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound {
namespace {

constexpr double PANEL_WIDTH = 736;
constexpr double FACE_TAB_GAP = 8;

} // namespace

double under_stat_bar::panel_height(double in_max_height) {
    return std::min(in_max_height, enums::HEIGHT() - 2 * ROOM_ABOVE);
}

engine::rect tabbed_popup::init_tabbed_panel(std::string_view in_title, double in_max_height,
                                             const std::vector<std::string>& in_labels, kit::tab_colors in_colors) {
    engine::rect room = init_panel(PANEL_WIDTH, under_stat_bar::panel_height(in_max_height), in_title);
    tab_ = kit::add_tabs(group_, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID), in_labels,
                         {this, &tabbed_popup::show_part}, {}, in_colors);
    return room;
}

engine::rect tabbed_popup::init_tabbed_panel(std::string_view in_title, double in_max_height, tab_list_abstract* in_bar,
                                             double in_bar_height) {
    engine::rect room = init_panel(PANEL_WIDTH, under_stat_bar::panel_height(in_max_height), in_title);
    const engine::rect bar = kit::take_top(room, in_bar_height, theme::GRID);
    init_tab_bar(in_bar, {bar.x, bar.y});
    return room;
}

void tabbed_popup::init_tab_bar(tab_list_abstract* in_bar, engine::point in_place, bool in_hears_now) {
    tab_ = group_->add_child(in_bar);
    tab_->set_position(in_place.x, in_place.y);
    if (in_hears_now) hear_tabs(true);
}

void tabbed_popup::hear_tabs(bool in_hears) {
    if (!tab_ || std::exchange(hears_tabs_, in_hears) == in_hears) return;
    if (in_hears) {
        tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &tabbed_popup::show_part);
    } else {
        tab_->remove_event_listener(tab_enum::EVENT_SELECT, this);
    }
}

engine::rect tabbed_popup::init_tabbed_panel(std::string_view in_title, double in_max_height,
                                             const std::vector<face_tab>& in_tabs, icon_tab::look in_look) {
    const auto [bar, height] = make_face_bar(in_tabs, in_look);
    return init_tabbed_panel(in_title, in_max_height, bar, height);
}

engine::rect tabbed_popup::init_tabbed_bg(std::string_view in_title, const std::vector<face_tab>& in_tabs,
                                          icon_tab::look in_look, engine::point in_bar_place, bool in_has_close,
                                          bool in_hears_now) {
    engine::rect room = init_panel(in_title, in_has_close);
    const auto [bar, height] = make_face_bar(in_tabs, in_look);
    init_tab_bar(bar, in_bar_place, in_hears_now);
    const double below = in_bar_place.y + height;
    room.height -= below - room.y;
    room.y = below;
    return room;
}

std::pair<tab_list_abstract*, double> tabbed_popup::make_face_bar(const std::vector<face_tab>& in_tabs,
                                                                  icon_tab::look in_look) {
    std::vector<face_tab_place> places;
    double x = 0;
    double height = 0;
    for (int at = 0; at < std::ssize(in_tabs); ++at) {
        const engine::texture* const face = atlas_ ? atlas_->get_texture(in_tabs[at].face) : nullptr;
        const engine::rect box{x, 0, face ? face->width() : kit::TAB_HEIGHT, face ? face->height() : kit::TAB_HEIGHT};
        height = std::max(height, box.height);
        in_look.face = in_tabs[at].face;
        places.push_back({at, box, in_tabs[at].caption, in_look});
        x += box.width + FACE_TAB_GAP;
    }
    // The bar makes its tabs as it is made, and keeps no maker after.
    tab_list_abstract* const bar = make_face_tab_list(std::move(places), [this](const face_tab_place& in_place) {
        return make_face_tab(in_place.type, in_place.box, in_place.caption, in_place.look);
    });
    return {bar, height};
}

void tabbed_popup::add_part(ui::common::part_base* in_part) { add_part(in_part, static_cast<int>(part_vec_.size())); }

// Into the panel and the list of parts, then its lists are made where it stands, and it waits out of sight.
void tabbed_popup::add_part(ui::common::part_base* in_part, int in_tab) {
    if (in_tab >= std::ssize(part_vec_)) part_vec_.resize(in_tab + 1);
    group_->add_child(in_part);
    part_vec_[in_tab] = in_part;
    if (auto* const listed = dynamic_cast<ui::common::list_maker*>(in_part)) listed->init_list();
    in_part->hide();
}

ui::common::part_base* tabbed_popup::join_part(ui::common::part_base* in_part) {
    // Into the panel first, so that its lists are made where they stand; out of sight until its tab is chosen.
    group_->add_child(in_part);
    if (auto* const listed = dynamic_cast<ui::common::list_maker*>(in_part)) listed->init_list();
    in_part->hide();
    return in_part;
}

bool tabbed_popup::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    const bool hears_first = hears_tabs_from_show() && hears_tabs_before_click_off();
    if (hears_first) hear_tabs(true);
    remove_click_event();
    if (hears_tabs_from_show() && !hears_first) hear_tabs(true);
    // A screen that opens silently has a bar whose reset only marks its tab, and shows that tab's part itself.
    tab_->reset(first_tab());
    if (opens_silently()) show_part(first_tab());
    if (!shows_stat()) return true;
    popup_manager& popups = popup_manager::getInstance();
    // A bar that the screen below already shows stays with that screen.
    if (!popups.is_show(popup_enums::POPUP_STAT)) brought_stat_ = true;
    popups.show(popup_enums::POPUP_STAT);
    return true;
}

bool tabbed_popup::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    if (std::exchange(brought_stat_, false)) popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void tabbed_popup::on_dispose() {
    hear_tabs(false);
    dispose_close();
    dispose_parts();
    dispose_tab();
    panel_popup::on_dispose();
}

void tabbed_popup::dispose_close() { btn_close_ = kit::clear(btn_close_); }

void tabbed_popup::dispose_parts() {
    for (const engine::ref<ui::common::part_base>& part : part_vec_)
        if (part) part->dispose();
    part_vec_.clear();
    select_part_.reset();
}

void tabbed_popup::dispose_tab() {
    if (tab_) tab_->dispose();
    tab_.reset();
}

void tabbed_popup::show_part(int in_tab) {
    // The tabs are heard while the screen shows; once it is on its way out a tab changes nothing.
    if (tween_state() == tween_enum::STATE_PLAYING_HIDE && !hears_tabs_while_hiding()) return;
    choose_part(in_tab);
}

void tabbed_popup::choose_part(int in_tab) {
    if (in_tab < 0 || in_tab >= std::ssize(part_vec_) || !part_vec_[in_tab] || select_part_ == part_vec_[in_tab])
        return;
    if (select_part_) select_part_->hide();
    part_vec_[in_tab]->show();
    select_part_ = part_vec_[in_tab];
}

} // namespace packbound
