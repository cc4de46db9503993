#pragma once

#include <gtest/gtest.h>

#include "game/logic/game/game_manager.h"

// Puts a mode's ground layer and lower decoration layer on the screen, having checked that neither built anything when
// it was made; `out_told` counts each time the ground tells that its pictures are in.
template <class Ground, class Under> void join_field_layers(Ground& in_ground, Under& in_under, int& out_told) {
    EXPECT_EQ(in_ground.bg(), nullptr);
    EXPECT_EQ(in_under.skill_bg_effect(), nullptr);
    in_ground.add_event_listener(Ground::EVENT_COMPLETE_LOAD, &in_ground, [&out_told] { ++out_told; });
    packbound::game_manager::getInstance().vexel_root->add_child(&in_ground);
    packbound::game_manager::getInstance().vexel_root->add_child(&in_under);
}
