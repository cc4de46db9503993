#include "game/stages/game/scene/scene.h"
#include "tests/support/game_test.h"

namespace packbound::stages {
namespace {

using battle_scene = game_test;

TEST_F(battle_scene, layers_stack_bottom_first_and_refuse_an_index_past_the_last) {
    const engine::ref<scene> layers = engine::make<scene>();
    ASSERT_EQ(layers->num_children(), int(scene_enum::SCENE_MAX));

    const engine::ref<engine::sprite> effect = engine::make<engine::sprite>();
    const engine::ref<engine::sprite> hero = engine::make<engine::sprite>();
    const engine::ref<engine::sprite> pet = engine::make<engine::sprite>();
    // Added out of order: the layer decides what is drawn above, and within a layer the later item.
    EXPECT_TRUE(layers->add_child(scene_enum::SCENE_EFFECT, effect.get()));
    EXPECT_TRUE(layers->add_child(scene_enum::SCENE_CHARACTER, hero.get()));
    EXPECT_TRUE(layers->add_child(scene_enum::SCENE_CHARACTER, pet.get()));
    engine::container* const characters = layers->child_at(int(scene_enum::SCENE_CHARACTER))->as_container();
    EXPECT_EQ(hero->parent(), characters);
    EXPECT_EQ(characters->child_index(pet.get()), 1);
    EXPECT_EQ(effect->parent(), layers->child_at(int(scene_enum::SCENE_EFFECT)));
    EXPECT_LT(layers->child_index(characters), layers->child_index(effect->parent()));

    const engine::ref<engine::sprite> stray = engine::make<engine::sprite>();
    EXPECT_FALSE(layers->add_child(scene_enum::SCENE_MAX, stray.get()));
    EXPECT_EQ(stray->parent(), nullptr);
    EXPECT_EQ(layers->num_children(), int(scene_enum::SCENE_MAX));
    EXPECT_FALSE(layers->remove_child(scene_enum::SCENE_MAX, hero.get()));
    EXPECT_EQ(hero->parent(), characters);

    EXPECT_TRUE(layers->remove_child(scene_enum::SCENE_CHARACTER, hero.get()));
    EXPECT_EQ(hero->parent(), nullptr);
    // A layer that does not hold the item still answers for the layer, not for the item.
    EXPECT_TRUE(layers->remove_child(scene_enum::SCENE_UI, pet.get()));
    EXPECT_EQ(pet->parent(), characters);
}

} // namespace
} // namespace packbound::stages
