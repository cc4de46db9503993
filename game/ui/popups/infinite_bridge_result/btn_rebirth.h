#pragma once

#include "engine/runtime/callback.h"
#include "engine/runtime/event.h"
#include "engine/vexel/sprite.h"

namespace packbound::stages::infinite_bridge {
class rebirth_icon;
}
namespace engine {
class text_field;
}

namespace packbound {

/// The way into a rebirth from the bridge's lobby and result: the turning rebirth sign with its name beneath, centred
/// on its origin. Its owners hide it as they add it, and show it once the rebirth is offered.
class btn_rebirth : public engine::sprite {
public:
    /// Once the icon has loaded, or has failed to.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    explicit btn_rebirth(engine::callback<> in_on_touch) : on_touch_(std::move(in_on_touch)) {}

    void show();
    void hide();

private:
    void init() override;
    void build();

    engine::ref<stages::infinite_bridge::rebirth_icon> icon_;
    engine::ref<engine::text_field> caption_;
    engine::callback<> on_touch_;
};

} // namespace packbound
