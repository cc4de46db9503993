#include "engine/runtime/log.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"
#include "tests/support/field_layers.h"
#include "tests/support/game_test.h"

namespace packbound::stages::cube_dungeon {
namespace {

class vault_scenery : public game_test {};

TEST_F(vault_scenery, its_layers_build_when_they_join_the_field_and_the_backdrop_stands_centred) {
    const engine::ref<bg_scene> ground = engine::make<bg_scene>();
    const engine::ref<deco_btm_scene> under = engine::make<deco_btm_scene>();
    int told = 0;
    join_field_layers(*ground, *under, told);
    ASSERT_NE(ground->bg(), nullptr);
    ASSERT_NE(ground->bg()->bg(), nullptr);
    ASSERT_NE(under->skill_bg_effect(), nullptr);
    // The circle lies under the skills' ground effects, a little below the middle of the screen.
    ASSERT_EQ(under->num_children(), 2);
    EXPECT_EQ(under->child_index(under->skill_bg_effect()), 1);
    EXPECT_DOUBLE_EQ(under->child_at(0)->x(), (enums::WIDTH() - 127) / 2);
    EXPECT_DOUBLE_EQ(under->child_at(0)->y(), (enums::HEIGHT() - 107) / 2 + 57);
    run(1);
    EXPECT_EQ(engine::problems(), std::vector<std::string>{});
    ASSERT_TRUE(ground->is_loaded());
    EXPECT_EQ(told, 1);
    const bg& backdrop = *ground->bg()->bg();
    EXPECT_GT(backdrop.stacked_height(), 0);
    EXPECT_DOUBLE_EQ(backdrop.y(), (enums::HEIGHT() - backdrop.stacked_height()) / 2);
    EXPECT_DOUBLE_EQ(ground->bg()->y(), 0);
}

} // namespace
} // namespace packbound::stages::cube_dungeon
