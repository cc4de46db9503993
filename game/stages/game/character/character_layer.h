#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/game/game_event_data.h"

namespace packbound::stages {

/// Holds the fighters in depth order, over a black veil that dims the field while a skill is cast or aimed.
/// It needs no battle around it.
class character_layer : public engine::sprite {
public:
    /// A unit lower on the screen covers one higher up.
    bool sort();
    /// Takes the veil away at once and forgets all requests for it; false without the veil.
    bool reset();

protected:
    void init() override;
    void on_dispose() override;

private:
    engine::ref<engine::image> img_dark_;
    /// Requests overlap, so the veil stays until the last of them has ended.
    int show_dark_call_count_ = 0;
    /// The three game-wide requests are heard.
    bool did_add_event_ = false;

public:
    /// How dark the shown veil is.
    static constexpr double DARK_IMG_MAX_ALPHA = 0.7;
};

} // namespace packbound::stages
