#include <gmock/gmock.h>

#include "game/obj/monster/logic/monster_enum.h"
#include "game/stages/ingame_abstract/util/asset_loader.h"
#include "tests/support/game_test.h"
#include "tests/support/kinemo_probe.h"

namespace packbound::stages {
/// The stage's watchdog gives up on a load through the loader's own step.
struct asset_loader_probe {
    static void abandon(asset_loader& in_loader, int in_load_type) { in_loader.abandon(in_load_type); }
};
} // namespace packbound::stages

namespace packbound {
namespace {

using stages::asset_loader;

// The watchdog of a slow wave gives up on its load and makes the wave itself: the load's late end must not make it
// a second time, and the next load must still be reported.
TEST_F(game_test, an_abandoned_monster_load_ends_without_its_report_and_the_next_one_is_reported) {
    const engine::ref<asset_loader> loader = engine::make<asset_loader>();
    std::vector<int> reports;
    loader->add_event_listener(asset_loader::EVENT_COMPLETE_LOAD,
                               {owner(), [&](int in_type) { reports.push_back(in_type); }});
    ASSERT_TRUE(loader->load_monster_info({obj::monster_enum::INDEX_SKELETON}));
    ASSERT_TRUE(reports.empty()) << "the load must still be under way to be abandoned";
    stages::asset_loader_probe::abandon(*loader, asset_loader::LOAD_TYPE_MONSTER);
    run(2);
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(loader->load_monster_info({obj::monster_enum::INDEX_MAGICIAN}));
    run(2);
    EXPECT_THAT(reports, testing::ElementsAre(asset_loader::LOAD_TYPE_MONSTER));
}

// A wave whose monsters an earlier wave already loaded has nothing to wait for: it is reported inside the call, once.
TEST_F(game_test, a_monster_load_with_nothing_new_is_reported_at_once_and_an_empty_one_not_at_all) {
    const engine::ref<asset_loader> loader = engine::make<asset_loader>();
    std::vector<int> reports;
    loader->add_event_listener(asset_loader::EVENT_COMPLETE_LOAD,
                               {owner(), [&](int in_type) { reports.push_back(in_type); }});
    EXPECT_FALSE(loader->load_monster_info({}));
    run(2);
    EXPECT_TRUE(reports.empty());

    ASSERT_TRUE(loader->load_monster_info({obj::monster_enum::INDEX_SKELETON, obj::monster_enum::INDEX_SKELETON}));
    run(2);
    ASSERT_THAT(reports, testing::ElementsAre(asset_loader::LOAD_TYPE_MONSTER));
    for (const std::vector<int>& wave : {std::vector{obj::monster_enum::INDEX_SKELETON}, std::vector{-1}}) {
        reports.clear();
        EXPECT_TRUE(loader->load_monster_info(wave));
        EXPECT_THAT(reports, testing::ElementsAre(asset_loader::LOAD_TYPE_MONSTER));
        run(2);
        EXPECT_EQ(reports.size(), 1U);
    }
}

// Each body lies in the folder its class loads it from; one looked for elsewhere is never found, and the figure would
// wait for its file when it first shows.
TEST_F(game_test, a_monster_load_finds_each_body_in_its_own_folder) {
    using obj::monster_enum;
    struct body {
        int monster;
        const char* armature;
    };
    for (const body& each :
         {body{monster_enum::INDEX_SKELETON, "monster_skeleton"}, body{monster_enum::INDEX_VARID, "hero_f"},
          body{monster_enum::INDEX_REBIRTH_KEEPER, "hero_f"},
          body{monster_enum::INDEX_BOMB_SHORT_RANGE, "game_obj_bomb"},
          body{monster_enum::INDEX_PET_DARK_VARID, "pet_dark_arron_f"}}) {
        SCOPED_TRACE(each.monster);
        const engine::ref<asset_loader> loader = engine::make<asset_loader>();
        int reports = 0;
        loader->add_event_listener(asset_loader::EVENT_COMPLETE_LOAD, {owner(), [&](int) { ++reports; }});
        ASSERT_TRUE(loader->load_monster_info({each.monster}));
        run(4);
        ASSERT_EQ(reports, 1);
        EXPECT_GT(kinemo_probe::user_count(each.armature), 0);
        loader->clear();
        EXPECT_EQ(kinemo_probe::user_count(each.armature), 0);
    }
}

} // namespace
} // namespace packbound
