#pragma once

#include "engine/runtime/event.h"
#include "engine/vexel/image.h"
#include "game/logic/util/position.h"
#include "game/stages/world/object/gabriel.h"

#include <optional>

namespace packbound {
class decoration;
}

namespace packbound::stages {

/// The arch between two stages, with a torch burning on each side.
class gateway : public engine::sprite {
    engine::ref<engine::image> img_;
    engine::ref<decoration> deco_torch_left_;
    engine::ref<decoration> deco_torch_right_;

public:
    static constexpr const char* TORCH_ANI_LEFT = "left";
    static constexpr const char* TORCH_ANI_RIGHT = "right";

    /// Lights the torches and shows the arch; true.
    bool show();
    /// Puts the torches out and hides the arch; true.
    bool hide();
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

private:
    /// Its picture loads once it joins the screen.
    void init() override;
    void on_picture(const std::string& in_url, engine::texture* in_texture);
    /// A picture still on its way is dropped.
    void on_dispose() override;
};

/// The arch and its angel, which the field, the dungeon and the bridge place past their results.
class gateway_scene : public engine::sprite {
    engine::ref<stages::gateway> gateway_;
    engine::ref<stages::gabriel> gabriel_;
    bool is_loaded_gateway_ = false;
    bool is_loaded_gabriel_ = false;

public:
    /// Shows the arch with its torches; the angel stays as it is.
    void show();
    /// Hides the angel too.
    void hide();
    /// False without the angel.
    bool show_gabriel();
    bool hide_gabriel();
    /// Where its arch stands on the screen; none without one.
    std::optional<position> get_gateway_pos() const;
    /// Sent once, when both the arch and the angel are in.
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

private:
    void init() override;
    void on_dispose() override;
    void on_part_loaded(bool* io_flag);
};

} // namespace packbound::stages
