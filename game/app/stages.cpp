/*
 * Fills the shared registry with the game's stages, pairing each stage class with the stage_enum
 * ID it is registered under. The class travels as a template argument and the ID as the ordinary
 * one, so no stage object is built in this function itself. A new stage needs its header among the
 * includes as well as its row below, since the template has to see the class.
 */
#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/cube_dungeon/stage_cube_dungeon.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/fire_mountain/stage_fire_mountain.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/login/stage_login.h"
#include "game/stages/prologue/stage_prologue.h"
#include "game/stages/pvp_hero/stage_pvp_hero.h"
#include "game/stages/story/stage_story.h"
#include "game/stages/test/stage_test.h"
#include "game/stages/world/stage_world.h"

namespace packbound::app {

// One line a row, in any order: rows.add_stage<stage_world>(stage_enum::ID_WORLD);
void register_stages() {
    registry& rows = registry::getInstance();
    rows.add_stage<stages::stage_field>(stage_enum::ID_FIELD);
    // From this row on, each stage class sits in a namespace of its own below stages; stage_field
    // alone sits directly in stages.
    rows.add_stage<stages::dungeon::stage_dungeon>(stage_enum::ID_DUNGEON);
    rows.add_stage<stages::infinite_bridge::stage_infinite_bridge>(stage_enum::ID_INFINITE_BRIDGE);
    rows.add_stage<stages::boss_dungeon::stage_boss_dungeon>(stage_enum::ID_BOSS_DUNGEON);
    rows.add_stage<stages::fire_mountain::stage_fire_mountain>(stage_enum::ID_FIRE_MOUNTAIN);
    rows.add_stage<stages::cube_dungeon::stage_cube_dungeon>(stage_enum::ID_CUBE_DUNGEON);
    rows.add_stage<stages::pvp_hero::stage_pvp_hero>(stage_enum::ID_PVP_HERO);
    rows.add_stage<stages::world::stage_world>(stage_enum::ID_WORLD);
    rows.add_stage<stages::prologue::stage_prologue>(stage_enum::ID_PROLOGUE);
    rows.add_stage<stages::story::stage_story>(stage_enum::ID_STORY);
    rows.add_stage<stages::login::stage_login>(stage_enum::ID_LOGIN);
    // No debug check guards this row, so the test stage is registered in every build.
    rows.add_stage<stages::test::stage_test>(stage_enum::ID_TEST);
}

} // namespace packbound::app
