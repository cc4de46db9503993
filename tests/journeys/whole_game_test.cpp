#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/user_currency.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/journey_test.h"
#include "tools/drive/player.h"
#include "tools/drive/profiles.h"
#include "tools/drive/side_mode.h"
#include "tools/drive/touch_hands.h"

#include <algorithm>

namespace packbound {
namespace {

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
        return open_dungeon_entrance(in_tab);
    }

    // Plays the run that the touches began and goes back to the hub.
    drive::side_run play(const char* in_mode) {
        const std::unique_ptr<drive::side_mode> mode = drive::find_side_mode(in_mode)->make();
        const drive::side_run run = drive::play_side_run(*game, *mode);
        EXPECT_TRUE(leave_result()) << in_mode;
        EXPECT_TRUE(at_hub()) << in_mode;
        return run;
    }

    // The popup above all but the hub's counters.
    int top_popup() const {
        std::vector<unsigned> popups = game->state().popups;
        std::erase(popups, popup_enums::POPUP_STAT.value);
        return popups.empty() ? -1 : popups.back();
    }

    // Confirms the entry, after closing what opens over its question.
    testing::AssertionResult confirm_entry(int in_question) {
        if (auto asked = await_popup(in_question); !asked) return asked;
        const auto on_top = [&] {
            if (top_popup() == in_question) return true;
            game->run(drive::wayfinder::FADE_SECONDS);
            game->back();
            return false;
        };
        if (!game->run_until(on_top, 10))
            return testing::AssertionFailure() << "popup " << in_question << " stays covered";
        return press(lang_text(lang_enum::TXT_CONFIRM));
    }

