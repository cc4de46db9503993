#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/enums.h"

namespace packbound::stages::game::scene {

/// The layers of a battle, bottom first.
namespace scene_enum {
inline constexpr unsigned SCENE_START = 0;
inline constexpr unsigned SCENE_BG = 0;
inline constexpr unsigned SCENE_DECORATION_BTM = 1;
inline constexpr unsigned SCENE_CHARACTER = 2;
inline constexpr unsigned SCENE_DECORATION = 3;
inline constexpr unsigned SCENE_REWARD = 4;
inline constexpr unsigned SCENE_EFFECT = 5;
inline constexpr unsigned SCENE_DECORATION_TOP = 6;
inline constexpr unsigned SCENE_UI = 7;
inline constexpr unsigned SCENE_MAX = 8;
} // namespace scene_enum

/// Everything that a battle shows, in eight layers.
class scene : public engine::sprite {
public:
    using engine::sprite::add_child;
    using engine::sprite::remove_child;

    /// Puts the node on top of that layer; false, and nothing added, past the last layer.
    bool add_child(unsigned in_layer, engine::display_object* in_item) {
        if (in_layer >= scene_enum::SCENE_MAX || !in_item) return false;
        child_at(int(in_layer))->as_container()->add_child(in_item);
        return true;
    }
    /// False past the last layer; true otherwise, whether or not the layer held the node.
    bool remove_child(unsigned in_layer, engine::display_object* in_item) {
        if (in_layer >= scene_enum::SCENE_MAX) return false;
        child_at(int(in_layer))->as_container()->remove_child(in_item);
        return true;
    }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void init() override {
        for (unsigned made = scene_enum::SCENE_START; made < scene_enum::SCENE_MAX; ++made)
            add_child(engine::make<engine::sprite>().get());
    }
};

/// Makes a node and puts it on top of what that layer of the scene holds.
template <class Node, class... Args> Node* make_in(scene& in_scene, unsigned in_layer, Args&&... in_args) {
    Node* const made = engine::make<Node>(std::forward<Args>(in_args)...).get();
    in_scene.add_child(in_layer, made);
    return made;
}

} // namespace packbound::stages::game::scene

namespace packbound::stages {
using game::scene::scene;
namespace scene_enum = game::scene::scene_enum;
} // namespace packbound::stages
