#pragma once

#include "engine/vexel/sprite.h"

namespace packbound {
class decoration;
}

namespace packbound::ui::popups {

/// The keeper of the cards, standing on the sprite's origin.
class noel : public engine::sprite {
public:
    /// An animation of the figure that nothing plays yet.
    static constexpr const char* ANI_MSG_NORMAL = "normal";

    noel();

    /// Starts the figure's first animation, unless it already plays, and shows it.
    void show();
    /// Stops the animation and hides the figure.
    void hide();
    /// Hooks for a word from the figure; it has none to say.
    bool show_msg() { return true; }
    bool hide_msg() { return true; }

private:
    /// Clears the decoration.
    void on_dispose() override;

    engine::ref<decoration> deco_;
};

} // namespace packbound::ui::popups
