#include <gmock/gmock.h>

#include "game/obj/monster/logic/monster_enum.h"
#include "game/stages/ingame_abstract/util/asset_loader.h"
#include "tests/support/game_test.h"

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

} // namespace
} // namespace packbound
