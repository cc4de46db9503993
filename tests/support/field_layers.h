#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "engine/vexel/container.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"

// Puts a mode's ground layer and lower decoration layer on the screen, having checked that neither built anything when
// it was made; `out_told` counts each time the ground tells that its pictures are in.
template <class Ground, class Under> void join_field_layers(Ground& in_ground, Under& in_under, int& out_told) {
    EXPECT_EQ(in_ground.bg(), nullptr);
    EXPECT_EQ(in_under.skill_bg_effect(), nullptr);
    in_ground.add_event_listener(Ground::EVENT_COMPLETE_LOAD, &in_ground, [&out_told] { ++out_told; });
    packbound::game_manager::getInstance().vexel_root()->add_child(&in_ground);
    packbound::game_manager::getInstance().vexel_root()->add_child(&in_under);
}

// Once its pictures are in, a still backdrop has told so once and stands centred on the screen's height; its holder
// takes no touch.
template <class Ground> void expect_centred_backdrop(const Ground& in_ground, int in_told) {
    ASSERT_NE(in_ground.bg(), nullptr);
    // The holder's one child is its backdrop.
    ASSERT_EQ(in_ground.bg()->num_children(), 1);
    EXPECT_FALSE(in_ground.bg()->touchable());
    EXPECT_EQ(engine::problems(), std::vector<std::string>{});
    ASSERT_EQ(in_told, 1);
    const auto& backdrop = *in_ground.bg()->child_at(0);
    EXPECT_GT(backdrop.height(), 0);
    EXPECT_DOUBLE_EQ(backdrop.y(), (packbound::enums::HEIGHT() - backdrop.height()) / 2);
    EXPECT_DOUBLE_EQ(in_ground.bg()->y(), 0);
}

// Whether a gateway scene's arch has its picture and both torches, which it makes only once the picture is in.
inline bool arch_is_in(const engine::container& in_gateway_scene) {
    const auto* const arch = dynamic_cast<const engine::container*>(in_gateway_scene.child_at(0));
    return arch && arch->num_children() == 3;
}
