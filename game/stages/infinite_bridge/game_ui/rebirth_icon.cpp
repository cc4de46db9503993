/*
 * Shows, hides and fades a skeleton whose darkness is driven by a colour filter on the whole
 * sprite. Each change of state first stops the running fade, so that an old fade cannot go on to
 * darken or hide an icon that has just been shown.
 */
#include "game/stages/infinite_bridge/game_ui/rebirth_icon.h"

#include "engine/tween/tween.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {

namespace {

constexpr double FADE_SECONDS = 1;

} // namespace

// The skeleton and its filter are made when the icon first joins the screen.
void rebirth_icon::made() { kit::on_first_joining(this, {this, &rebirth_icon::init}); }

void rebirth_icon::init() {
    deco_ = deco_util::init_deco(this, "kinemo/infinite_bridge/infinite_bridge_rebirth_btn",
                                 "infinite_bridge_rebirth_btn", 0, 0, false, 1, 1, "", "",
                                 {this, [this](decoration*) { dispatch_event(EVENT_LOADED); }}, -1, false);
    bright(0);
}

void rebirth_icon::bright(double in_bright) {
    bright_ = in_bright;
    set_filter(engine::color_filter{.brightness = in_bright});
}

void rebirth_icon::set_touchable(bool in_touchable) {
    engine::sprite::set_touchable(in_touchable);
    // The skeleton is missing until init has run; an earlier call reaches the sprite alone.
    if (deco_) deco_->set_touchable(in_touchable);
}

void rebirth_icon::show() {
    engine::kill_tweens_of(this);
    if (deco_) deco_->show("normal");
    bright(0);
    set_alpha(1);
    set_visible(true);
}

void rebirth_icon::hide() {
    engine::kill_tweens_of(this);
    bright(0);
    if (deco_) deco_->hide();
    set_visible(false);
}

bool rebirth_icon::hide_ani() {
    engine::kill_tweens_of(this);
    bright(0);
    // Opacity and brightness run together, and hide at the end puts the brightness back to 0.
    engine::tween_to(this, FADE_SECONDS)
        .alpha(0)
        .value(0, -1, {this, [this](double in_bright) { bright(in_bright); }})
        .on_complete({this, &rebirth_icon::hide});
    return true;
}

bool rebirth_icon::reset() {
    // The opacity stays where the fade left it until show sets it to 1.
    engine::kill_tweens_of(this);
    bright(0);
    return true;
}

} // namespace packbound::stages::infinite_bridge
