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

/// A piece of the hub that is made of two pictures, from the folder of the current difficulty.
class map_piece : public engine::sprite {
public:
    void load();
    bool is_loaded() const { return is_loaded_; }

protected:
    map_piece(const char* in_first, const char* in_second) : names_{in_first, in_second} {}
    virtual void place_pictures() = 0;
    /// Whether a picture that cannot be read leaves the piece bare, rather than out of the layout.
    virtual bool is_whole_or_nothing() const { return false; }
    /// Both pictures have been answered for; one that cannot be read is left out.
    virtual void dispatch_loaded() = 0;
    void on_dispose() override;

    std::array<engine::ref<engine::texture>, 2> pictures_;

private:
    void load_picture(std::size_t in_index);
    void on_picture(const std::string& in_url, engine::texture* in_picture);

    std::array<const char*, 2> names_;
    /// The picture in flight.
    std::size_t loading_index_ = 0;
    bool is_loaded_ = false;
};

/// The village square: an upper picture and, for taller screens, a lower one.
class bg : public map_piece {
public:
    static constexpr engine::event<> EVENT_LOADED_BG{"event_loaded_bg"};

    bg() : map_piece("bg.jpg", "bg2.jpg") {}

    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void place_pictures() override;
    void dispatch_loaded() override { dispatch_event(EVENT_LOADED_BG); }
};

/// The gatehouse and its door, drawn over whoever walks through.
class roof : public map_piece {
public:
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    roof() : map_piece("roof.png", "roof_dark.png") {}

    // Both are false without a door.
    bool door_open();
    bool door_close();
    /// It lies above the hub's dark overlay, so it has a dimmed picture of its own. False without that picture.
    bool set_dark();
    bool set_normal();

protected:
    void init() override;
    /// The roof picture, over the door.
    void place_pictures() override;
    bool is_whole_or_nothing() const override { return true; }
    void dispatch_loaded() override { dispatch_event(EVENT_LOADED); }

private:
    bool set_picture(bool in_is_dark);

    engine::ref<door> door_;
    engine::ref<engine::image> img_;
};

/// The glow about the gate while it leads to the infinite bridge.
class infinite_bridge_light : public ui_sprite {
public:
    /// Lit, it rests at this alpha.
    static constexpr double ALPHA = 0.7;

    /// Lit while the gate leads to the bridge; true.
    bool refresh();
    /// False when fully shown; a duration of 0 shows it whole at once, any other fades it in to its resting alpha.
    bool show(double in_duration = TWEEN_DURATION) override;

protected:
    void init() override;
};

/// The game's name over the square, on the first arrival and in the intro.
class title : public ui_sprite {
protected:
    void init() override;
};

} // namespace packbound::stages::world
