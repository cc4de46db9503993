#pragma once

#include "engine/runtime/event.h"
#include "engine/vexel/sprite.h"

namespace packbound {
class decoration;
}

namespace packbound::stages::infinite_bridge {

/// The skeleton that marks a rebirth: over the field during the keeper's duel, and on the result's rebirth button.
class rebirth_icon : public engine::sprite {
public:
    void show();
    void hide();
    /// Darkens and fades out over a second, then hides.
    bool hide_ani();
    /// Stops its fade, at full brightness.
    bool reset();
    /// 0 leaves the icon as drawn, -1 makes it black.
    double bright() const { return bright_; }
    void bright(double in_bright);
    void set_touchable(bool in_touchable) override;

    /// Sent on the icon once the skeleton has loaded, or has failed to.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

private:
    void made() override;
    void init() override;

    engine::ref<decoration> deco_;
    double bright_ = 0;
};

} // namespace packbound::stages::infinite_bridge
