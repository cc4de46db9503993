#pragma once

#include "engine/vexel/container.h"
#include "game/stages/game/game_ui/names.h"

namespace packbound::stages::game::game_ui {

/// A panel or a word that starts hidden and fades in and out.
class ui_sprite : public engine::sprite {
public:
    static constexpr double TWEEN_DURATION = 0.3;

    ui_sprite() { sprite::set_visible(false); }

    /// `show` or `hide` with the usual fade; `sprite::set_visible` switches the flag at once.
    virtual void set_visible(bool in_is_visible);
    /// False when it is fully shown already. A duration of 0 shows it at once, without `onCompleteShowTween`.
    virtual bool show(double in_duration);
    virtual bool show_using_delay(double in_duration, double in_delay);
    /// False when it is hidden already.
    virtual bool hide(double in_delay = 0, double in_duration = TWEEN_DURATION);

protected:
    /// Runs when a fade in has ended.
    virtual void onCompleteShowTween() {}
    /// A fade still running stops with it.
    void on_dispose() override;
};

} // namespace packbound::stages::game::game_ui
