/*
 * Fades a panel in and out through its alpha, while the visible flag decides whether a call does
 * anything. A show raises the flag at once and then the alpha; a hide lowers the flag only when
 * its fade is over. Each accepted call first kills the running tweens, so a show during a fade out
 * isn't undone by the pending vanish.
 */
#include "game/stages/game/game_ui/ui_sprite.h"

#include "engine/tween/tween.h"

namespace packbound::stages::game::game_ui {

void ui_sprite::set_visible(bool in_is_visible) {
    if (in_is_visible)
        show(TWEEN_DURATION);
    else
        hide();
}

bool ui_sprite::show(double in_duration) {
    // A panel in the middle of a fade is visible but below alpha 1, so it passes this test and
    // fades in again from 0.
    if (visible() && alpha() == 1) return false;
    engine::kill_tweens_of(this);
    sprite::set_visible(true);
    if (in_duration == 0) {
        set_alpha(1);
        return true;
    }
    set_alpha(0);
    engine::tween_to(this, in_duration).alpha(1).on_complete({this, &ui_sprite::onCompleteShowTween});
    return true;
}

bool ui_sprite::show_using_delay(double in_duration, double in_delay) {
    if (visible() && alpha() == 1) return false;
    engine::kill_tweens_of(this);
    sprite::set_visible(true);
    set_alpha(0);
    engine::tween_to(this, in_duration).alpha(1).delay(in_delay).on_complete({this, &ui_sprite::onCompleteShowTween});
    return true;
}

bool ui_sprite::hide(double in_delay, double in_duration) {
    if (!visible()) return false;
    engine::kill_tweens_of(this);
    const engine::callback<> vanish{this, [this] { sprite::set_visible(false); }};
    if (in_delay == 0 && in_duration == 0)
        vanish();
    else
        engine::tween_to(this, in_duration).alpha(0).delay(in_delay).on_complete(vanish);
    return true;
}

void ui_sprite::on_dispose() {
    engine::kill_tweens_of(this);
    sprite::on_dispose();
}

} // namespace packbound::stages::game::game_ui
