#pragma once

#include "engine/vexel/container.h"
#include "game/ui/common/ui_sprite.h"

#include <array>

namespace engine {
class image;
class texture;
} // namespace engine

namespace packbound {
class decoration;
}

namespace packbound::stages {
class door;
}

namespace packbound::stages::world {

/// A frame of the "outgame" atlas, which is in while the hub shows.
engine::texture* outgame_texture(std::string_view in_name);

/// A piece of the hub that is made of two pictures, from the folder of the current difficulty.
class map_piece : public engine::sprite {
public:
    /// Both pictures have been answered for; one that cannot be read is left out.
    static constexpr engine::event<> EVENT_LOADED{"event_loaded"};

    /// Also for a change of difficulty: the old pictures stay until the new ones are in.
    void load();
    bool is_loaded() const { return is_loaded_; }

protected:
    map_piece(const char* in_first, const char* in_second) : names_{in_first, in_second} {}
    virtual void place_pictures() = 0;
    void on_dispose() override;

    std::array<engine::ref<engine::texture>, 2> pictures_;

private:
    void load_picture(std::size_t in_index);

    std::array<const char*, 2> names_;
    bool is_loaded_ = false;
};

/// The village square: an upper picture and, for taller screens, a lower one.
class bg : public map_piece {
public:
    bg() : map_piece("bg.jpg", "bg2.jpg") {}

protected:
    void place_pictures() override;
};

/// The gatehouse and its door, drawn over whoever walks through.
class roof : public map_piece {
public:
    roof() : map_piece("roof.png", "roof_dark.png") {}

    void door_open();
    void door_close();
    /// It lies above the hub's dark overlay, so it has a dimmed picture of its own.
    void set_dark(bool in_is_dark);

protected:
    void init() override;
    void place_pictures() override { set_dark(is_dark_); }

private:
    engine::ref<door> door_;
    engine::ref<engine::image> img_;
    bool is_dark_ = false;
};

/// The glow about the gate while it leads to the infinite bridge.
class infinite_bridge_light : public ui_sprite {
public:
    void refresh();

protected:
    void init() override;
};

/// The angel by the gate, and the bridge's light.
class deco_scene : public engine::sprite {
public:
    void show_deco();
    infinite_bridge_light* light() const { return light_; }

protected:
    void init() override;

private:
    engine::ref<decoration> gabriel_;
    engine::ref<infinite_bridge_light> light_;
};

} // namespace packbound::stages::world
