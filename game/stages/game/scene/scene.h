#pragma once

#include "engine/vexel/container.h"
#include "engine/vexel/image.h"
#include "game/logic/enums.h"

namespace packbound::stages {

/// The layers of a battle, bottom first.
namespace scene_enum {
enum layer {
    SCENE_BG,
    SCENE_DECORATION_BTM,
    SCENE_CHARACTER,
    SCENE_DECORATION,
    SCENE_REWARD,
    SCENE_EFFECT,
    SCENE_DECORATION_TOP,
    SCENE_UI,
    SCENE_MAX
};
} // namespace scene_enum

/// Everything that a battle shows, in eight layers.
class scene : public engine::sprite {
public:
    engine::container* layer(scene_enum::layer in_layer) const { return child_at(in_layer)->as_container(); }

    /// Makes a node on top of what that layer holds.
    template <class Node, class... Args> Node* make_in(scene_enum::layer in_layer, Args&&... in_args) {
        return layer(in_layer)->add_child(engine::make<Node>(std::forward<Args>(in_args)...).get());
    }

protected:
    void init() override {
        for (int made = 0; made < scene_enum::SCENE_MAX; ++made) add_child(engine::make<engine::sprite>().get());
    }
};

} // namespace packbound::stages