    // Taps the first shown text that ends so.
    testing::AssertionResult press_first_ending(std::string_view in_end) {
        for (const engine::shown_node& shown : game->nodes()) {
            if (shown.description.text.ends_with(in_end)) {
                game->tap(shown.box.center());
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "no text ends in " << in_end;
    }

    // The first piece of the forge's picker, whose grid lies below its button.
    testing::AssertionResult tap_first_cell() {
        const std::vector<engine::shown_node> select = game->find_all("btn_select");
        if (select.empty()) return testing::AssertionFailure() << "no picker";
        for (const engine::shown_node& shown : game->nodes()) {
            if (shown.description.name.find("overview_img/equipment/") != std::string::npos &&
                shown.box.y >= select.front().box.y - 8) {
                game->tap(shown.box.center());
                game->run(0.3);
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "no piece to choose";
    }

    // Presses the button on the row of the entrance that has this title.
    testing::AssertionResult press_in_row(const std::string& in_title) {
        const std::vector<engine::shown_node> titles = game->find_all(in_title);
        if (titles.empty()) return testing::AssertionFailure() << "no row " << in_title;
        const double y = titles.back().box.center().y;
        for (const engine::shown_node& shown : game->nodes()) {
            if (shown.touchable && shown.description.kind == engine::node_kind::button && shown.box.y <= y &&
                y <= shown.box.y + shown.box.height) {
                game->tap(shown.box.center());
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "no button on the row " << in_title;
    }

    // Picks up the gifts that a first visit lays on the field, until the mode's lobby opens.
    testing::AssertionResult reach_lobby(int in_lobby) {
        const auto at_lobby = [&] {
            if (game->state().shows(in_lobby)) return true;
            // A story note that is picked up opens to be read.
            if (top_popup() >= 0) {
                way().clear_the_way();
                return false;
            }
            for (const engine::shown_node& shown : game->nodes()) {
                if (shown.touchable && shown.description.name.starts_with("reward_icon/")) {
                    game->tap(shown.box.center());
                    break;
                }
            }
            return false;
        };
        if (!game->run_until(at_lobby, 60))
            return testing::AssertionFailure() << "the lobby " << in_lobby << " never opened";
        return await_popup(in_lobby);
    }

    // Closes what the result opens over itself, then takes its way to the hub.
    testing::AssertionResult leave_result() {
        const auto home = [this] {
            const drive::game_state state = game->state();
            if (state.stage == stage_enum::ID_WORLD) return true;
            if (state.loading || game->press("btn_world") || game->press(lang_text(lang_enum::TXT_GO_TO_WORLD)))
                return false;
            if (top_popup() >= 0 && std::ranges::find(RESULTS, top_popup()) == std::end(RESULTS)) {
                game->run(drive::wayfinder::FADE_SECONDS);
                game->back();
            }
            return false;
        };
        if (!game->run_until(home, 60))
            return testing::AssertionFailure() << "no way home from " << game->state().describe();
        return await_stage(stage_enum::ID_WORLD);
    }

private:
    static constexpr int RESULTS[] = {popup_enums::POPUP_RESULT, popup_enums::POPUP_DUNGEON_RESULT,
                                      popup_enums::POPUP_BOSS_DUNGEON_RESULT, popup_enums::POPUP_CUBE_DUNGEON_RESULT,
                                      popup_enums::POPUP_INFINITE_BRIDGE_RESULT};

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

    // What the first boss paid goes on a level and a pick from the shop; then a look at the album.
    ASSERT_TRUE(leave_result());
    const int level = game->state().hero_level;
    ASSERT_TRUE(press(lang_text(lang_enum::MENU_LEVEL_UP)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVELUP_CHARACTER));
    ASSERT_TRUE(press_first_ending("EXP"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);
    EXPECT_EQ(game->state().hero_level, level + 1);

    ASSERT_TRUE(at_hub());
    const int pieces = logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count();
    ASSERT_TRUE(press(lang_text(lang_enum::MENU_MARKET)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
    ASSERT_TRUE(press(
        UserCurrency::thousandsSeperate(logic::shop::shop_manager::getInstance()
                                            .calc_product_cost_info(logic::shop::shop_enum::TYPE_PICK_WEAPON_NORMAL)
                                            .value()
                                            .cost)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    EXPECT_EQ(logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(), pieces + 1);

    ASSERT_TRUE(at_hub());
    ASSERT_TRUE(press("menu/card"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_HOME));
    ASSERT_TRUE(press("btn_album"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_ALBUM));
    ASSERT_TRUE(press("menu/monster"));

    // The side modes open deep in the campaign: the rest of the way is given by the rules, as the profiles give it.
    drive::write_profile("late");
    game->restart();
    ASSERT_TRUE(game->log_in());

    // A spare piece reinforced at the forge with another.
    ASSERT_TRUE(at_hub());
    const double gold = game->state().gold;
    ASSERT_TRUE(press("menu/blacksmith"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH));
    ASSERT_TRUE(press("btn_reinforcement"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    for (const lang_enum::text_id choice :
         {lang_enum::TXT_REINFORCEMENT_SRC_SELECT, lang_enum::TXT_REINFORCEMENT_DEST_SELECT}) {
        ASSERT_TRUE(press(lang_text(choice)));
        ASSERT_TRUE(tap_first_cell());
        ASSERT_TRUE(press("btn_select"));
    }
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_REINFORCEMENT)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(6);
    EXPECT_LT(game->state().gold, gold);

    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB1));
    ASSERT_TRUE(press(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(confirm_entry(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    const drive::side_run dungeon = play("dungeon");
    EXPECT_GT(dungeon.cleared, 0);

    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB2));
    ASSERT_TRUE(press(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(confirm_entry(popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM));
    ASSERT_TRUE(reach_lobby(popup_enums::POPUP_BOSS_DUNGEON_LOBBY));
    ASSERT_TRUE(press("start_btn"));
    EXPECT_GT(play("boss_dungeon").cleared, 0);

    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB4));
    ASSERT_TRUE(press(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(confirm_entry(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(reach_lobby(popup_enums::POPUP_CUBE_DUNGEON_LOBBY));
    ASSERT_TRUE(press("start_btn"));
    EXPECT_TRUE(play("cube_dungeon").won);

    // Back to the first floor, and up past its boss.
    ASSERT_TRUE(open_entrance(lang_enum::DUNGEON_TAB3));
    ASSERT_TRUE(press_in_row(lang_text(lang_enum::IB_1F)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    // A restart makes the records anew, so they are looked up each time.
    const auto floor = [] {
        return logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
    };
    EXPECT_EQ(floor(), 1);
    ASSERT_TRUE(at_hub());
    const std::unique_ptr<drive::side_mode> floors = drive::enter_side_mode(*game, "bridge", 0);
    while (floor() <= 10) {
        // The next floor begins by itself a while after the result.
        ASSERT_TRUE(game->run_until([&] { return !floors->has_ended(); }, 30)) << game->state().describe();
        ASSERT_TRUE(drive::play_side_run(*game, *floors).won) << "floor " << floor();
    }
    EXPECT_EQ(game->state().floor, 11);
    ASSERT_TRUE(leave_result());
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(floor(), 11);
}

} // namespace
} // namespace packbound
