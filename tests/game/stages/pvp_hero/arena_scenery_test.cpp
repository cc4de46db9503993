/*
 * Checks that the arena's ground and under-field layers build on joining the field, load without
 * problems and report once, with the backdrop centred.
 */
#include "engine/runtime/log.h"
#include "game/logic/enums.h"
#include "game/stages/pvp_hero/scene/deco_scene.h"
#include "tests/support/field_layers.h"
#include "tests/support/game_test.h"

namespace packbound::stages::pvp_hero {
namespace {

class arena_scenery : public game_test {};

TEST_F(arena_scenery, its_layers_build_when_they_join_the_field_and_the_backdrop_stands_centred) {
    const engine::ref<bg_scene> ground = engine::make<bg_scene>();
    const engine::ref<deco_btm_scene> under = engine::make<deco_btm_scene>();
    int told = 0;
    join_field_layers(*ground, *under, told);
    ASSERT_NE(ground->bg(), nullptr);
    ASSERT_NE(ground->bg()->bg(), nullptr);
    EXPECT_NE(under->skill_bg_effect(), nullptr);
    EXPECT_FALSE(ground->bg()->touchable());
    run(1);
    EXPECT_EQ(engine::problems(), std::vector<std::string>{});
    ASSERT_TRUE(ground->is_loaded());
    EXPECT_EQ(told, 1);
    const bg& backdrop = *ground->bg()->bg();
    EXPECT_GT(backdrop.stacked_height(), enums::HEIGHT());
    // The backdrop is taller than the screen, so its y is negative: an excess of 200 would put it
    // at -100, with 100 hanging over at each end.
    EXPECT_DOUBLE_EQ(backdrop.y(), (enums::HEIGHT() - backdrop.stacked_height()) / 2);
}

} // namespace
} // namespace packbound::stages::pvp_hero
