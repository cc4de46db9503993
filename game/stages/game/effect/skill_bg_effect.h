#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/game/game_event_data.h"

namespace packbound::stages {

/// What skills draw on the ground, beneath the fighters: magic circles, and a flash of colour over the whole field.
/// A mode keeps one in its bottom decoration layer.
class skill_bg_effect : public engine::sprite {
public:
    void make(const skill_bg_effect_request& in_request);
    /// A new flash replaces a running one.
    void alpha_ani(const skill_bg_flash_request& in_request);

protected:
    void init() override;

private:
    engine::ref<engine::image> img_alpha_ani_;
};

} // namespace packbound::stages
