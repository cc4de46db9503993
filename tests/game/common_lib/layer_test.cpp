/*
 * Checks that the layer manager refuses a bad layer id or a null object, places objects by layer
 * and index, and removes an object only through the layer that holds it.
 */
#include <gtest/gtest.h>

#include "game/common_lib/layer/vexel/layer_manager.h"
#include "tests/support/game_test.h"

namespace packbound {
namespace {

using layers_test = game_test;

TEST_F(layers_test, refuses_what_it_cannot_place_and_inserts_at_an_index) {
    layer_manager& layers = layer_manager::getInstance();
    const engine::ref<engine::sprite> curtain = engine::make<engine::sprite>();
    const engine::ref<engine::sprite> circle = engine::make<engine::sprite>();
    const engine::ref<engine::sprite> notice = engine::make<engine::sprite>();

    EXPECT_FALSE(layers.add_obj(layer_enum::MAX_LAYER, notice.get()));
    EXPECT_FALSE(layers.add_obj(layer_enum::LAYER_STAGE, nullptr));
    EXPECT_FALSE(notice->parent());
    EXPECT_TRUE(layers.add_obj(layer_enum::LAYER_NOTICE, notice.get()));

    ASSERT_TRUE(layers.add_obj(layer_enum::LAYER_LOADING, circle.get()));
    // Index 0 slides the curtain beneath the circle that was added first, so the circle stays the
    // last child.
    ASSERT_TRUE(layers.add_obj(layer_enum::LAYER_LOADING, curtain.get(), 0));
    engine::container* const loading = circle->parent();
    EXPECT_EQ(loading->child_at(0), curtain.get());
    EXPECT_EQ(loading->child_index(circle.get()), loading->num_children() - 1);
    // The layers stack by id, the notices' above the loading's.
    EXPECT_GT(layers.child_index(notice->parent()), layers.child_index(loading));

    // Removing an object from a layer that does not hold it still answers true, so the result does
    // not tell whether anything left; the parent does.
    EXPECT_TRUE(layers.remove_obj(layer_enum::LAYER_POPUP, circle.get()));
    EXPECT_EQ(circle->parent(), loading);
    EXPECT_TRUE(layers.remove_obj(layer_enum::LAYER_LOADING, circle.get()));
    EXPECT_FALSE(circle->parent());
}

} // namespace
} // namespace packbound
