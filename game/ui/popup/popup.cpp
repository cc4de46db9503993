/*
 * Runs a popup from backdrop to fade-out. A clip must be given through set_mc_rect before show
 * succeeds; show then blocks the game's touches and listens on the display root, where a touch
 * that ends outside the content leads to hide. hide stops listening first, then onHide, at once or
 * after the fade, makes the popup invisible and can free the game again.
 */
#include "game/ui/popup/popup.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/ui/util/util.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>

namespace packbound::ui::popup {
namespace {

constexpr double FADE_DURATION = 0.5;
constexpr double BACKDROP_ALPHA = 0.3;
constexpr double BACKDROP_OVERHANG = 1.2;
constexpr engine::point BUTTON_OVERHANG{38, 29};

// This sets a flag and keeps no count, so a popup that closes over another must skip the change to
// keep the game blocked.
void allow_game_touch(bool in_allowed) { game_manager::getInstance().vexel_root()->set_touchable(in_allowed); }

// The root of the display a popup stands on hears every click, wherever it lands.
engine::display_object* display_root(engine::display_object* in_popup) {
    // Looked up anew by show and hide, so the popup must stay in the same tree between them for
    // its listener to be removed.
    engine::display_object* root = in_popup;
    while (root->parent()) root = root->parent();
    return root;
}

} // namespace

popup::popup(bool in_need_bg, bool in_use_tween, bool in_is_add_showing_count)
    : is_add_showing_count_(in_is_add_showing_count) {
    if (in_need_bg)
        bg_ = kit::init_rect(this, {0, 0, enums::WIDTH(), enums::HEIGHT() * BACKDROP_OVERHANG}, theme::BLACK,
                             BACKDROP_ALPHA, true);
    if (in_use_tween) fade_ = engine::make<tween_alpha>(this, FADE_DURATION);
    kit::on_first_joining(this, {this, &popup::init});
}

bool popup::show(engine::object*) {
    if (!clip_) return false;
    set_visible(true);
    did_click_ = false;
    allow_game_touch(false);
    if (fade_) fade_->start_show();
    display_root(this)->add_event_listener(engine::TOUCH, this, &popup::on_touch);
    return true;
}

void popup::on_touch(const engine::touch_event& in_touch) {
    if (in_touch.phase != engine::touch_phase::ended || in_touch.cancelled || !clip_) return;
    const position finger = kit::touch_pos(in_touch);
    const engine::rect content{clip_->x(), clip_->y(), size_.x, size_.y};
    if (!content.contains({finger.x(), finger.y()})) hide();
}

bool popup::hide(bool in_use_tween, bool in_need_change_touch_state) {
    // Refusing during the fade-out keeps onHide from being booked twice.
    if (!visible() || (fade_ && fade_->state() == tween_enum::STATE_PLAYING_HIDE)) return false;
    display_root(this)->remove_event_listener(engine::TOUCH, this, &popup::on_touch);
    if (in_use_tween && fade_)
        fade_->start_hide({this, [this, in_need_change_touch_state] { onHide(in_need_change_touch_state); }});
    else
        onHide(in_need_change_touch_state);
    return true;
}

void popup::onHide(bool in_need_change_touch_state) {
    set_visible(false);
    if (in_need_change_touch_state) allow_game_touch(true);
}

bool popup::set_mc_rect(engine::display_object* in_clip, bool in_use_btn, double in_offset_x, double in_offset_y) {
    if (!in_clip) return false;
    clip_ = in_clip;
    const engine::point overhang = in_use_btn ? BUTTON_OVERHANG : engine::point{};
    // With the button and no offsets, a 338 by 229 clip counts as 300 by 200, both for centring
    // and for outside touches.
    size_ = {in_clip->width() + in_offset_x - overhang.x, in_clip->height() + in_offset_y - overhang.y};
    return true;
}

// The clip is placed in the popup's own scaled units: width 800, scale 2 and size 301 give 49.5,
// cut to 49.
void popup::refresh_pos() {
    if (clip_)
        clip_->set_position(std::trunc((enums::WIDTH() / scale_x() - size_.x) * 0.5),
                            std::trunc((enums::HEIGHT() / scale_y() - size_.y) * 0.5));
}

bool popup::clear() {
    bg_ = util::util::clear_bitmap(bg_.get(), {}, true);
    if (clip_) clip_->remove_from_parent();
    // From here show fails and touches are ignored until set_mc_rect gives a new clip.
    clip_ = nullptr;
    return true;
}

} // namespace packbound::ui::popup
