#pragma once

#include "engine/vexel/container.h"
#include "game/stages/game/game_ui/ui_sprite.h"

#include <array>

namespace engine {
class image;
class texture;
} // namespace engine

namespace packbound::stages {
namespace game::deco {
class door;
}
using game::deco::door;
} // namespace packbound::stages

namespace packbound::stages::world {

/// A frame of the "outgame" atlas, which is in while the hub shows.
engine::texture* outgame_texture(std::string_view in_name);

/// The village square: an upper picture and, for taller screens, a lower one, from the folder of the current
/// difficulty.
class bg : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_LOADED_BG{"event_loaded_bg"};

protected:
    /// Its owner starts it, once it listens.
    void made() override {}

public:
    /// Loads "bg" and then "bg2"; "event_loaded_bg" follows once both are placed.
    void init() override;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void on_dispose() override;

private:
    void on_picture(const std::string& in_url, engine::texture* in_picture);

    /// Taken from the end.
    std::vector<std::string> loading_vec_;
    std::vector<engine::ref<engine::image>> img_vec_;
};

/// The gatehouse and its door, drawn over whoever walks through.
class roof : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

protected:
    /// Its owner starts it, once it listens.
    void made() override {}

public:
    /// Makes the door, then loads the normal picture and the dark one; "event_loaded" follows, at once where one
    /// cannot be read.
    void init() override;
    // Both are false without a door.
    bool door_open();
    bool door_close();
    /// It lies above the hub's dark overlay, so it has a dimmed picture of its own. False without that picture.
    bool set_dark();
    bool set_normal();

protected:
    void on_dispose() override;

private:
    void on_normal(const std::string& in_url, engine::texture* in_picture);
    void on_dark(const std::string& in_url, engine::texture* in_picture);

    engine::ref<door> door_;
    engine::ref<engine::image> img_;
    engine::ref<engine::texture> normal_texture_;
    engine::ref<engine::texture> dark_texture_;
};

/// The glow about the gate while it leads to the infinite bridge.
class infinite_bridge_light : public ui_sprite {
public:
    /// Lit while the gate leads to the bridge; true.
    bool refresh();
    /// False when fully shown; a duration of 0 shows it whole at once, any other fades it in to its resting alpha.
    bool show(double in_duration) override;

protected:
    void init() override;
};

/// The game's name over the square, on the first arrival and in the intro.
class title : public ui_sprite {
protected:
    void init() override;
};

} // namespace packbound::stages::world
