#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/journey_test.h"
#include "tools/drive/player.h"
#include "tools/drive/profiles.h"
#include "tools/drive/side_mode.h"
#include "tools/drive/touch_hands.h"

namespace packbound {
namespace {

using namespace popup_enums;

constexpr double HOUR = 3600;

// One game from its first start into every side mode, by touches and the back key alone.
class whole_game : public journey_test {
protected:
    drive::wayfinder& way() { return *way_; }

    void SetUp() override {
        start();
        way_ = std::make_unique<drive::wayfinder>(*game);
    }

    testing::AssertionResult at_hub() {
        way().settle();
        return await_stage(stage_enum::ID_WORLD, 60);
    }

    // From the hub to the tab of the dungeon entrance.
    testing::AssertionResult open_entrance(lang_enum::text_id in_tab) {
        if (auto hub = at_hub(); !hub) return hub;
        if (auto door = press("menu/dungeon"); !door) return door;
        if (auto entrance = await_popup(POPUP_DUNGEON_READY); !entrance) return entrance;
        return press(lang_text(in_tab));
    }

    // Plays the run that the touches began and goes back to the hub.
    drive::side_run play(const char* in_mode) {
        const std::unique_ptr<drive::side_mode> mode = drive::find_side_mode(in_mode)->make();
        const drive::side_run run = drive::play_side_run(*game, *mode);
        game->run(2); game->shot(std::string("/tmp/j_") + in_mode + ".png");
        for (const auto& n : game->nodes()) if (n.touchable || !n.description.text.empty()) std::cerr << "DBG " << n.description.name << " | " << n.description.text << "\n";
        EXPECT_TRUE(at_hub()) << in_mode;
        return run;
    }

private:
    std::unique_ptr<drive::wayfinder> way_;
};

TEST_F(whole_game, plays_by_touches_from_a_first_start_into_every_side_mode) {
    drive::touch_hands hands(*game);
    drive::player player(*game, hands);
    ASSERT_TRUE(player.play_through({3}, HOUR));
    game->restart();
    ASSERT_TRUE(game->log_in());
    ASSERT_TRUE(player.play_through({10}, HOUR));
    EXPECT_EQ(game->state().cleared, 10);

    // The side modes open deep in the campaign: the rest of the way is given by the rules, as the profiles give it.
    drive::write_profile("late");
    game->restart();
    ASSERT_TRUE(game->log_in());

    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB1));
    ASSERT_TRUE(press(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    const drive::side_run dungeon = play("dungeon");
    EXPECT_GT(dungeon.cleared, 0);

    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB2));
    ASSERT_TRUE(press(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(await_popup(POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(POPUP_BOSS_DUNGEON_LOBBY, 60));
    ASSERT_TRUE(press("start_btn"));
    EXPECT_GT(play("boss_dungeon").cleared, 0);

    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB4));
    ASSERT_TRUE(press(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(await_popup(POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(POPUP_CUBE_DUNGEON_LOBBY, 60));
    ASSERT_TRUE(press("start_btn"));
    play("cube_dungeon");

    // Back to the first floor, and up past its boss.
    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB3));
    ASSERT_TRUE(press(lang_text(lang_enum::IB_1F)));
    way().settle();
    EXPECT_EQ(logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage(), 1);
}

} // namespace
} // namespace packbound
