/*
 * Takes one bridge light through show, hide and refresh, letting the test's time run between them,
 * and checks its alpha and visibility. Each step starts from the state the last one left, so their
 * order matters.
 */
#include "engine/vexel/asset_store.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/stages/world/object/scenery.h"
#include "tests/support/game_test.h"
#include "tests/support/plain_atlas.h"

namespace packbound::stages::world {
namespace {

using hub_scenery = game_test;

// The bridge's light counts as shown only at full alpha: lit at rest it is faded in again from nothing.
TEST_F(hub_scenery, the_bridge_light_fades_in_to_its_rest_and_again_from_nothing) {
    game_manager::getInstance().asset_manager()->add_atlas(image_manager::TEXTURE_ATLAS_OUTGAME,
                                                           plain_atlas("outgame", {{"infinite_bridge/light", 4, 4}}));
    const engine::ref<infinite_bridge_light> light = engine::make<infinite_bridge_light>();
    game_manager::getInstance().vexel_root()->add_child(light.get());

    EXPECT_TRUE(light->show(0));
    EXPECT_TRUE(light->visible());
    EXPECT_EQ(light->alpha(), 1) << "shown at once, it stands whole";
    // The light already stands at alpha 1, so a second show returns false even with a fade time.
    EXPECT_FALSE(light->show(0.5));
    light->hide(0, 0);
    run(0.1);
    ASSERT_FALSE(light->visible());

    auto& bridge = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    // The refresh calls below take no argument: this shared mode decides whether they light the
    // bridge or put it out.
    bridge.is_mode(true);
    EXPECT_TRUE(light->refresh());
    EXPECT_EQ(light->alpha(), 0);
    run(0.6);
    EXPECT_NEAR(light->alpha(), 0.7, 1e-6);
    EXPECT_TRUE(light->refresh());
    EXPECT_EQ(light->alpha(), 0) << "at its rest of 0.7 it is not fully shown";
    run(0.6);
    EXPECT_NEAR(light->alpha(), 0.7, 1e-6);

    bridge.is_mode(false);
    // True here too, though the light is going out, so the result does not mean lit. The fade ends
    // between 0.2 and 0.4 after this call.
    EXPECT_TRUE(light->refresh());
    run(0.2);
    EXPECT_TRUE(light->visible()) << "still fading out";
    run(0.2);
    EXPECT_FALSE(light->visible());
    light->dispose();
}

} // namespace
} // namespace packbound::stages::world
