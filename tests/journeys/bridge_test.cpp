/*
 * Plays the infinite bridge mode through a driver that steps game time and sends touches, then
 * checks the outcome in the game state, the saved progress and the display tree. A floor case
 * chains the fixture's helpers in a fixed order: start, enter (hub to lobby), start_floor (lobby
 * to fight) and win_floor (fight to result), and each step counts on the screen the one before it
 * left open. Cases that need a popup alone open it over the hub without a run. The floor, the
 * reserve and the rebirth count live in one progress singleton that cases set before entering and
 * read back afterwards. The later fixtures add the hub's paid services and random restarts around
 * payments, where a payment and its effect must be found together or not at all.
 */
#include "engine/vexel/sprite.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/sound/sound_manager.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/minimap/minimap.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/infinite_bridge/brain.h"
#include "game/stages/infinite_bridge/controller.h"
#include "game/stages/infinite_bridge/scene/bg_scene.h"
#include "game/stages/infinite_bridge/scene/deco_scene.h"
#include "game/stages/infinite_bridge/scene/ui_scene.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/popup/args/infinite_bridge_result_arg.h"
#include "game/ui/popup/args/infinite_bridge_revival_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/result/run_end_screen.h"
#include "tests/support/field_layers.h"
#include "tests/support/journey_test.h"
#include "tests/support/popup_probe.h"
#include "tests/support/sound_probe.h"
#include "tests/support/team_figures.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/side_mode.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace packbound {
namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using stages::infinite_bridge::stage_infinite_bridge;

// Asks for the instance on every call and keeps no reference, so a case reads the progress the
// same way before and after a restart.
infinite_bridge_info_manager& progress() { return infinite_bridge_info_manager::getInstance(); }

// Shared helpers for the cases below. Those that return an AssertionResult stop at their first
// failing step and hand back that step's own message, so wrapped in ASSERT_TRUE they tell which
// touch or popup was missing. They open no game themselves: apart from show_result_over_the_hub, a
// case calls start first.
class bridge : public journey_test {
protected:
    // The floor result of that floor, opened over the hub without a run.
    void show_result_over_the_hub(int in_floor) {
        start({.profile = "late", .server = "off"});
        // An ASSERT in a void helper leaves only the helper, not the case that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on without a result
        // on screen.
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
        // Only the floor is filled in. The rewards stay empty, so no reward popup stands between
        // this result and its countdown.
        infinite_bridge_result_arg arg;
        arg.stage_level = in_floor;
        popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT, arg);
    }

    // The static_cast checks nothing and the pointer is dereferenced at once, so this relies on
    // the stage manager holding a bridge stage under that id. Its parts are another matter: the
    // brain, the scenes and the state machine can be null while the stage loads or after it is
    // left, so code that polls early tests them first.
    static stage_infinite_bridge& stage() {
        return static_cast<stage_infinite_bridge&>(
            *stage_manager::getInstance().get_stage(stage_enum::ID_INFINITE_BRIDGE));
    }
    // Tests the brain before asking it, because the predicate is polled while the stage is still
    // loading, when there may be no brain yet. It is also false between waves, during the lobby
    // and on the way to the result, so "not fighting" alone does not mean that a floor is over.
    static bool is_fighting() { return stage().brain() && stage().brain()->is_battle_mode(); }
    // Takes a popup's id. Declaring the name here hides the base fixture's function of the same
    // name, which looks for a text or picture; that is why cases of this fixture write
    // journey_test::shows when they mean the latter.
    static bool shows(unsigned in_popup) { return popup_manager::getInstance().is_show(in_popup); }

    // From the hub through its bridge toggle, its gate and the bridge's lobby, by touches.
    testing::AssertionResult enter() {
        // Waiting for the hub first lets a case call this straight after start, or after leaving
        // the bridge for a second visit.
        if (auto at_hub = await_stage(stage_enum::ID_WORLD); !at_hub) return at_hub;
        // The mode stays on after a visit within the same run, so a second enter() finds it on
        // already. Pressing the toggle again would switch it instead of keeping it.
        if (!progress().is_mode())
            if (auto toggled = press("infinite_bridge/btn"); !toggled) return toggled;
        if (auto gate = press("start_btn"); !gate) return gate;
        // The long limit covers the stage's loading and its intro, both of which pass before the
        // lobby opens.
        if (auto lobby = await_popup(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY, 40); !lobby) return lobby;
        return testing::AssertionSuccess();
    }
    // Through the lobby's rebirth sign and its question into the keeper's duel.
    testing::AssertionResult enter_the_keepers_duel() {
        // Needs a current floor above 100: the lobby shows no rebirth sign on floor 100 itself,
        // and the press on it would then fail. The callers get there with the late profile.
        if (auto entered = enter(); !entered) return entered;
        if (auto sign = press(lang_text(lang_enum::REBIRTH)); !sign) return sign;
        if (auto asked = await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP); !asked) return asked;
        if (auto confirmed = press(lang_text(lang_enum::TXT_CONFIRM)); !confirmed) return confirmed;
        // The question's confirm starts a change of scene, so the fight is waited for rather than
        // expected at once. On success the keeper is the monster at list index 0.
        return game->run_until(is_fighting, 60) ? testing::AssertionSuccess()
                                                : testing::AssertionFailure() << "the keeper's duel never began";
    }
    // Expects the lobby to be open. The hub's gate answers to the same name, start_btn, so calling
    // this from the hub would press the gate and not start a floor.
    testing::AssertionResult start_floor() {
        if (auto started = press("start_btn"); !started) return started;
        return game->run_until(is_fighting, 60) ? testing::AssertionSuccess()
                                                : testing::AssertionFailure() << "the floor's fight never began";
    }
    // Fells every wave as it comes until the floor's result opens, and notes whether a boss came.
    bool win_floor(bool* out_met_boss = nullptr) {
        // This predicate acts as well as asks. run_until evaluates it again and again while time
        // passes, and whenever a fight is on it fells the monsters present, so each new wave falls
        // soon after it begins. It returns true only outside a fight with the result open; between
        // waves neither branch has anything to do and time simply runs on.
        const auto has_won = [&] {
            if (!is_fighting()) return shows(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
            for_each_unit(*stage().monster_list(), [&](obj::unit::unit& in_monster) {
                // The flag is only ever raised, never lowered, so the caller starts it at false.
                // That lets one variable serve two floors in a row: still false after floor 9, a
                // true after floor 10 can only come from floor 10.
                if (out_met_boss && in_monster.index() == obj::monster_enum::INDEX_PET_DARK_VARID) *out_met_boss = true;
                in_monster.dead();
            });
            return false;
        };
        // False means that the result did not open within 120 seconds of game time, so callers
        // must assert the return value.
        return game->run_until(has_won, 120);
    }
    static void fell_team() {
        // The hero falls through the damage path, with no attacker and a blow of 100,000,000,
        // while the pets are felled directly. Both halves are needed: with the pets still standing
        // the team does not count as lost.
        stage().hero()->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
        for_each_unit(*stage().pet_list(), [](obj::unit::unit& in_pet) { in_pet.dead(); });
    }
    static void make_monsters_endless() {
        // Changes only the monsters in the list at this moment, so it must run once the fight has
        // begun, and a later wave would arrive with its own health. Health and maximum get the
        // same value, which keeps the monsters at full health while the team falls.
        for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) {
            in_monster.stat().hp = in_monster.stat().max_hp = 100'000'000;
        });
    }
};

// Clears floor 9, lets the result lead on to floor 10, clears that too, then starts the game again
// and expects floor 11. The two floors are chosen to sit on either side of the boss rule: 9 ends
// without a boss, 10 with one.
TEST_F(bridge, floors_follow_one_another_and_the_floor_reached_outlasts_a_restart) {
    start({.profile = "mid", .server = "off"});
    // Set before entering, so that the lobby opens on floor 9 and the fight is that floor's.
    progress().current_stage(9);
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    // Read once the fight is on and before anything has been cleared, so the later comparison
    // measures what this floor paid.
    const double gold = game->state().gold;
    // The tenth clear of a visit starts the count again.
    stage().game_data()->play_count_for_save(9);
    bool met_boss = false;
    ASSERT_TRUE(win_floor(&met_boss));
    EXPECT_FALSE(met_boss) << "floor 9 has none";
    EXPECT_EQ(game->state().floor, 10);
    EXPECT_GT(game->state().gold, gold) << "the floor pays at its clear";
    // The count was put at 9, this clear makes it ten, and ten turns it back to 0. The next
    // floor's clear then brings it to 1, as checked further down.
    EXPECT_EQ(stage().game_data()->play_count_for_save(), 0);

    // The result goes on by itself: 2 seconds' wait and a 2 seconds' countdown.
    ASSERT_TRUE(game->run_until(is_fighting, 60));
    ASSERT_TRUE(win_floor(&met_boss));
    EXPECT_TRUE(met_boss) << "every tenth floor ends with its boss";
    EXPECT_EQ(game->state().floor, 11);
    EXPECT_EQ(stage().game_data()->play_count_for_save(), 1);

    // The result brings in its rewards before its buttons, so the way home is given up to 15
    // seconds to appear.
    ASSERT_TRUE(press("btn_world", 15));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // The driver is destroyed and a new one started without naming a profile, so what is read
    // below has to come from what the first run saved and not from a prepared state.
    game.reset();
    start({.server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    EXPECT_EQ(progress().current_stage(), 11);
    EXPECT_GE(progress().max_stage(), 12);
    EXPECT_FALSE(progress().is_mode()) << "the toggle is never saved";
}

// The advert cloud's prize drops once a floor: a second on the same floor is refused, the next floor's is taken.
TEST_F(bridge, an_advert_prize_drops_once_a_floor) {
    // Floor 3 is played and left through the result's own countdown, which puts the third request
    // on floor 4.
    start({.profile = "mid", .server = "off"});
    progress().current_stage(3);
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    // Asks the controller for the drop directly. The return value tells whether the drop was
    // accepted, which is what the expectations below compare.
    const auto advert_prize = [] {
        return stage().controller()->make_reward(obj::reward_enum::TYPE_GOLD_BOX, 0, 100, 384, 300, 0, 0, false, {},
                                                 true);
    };
    EXPECT_TRUE(advert_prize());
    EXPECT_FALSE(advert_prize());
    // The refused second request must leave no trace: two calls, one entry in the floor's gains.
    EXPECT_EQ(stage().game_data()->total_gain_reward_during_game_vec().size(), 1u);
    ASSERT_TRUE(win_floor());
    // Nothing is pressed here. The result counts down and goes on by itself, so the fight that
    // follows is the next floor's.
    ASSERT_TRUE(game->run_until(is_fighting, 60));
    EXPECT_TRUE(advert_prize()) << "each floor has its own";
}

// Measures how long a fully loaded stage stays hidden, then checks what its brain answers before
// and after it is cleared. It presses its own way in, because enter() returns only when the lobby
// is open and the hidden moment is long past by then.
TEST_F(bridge, the_loaded_stage_shows_itself_a_moment_and_a_half_later) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(press("infinite_bridge/btn"));
    ASSERT_TRUE(press("start_btn"));
    // Loading is over once the contents are built and the ground's pictures are in; the floors' table answers a turn
    // after the brain is made.
    ASSERT_TRUE(game->run_until(
        [] {
            // The order of the tests matters while the stage is still being built: brain, ground
            // and result scene are each checked for null before anything is read from them.
            const auto* const ground = stage().bg_scene();
            return stage().brain() && ground && ground->result_scene() &&
                   ground->result_scene()->children().size() == 3 && arch_is_in(*ground->gateway_scene());
        },
        40));
    // Steps single frames and adds up 1/60 for each until the stage becomes visible. A delay of
    // 1.5 seconds is 90 steps, and the tolerance of 0.1 allows six frames either way. The limit of
    // 5 keeps the loop finite if the stage never shows, and the expectation then fails.
    double hidden = 0;
    for (; !stage().visible() && hidden < 5; hidden += 1.0 / 60) game->run(1.0 / 60);
    EXPECT_NEAR(hidden, 1.5, 0.1);

    // The lobby is a ready state at normal speed; a cleared brain answers nothing and changes nothing.
    ASSERT_TRUE(game->run_until([] { return stages::infinite_bridge::brain_of(stage()).is_ready_mode(); }, 20));
    stages::infinite_bridge::brain& brain = stages::infinite_bridge::brain_of(stage());
    EXPECT_TRUE(brain.is_origin_speed_mode());
    EXPECT_FALSE(brain.is_battle_mode());
    // Clearing comes last in this case, because from here on the brain refuses a change of state
    // and could no longer carry the stage. The checks after it pin this down: the mode questions
    // answer false, set_idle_state is turned down and leaves no idle state behind, and the list of
    // monsters to appear is null.
    EXPECT_TRUE(brain.clear());
    EXPECT_FALSE(brain.is_ready_mode() || brain.is_origin_speed_mode() || brain.is_idle_mode());
    EXPECT_FALSE(brain.set_idle_state());
    EXPECT_FALSE(brain.is_idle_mode());
    EXPECT_EQ(brain.monster_appear_info_list(), nullptr);
}

// Fells the earlier waves only and leaves the last one standing, so that the boss and its panel
// can be looked at together.
TEST_F(bridge, a_tenth_floors_boss_stands_on_the_boss_panel_once_its_wave_has_walked_in) {
    start({.profile = "mid", .server = "off"});
    progress().current_stage(10);
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    // The check for the last wave must come before the felling. In the other order the boss would
    // be killed in the same call that finds it, and the list would have no boss left to return.
    const auto boss_wave_fights = [] {
        if (!is_fighting()) return false;
        if (stage().game_data()->wave_phase == game_enum::MAX_WAVE) return true;
        for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        return false;
    };
    ASSERT_TRUE(game->run_until(boss_wave_fights, 120));
    // The two pointers are asserted before the panel is read: a missing boss or panel ends the
    // case with a message instead of a crash.
    ASSERT_TRUE(stage().monster_list()->get_boss());
    ASSERT_TRUE(stage().boss_info());
    EXPECT_TRUE(stage().boss_info()->visible()) << "a boss shows no gauge of its own";
}

TEST_F(bridge, the_bridge_goes_on_scrolling_while_the_party_lines_up_after_the_third_wave) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    // Returns true as soon as the clear state is entered, and until then fells whatever wave is
    // fighting. A state has one shared instance for its type, so comparing addresses tells which
    // state the machine is in.
    const auto clearing = [] {
        if (stage().state_machine()->current_state() == &engine::instance<stages::infinite_bridge::state_stage_clear>())
            return true;
        if (is_fighting())
            for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        return false;
    };
    ASSERT_TRUE(game->run_until(clearing, 120));
    // The top edge of the first bridge picture found, or 0 when none is shown. It looks the
    // picture up on each call, because a list of nodes is a snapshot and does not follow the
    // scene.
    const auto bridge_y = [this] {
        const std::vector<engine::shown_node> pictures = game->find_all("full_img/infinite_bridge/bg.png");
        return pictures.empty() ? 0.0 : pictures.front().box.y;
    };
    const double before = bridge_y();
    game->run(0.25);
    // Confirms that a quarter of a second later the stage is still in the same state. Without
    // this, the movement seen could belong to whatever comes after the clear.
    ASSERT_TRUE(stage().state_machine()->current_state() ==
                &engine::instance<stages::infinite_bridge::state_stage_clear>());
    EXPECT_NE(bridge_y(), before);
}

// Plays floor 30 with floor 31 reserved. The result must then stay open until the player presses
// on, where an ordinary floor's result would count down by itself.
TEST_F(bridge, a_reserved_floor_waits_for_the_player) {
    start({.profile = "mid", .server = "off"});
    progress().current_stage(30);
    progress().reserve_stage_set(31, false);
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    // The floor's name at the top, and the reserved floor just under it.
    const std::vector<engine::shown_node> name = game->find_all("30F");
    // The caption is built from the language table with 31 filled in, so the lookup matches the
    // very text the screen should show for the reserved floor.
    const std::vector<engine::shown_node> reserved = game->find_all(lang_text(lang_enum::IB_RESERVED, 31));
    ASSERT_EQ(name.size(), 1u);
    ASSERT_EQ(reserved.size(), 1u);
    // Just under means that the caption's top lies within 12 units of the name's bottom edge, and
    // in the next check that the two centres agree within 2 units across.
    EXPECT_NEAR(reserved[0].box.y, name[0].box.bottom(), 12);
    EXPECT_NEAR(reserved[0].box.center().x, name[0].box.center().x, 2);
    ASSERT_TRUE(win_floor());
    // An ordinary result waits 2 seconds and counts 2 more, so it would have moved on after about
    // four. Ten seconds leave no doubt that this one is waiting.
    game->run(10);
    EXPECT_TRUE(shows(popup_enums::POPUP_INFINITE_BRIDGE_RESULT));
    EXPECT_FALSE(is_fighting());
    ASSERT_TRUE(press("arrow_up"));
    EXPECT_TRUE(game->run_until(is_fighting, 60));
}

// The lobby's way with the team, which the boss dungeon's lobby shares: a first touch turns a fighter round with
// its panel, a second opens the character screen for it, and arrows beside a pet exchange it for another.
TEST_F(bridge, the_lobby_turns_a_touched_fighter_and_exchanges_a_pet_with_its_arrows) {
    // Both arrows answer to the one picture name, so a selected pet gives 2 and no selection gives
    // 0.
    const auto arrows_shown = [&] { return game->find_all("character/choice_left").size(); };
    // Taps the middle of the fighter where it stands now, then gives the lobby half a second to
    // react before the case looks at the result.
    const auto touch = [&](obj::unit::unit& in_unit) {
        game->tap({in_unit.center_x(), in_unit.center_y()});
        game->run(0.5);
    };
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    // An exchange needs a pet to change to, so the case first makes sure that there are enough of
    // them.
    ASSERT_GE(pets.data_length(), 5);
    touch(*stage().hero());
    EXPECT_EQ(arrows_shown(), 0u) << "the hero has no arrows";
    // The same touch as before now means something else, because the hero is already selected: the
    // first selects, the second opens the character screen.
    touch(*stage().hero());
    EXPECT_TRUE(shows(popup_enums::POPUP_CHARACTER_MANAGE)) << "a second touch opens the character screen";
    ASSERT_TRUE(game->close(popup_enums::POPUP_CHARACTER_MANAGE));
    game->run(0.5);

    obj::pet::pet* const first = stage().pet_list()->get_pet_using_list_index(0);
    ASSERT_TRUE(first);
    // The index is copied before the exchange. Afterwards the slot and the field are asked again
    // by index, and the old pointer is not used any more, since the pet in that slot is then a
    // different one.
    const int before = first->index();
    touch(*first);
    ASSERT_EQ(arrows_shown(), 2u) << "an arrow on either side";
    ASSERT_TRUE(press("character/choice_left"));
    game->run(1);
    // The slot and the field are checked separately: the pet manager must name another pet for
    // slot 0, and the pet list must hold a pet of that index standing in the lobby.
    const int after = pets.get_use_index(0);
    EXPECT_NE(after, before) << "the slot holds another pet";
    ASSERT_TRUE(stage().pet_list()->get_pet(after)) << "and it stands on the field";
    EXPECT_EQ(arrows_shown(), 2u) << "the newcomer is selected in its turn";

    // The dark layer lets the selection go; the arrows leave with it, and the lobby is still open.
    game->tap({20, enums::HEIGHT() * 0.5});
    game->run(0.5);
    EXPECT_EQ(arrows_shown(), 0u);
    EXPECT_TRUE(shows(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY));
    EXPECT_FALSE(shows(popup_enums::POPUP_CHARACTER_MANAGE));
}

// The lobby lays the panel and the arrows under the start arrow and its buttons, and the control button before the
// pause and the speed.
TEST_F(bridge, the_lobby_builds_its_arrows_under_its_buttons_and_the_control_before_the_pause) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    obj::pet::pet* const first = stage().pet_list()->get_pet_using_list_index(0);
    ASSERT_TRUE(first);
    // The arrows exist only while a pet is selected, so one is touched before the nodes are
    // listed.
    game->tap({first->center_x(), first->center_y()});
    game->run(0.5);
    const std::vector<engine::shown_node> shown = game->nodes();
    // Gives the position of the first node whose name contains the given text, or -1 when there is
    // none. The nodes come in drawing order, so a smaller number lies underneath a larger one.
    const auto at = [&](const std::string& in_name) {
        const auto found = std::ranges::find_if(shown, [&](const engine::shown_node& in_node) {
            return in_node.description.name.find(in_name) != std::string::npos;
        });
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    };
    const std::vector<int> order{at("character/choice_left"), at("start_btn"), at("btn_world"), at("hud/control/type"),
                                 at("hud/pause")};
    // A missing part has to be ruled out separately, because the order check alone could pass over
    // it: positions such as -1, 5, 9 are sorted too.
    EXPECT_EQ(std::ranges::find(order, -1), order.end()) << testing::PrintToString(order);
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
}

// The lobby's clear sheet gives it the whole screen, so it stands centred over the bridge at any height.
TEST_F(bridge, the_lobby_s_sheet_sizes_its_group_to_the_screen) {
    // The tall screen is what gives the case its force. On a height of 1707 a group that kept a
    // height of 1024 would miss the last check by 683.
    start({.profile = "mid", .server = "off", .device = {.screen_height = 1707}});
    ASSERT_TRUE(enter());
    const engine::rect panel = ui::popup::vexel::popup_probe::panel_bounds(
        drive::popup_lookup::get_popup(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY));
    const engine::point screen = game->screen_size();
    EXPECT_NEAR(panel.x, 0, 0.5);
    EXPECT_NEAR(panel.y, 0, 0.5);
    EXPECT_NEAR(panel.width, screen.x, 0.5);
    EXPECT_NEAR(panel.height, screen.y, 0.5);
}

// The pause box goes before its leave runs, and the leave must still take the player home.
TEST_F(bridge, the_lobby_s_pause_leaves_for_the_hub) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    // Presses pause while the lobby is open and no fight is on. The next check follows without
    // running time in between, so it sees the loading screen as it stands right after the press.
    ASSERT_TRUE(press("hud/pause"));
    // Between fights the box loads its atlas alone: no circle turns meanwhile.
    EXPECT_FALSE(loading_manager::getInstance().is_show_circle());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_RESULT_PAUSE));
    // The brain and the controller are let go before the field's scene.
    std::vector<bool> brain_gone_as_scene_leaves;
    // The listener is registered under this object, which is therefore kept for the whole case.
    // The vector that the callback writes to is declared before it and so outlives it.
    const engine::ref<engine::sprite> holder = engine::make<engine::sprite>();
    // Each removal of the scene adds one entry, true if the brain and the controller were both
    // gone by then. Comparing the whole vector with a single true checks two things at once: the
    // scene left exactly once, and in the right order.
    stage().scene()->add_event_listener(engine::REMOVED_FROM_STAGE, holder.get(), [&brain_gone_as_scene_leaves] {
        brain_gone_as_scene_leaves.push_back(!stage().brain() && !stage().controller());
    });
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_GO_TO_WORLD)));
    EXPECT_TRUE(await_stage(stage_enum::ID_WORLD));
    EXPECT_EQ(brain_gone_as_scene_leaves, std::vector<bool>{true});
    // The battle's listeners go with the stage: the base's table and the mode's own after it.
    const game_manager& hub = game_manager::getInstance();
    // The stage is gone by now, so a listener still registered on the shared game manager would be
    // called for a battle that no longer exists.
    EXPECT_FALSE(hub.has_event_listener(game_enum::EVENT_NEXT_STAGE));
    EXPECT_FALSE(hub.has_event_listener(game_enum::EVENT_START_CONSECUTIVELY));
    EXPECT_FALSE(hub.has_event_listener(game_enum::EVENT_REBIRTH_BG_LOADED));
}

// A floor's result opens the popups of its rewards last first, and counts down only once they are closed; the
// rebirth sign comes from the hundredth floor on.
// The keeper's round button stands beside the rebirth once a hundred floors lie behind, and leads to its view.
TEST_F(bridge, the_lobby_offers_the_keeper_s_view_once_the_hundredth_floor_is_cleared) {
    // The current floor is the one to be fought next. At 100 only 99 floors are cleared and the
    // keeper's button is absent; at 101 the hundredth is cleared and it appears. The two visits
    // test both sides of that limit.
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    progress().current_stage(100);
    ASSERT_TRUE(enter());
    EXPECT_TRUE(game->find_all("btn_rebirth_info").empty()) << "floor 99 is the last cleared";
    EXPECT_FALSE(journey_test::shows(lang_text(lang_enum::REBIRTH)));
    // Goes back to the hub before the floor is changed, so the second lobby is built with the new
    // floor. The mode is still on, and enter() then leaves the toggle alone.
    ASSERT_TRUE(press("btn_world"));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));

    progress().current_stage(101);
    ASSERT_TRUE(enter());
    ASSERT_TRUE(press("btn_rebirth_info"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REBIRTH_KEEPER_DETAIL));
    // Back closes the keeper's view only. The lobby must still be open underneath, and not have
    // been left along with it.
    game->back();
    game->run(1);
    EXPECT_TRUE(shows(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY)) << "the lobby waits under the keeper's view";
}

// Shows two results over the hub, one for floor 99 with rewards and one for floor 100 without. The
// first checks the order of popups and countdown, the second the rebirth's question and what it
// does to the countdown.
TEST_F(bridge, the_result_presents_its_rewards_before_its_countdown_and_the_rebirth_from_the_hundredth_floor) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // Looks for the caption with the number 2, with which the countdown begins. It is therefore
    // true only while that number stands, and a case that waits for the countdown has to poll it.
    const auto counts_down = [&] { return journey_test::shows(lang_text(lang_enum::STAGE_AUTO_START, 2)); };
    // The rewards are taken by value and moved into the argument, so a call can pass a braced list
    // or an empty one.
    const auto show_result = [&](int in_floor, std::vector<obj::reward_data> in_rewards) {
        infinite_bridge_result_arg arg;
        arg.stage_level = in_floor;
        arg.reward_vec = std::move(in_rewards);
        popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT, arg);
    };

    // Three rewards, of which two have a popup. From the last to the first: the story note opens
    // at once, the gold box opens nothing and is passed over, and the skill's detail follows when
    // the note is closed.
    show_result(99, {{obj::reward_enum::TYPE_SKILL, 1, 1, 1},
                     {obj::reward_enum::TYPE_GOLD_BOX, 0, 100, 1},
                     {obj::reward_enum::TYPE_STORY_NOTE, 1, 1, 1}});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE, 8)) << "the last reward first";
    // The note is still open here. Were the countdown running behind it, the game could leave the
    // result while the player is reading.
    EXPECT_FALSE(counts_down());
    EXPECT_FALSE(journey_test::shows(lang_text(lang_enum::REBIRTH))) << "no rebirth after floor 99";
    game->back();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_SKILL, 2));
    EXPECT_FALSE(counts_down());
    game->back();
    // The wait before the countdown is 2 seconds and starts with the closing of the last popup, so
    // the limit of 3 leaves one second to spare.
    EXPECT_TRUE(game->run_until(counts_down, 3)) << "the countdown follows the last popup, after 2 seconds";
    // The first result is taken away before the second is shown, so what is found below cannot be
    // left over from floor 99.
    popup_manager::getInstance().remove_item(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    game->run(1);

    // The reserve has to be set before the question opens, because its warning names the reserved
    // floor.
    progress().reserve_stage_set(300, false);
    show_result(100, {});
    // The sign comes in with the result's late parts, hence the limit of 8 seconds for the press.
    ASSERT_TRUE(press(lang_text(lang_enum::REBIRTH), 8));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    EXPECT_TRUE(journey_test::shows(lang_text(lang_enum::REBIRTH_WARNING, 300))) << "the reserve is named";
    game->back();
    game->run(1);
    // Beside the sign, above the caption's left end, lies nothing of it.
    const std::vector<engine::shown_node> captions = game->find_all(lang_text(lang_enum::REBIRTH));
    ASSERT_FALSE(captions.empty());
    game->tap({captions.front().box.x + 8, captions.front().box.y - 100});
    game->run(0.5);
    EXPECT_FALSE(shows(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP)) << "the blank beside the sign takes no touch";
    ASSERT_TRUE(press("infinite_bridge_rebirth_btn")) << "the sign itself takes the touch";
    EXPECT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    game->back();
    // Three seconds are more than the 2 seconds after which a countdown starts. If closing the
    // question had set it going again, its caption could have appeared by now.
    game->run(3);
    EXPECT_TRUE(shows(popup_enums::POPUP_INFINITE_BRIDGE_RESULT));
    EXPECT_FALSE(counts_down()) << "the rebirth's question has stopped the countdown for good";
}

// The result's rewards scroll under a drag that starts on them: the list measures its scroll where it stands.
TEST_F(bridge, the_results_rewards_scroll_under_a_drag_on_them) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    infinite_bridge_result_arg arg;
    arg.stage_level = 5;
    // Twelve equal rewards fill more than one row, and their common caption x7 lets one lookup
    // return the shown ones together. The case then tells them apart by position.
    arg.reward_vec.assign(12, obj::reward_data{obj::reward_enum::TYPE_RUBY, 0, 7, 1});
    popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT, arg);
    // The way home comes in after the rewards, so once it shows the list is filled. One more
    // second lets it come to rest before positions are read.
    ASSERT_TRUE(game->run_until([this] { return journey_test::shows("btn_world"); }, 10));
    game->run(1);
    const auto before = game->find_all("x7");
    ASSERT_FALSE(before.empty());
    // A reward of the second row, which the list's top does not cut.
    const auto second = std::find_if(before.begin(), before.end(), [&](const engine::shown_node& in_shown) {
        return in_shown.box.y > before.front().box.y + 50;
    });
    // Without a second row there is nothing to drag, and the iterator could not be dereferenced
    // below.
    ASSERT_NE(second, before.end());
    // A copy of the box as it was before the drag; the positions afterwards are compared with this
    // one.
    const engine::rect count = second->box;
    game->drag(count.center(), {count.center().x, count.center().y - 60}, 0.5);
    const auto after = game->find_all("x7");
    // Looks for a caption in the same column that stands between 30 and 100 units higher than
    // before. From y 500, a drag of 60 should put it near 440, and a y between 400 and 470 passes.
    // The column must match exactly, since the list scrolls only up and down.
    EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                            [&](const engine::shown_node& in_shown) {
                                return in_shown.box.x == count.x && in_shown.box.y < count.y - 30 &&
                                       in_shown.box.y > count.y - 100;
                            }))
        << "the reward at " << count.y << " has not moved up";
}

// Sends the event of a closed reward popup while the result is still bringing in its lines. The
// result must take it and go on to its countdown, instead of losing it because it came early.
TEST_F(bridge, a_reward_popup_closed_while_the_result_pops_in_moves_it_on) {
    ASSERT_NO_FATAL_FAILURE(show_result_over_the_hub(5));
    const auto counts_down = [&] { return journey_test::shows(lang_text(lang_enum::STAGE_AUTO_START, 2)); };
    // The gold line is in, the ways on are not yet.
    ASSERT_TRUE(game->run_until([&] { return journey_test::shows("x0"); }, 6));
    // Proves that the moment is the right one: the gold line is there, but the buttons are not, so
    // the result is still popping in when the event arrives.
    EXPECT_TRUE(game->find_all("btn_world").empty());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW);
    // The countdown follows 2 seconds after the event, so 2.5 is a tight limit. A result that
    // first finished its entry and only then started to wait would come too late.
    EXPECT_TRUE(game->run_until(counts_down, 2.5));
}

// The result's group stands on its nearly clear ground, laid before its title; its buttons are the hub's and the
// bag's, with none to the cards.
TEST_F(bridge, the_result_lays_its_clear_ground_first_and_has_no_card_button) {
    ASSERT_NO_FATAL_FAILURE(show_result_over_the_hub(100));
    // The rebirth sign marks a result whose late parts are in, which is why floor 100 is used:
    // floor 99 would have no sign to wait for.
    ASSERT_TRUE(game->run_until([&] { return journey_test::shows(lang_text(lang_enum::REBIRTH)); }, 8));
    const std::vector<engine::shown_node> nodes = game->nodes();
    // Compares the whole name. A search by part of the name could stop at another picture that
    // merely contains the word.
    const auto named = [&](std::string_view in_name) {
        return std::find_if(nodes.begin(), nodes.end(),
                            [&](const engine::shown_node& in_node) { return in_node.description.name == in_name; });
    };
    const auto title = named("clear");
    ASSERT_NE(title, nodes.end());
    // The title must not be the first node, because the line after next steps back by one from it.
    ASSERT_NE(title, nodes.begin());
    // The nodes come in drawing order, so the one before the title is what was drawn directly
    // beneath it.
    const engine::shown_node& ground = *std::prev(title);
    EXPECT_EQ(ground.description.name, "bg_white");
    EXPECT_EQ(ground.box.width, enums::WIDTH());
    EXPECT_EQ(ground.box.height, 1024);
    EXPECT_FALSE(ground.touchable);
    // Hidden or shown, nothing of the result draws the cards' button.
    const std::function<bool(const engine::display_object&)> draws_card = [&](const engine::display_object& in_node) {
        if (in_node.describe().name == "menu/card") return true;
        const auto* const parent = dynamic_cast<const engine::container*>(&in_node);
        return parent && std::any_of(parent->children().begin(), parent->children().end(),
                                     [&](const auto& in_child) { return draws_card(*in_child); });
    };
    const auto* const result = drive::popup_lookup::get_popup(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    // A null popup is ruled out before the walk, which takes a reference.
    ASSERT_TRUE(result);
    EXPECT_FALSE(draws_card(*result));
}

// Behind the result the team stands in one file, the pets nearer each other than they are tall: each stays in
// view, and the rebirth's sign and the keeper's button stand beside the file.
TEST_F(bridge, the_team_in_file_behind_a_floors_result_stays_in_view_beside_its_buttons) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // The driver plays a whole floor, so the team behind the result has really lined up after a
    // fight; a result opened over the hub would have no field behind it.
    ASSERT_TRUE(drive::fight_side_mode(*game, "bridge", 0).won);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_RESULT, 10));
    // The keeper's button is among the last parts to come in. Waiting for it, and then 2 more
    // seconds, lets both the buttons and the line of fighters come to rest before boxes are taken.
    ASSERT_TRUE(game->run_until([&] { return !game->find_all("btn_rebirth_info").empty(); }, 10));
    game->run(2);
    const auto nodes = game->nodes();
    // The boxes are worked out from the same snapshot of nodes that the buttons are read from
    // below, so both belong to the same moment.
    const std::vector<engine::rect> figures = team_figure_boxes(nodes, *stage().hero(), *stage().pet_list());
    // The hero and three pets. A fighter hidden or pushed out of view would leave fewer boxes.
    ASSERT_EQ(figures.size(), 4U);
    // The line only moves the pets: each at its own size.
    for_each_unit(*stage().pet_list(), [](obj::unit::unit& in_pet) { EXPECT_EQ(in_pet.scale_x(), 1); });
    // The comparisons are strict, so boxes that only touch do not overlap: one that ends at x 100
    // and one that begins at x 100 pass.
    const auto overlaps = [](const engine::rect& in_a, const engine::rect& in_b) {
        return in_a.x < in_b.right() && in_b.x < in_a.right() && in_a.y < in_b.bottom() && in_b.y < in_a.bottom();
    };
    // The file from the hero's head to the last pet's feet, gaps included.
    engine::rect file = figures[0];
    for (const engine::rect& figure : figures) {
        // The far edges are taken before x and y move, because they are worked out from x and y.
        // With a file from 10 to 30 and a figure from 5 to 25, right is 30, x becomes 5 and the
        // width 25. Moving x first would have pulled the right edge in to 25.
        const double right = std::max(file.right(), figure.right()), bottom = std::max(file.bottom(), figure.bottom());
        file.x = std::min(file.x, figure.x);
        file.y = std::min(file.y, figure.y);
        file.width = right - file.x;
        file.height = bottom - file.y;
    }
    for (const engine::shown_node& shown : nodes) {
        // Three ways to recognise the parts in question: the keeper's button by its name, the
        // sign's pictures by the beginning of theirs, and the sign's caption by its text, as it
        // has no picture to go by.
        const bool is_button = shown.description.name == "btn_rebirth_info" ||
                               shown.description.name.starts_with("infinite_bridge/infinite_bridge_rebirth") ||
                               shown.description.text == lang_text(lang_enum::REBIRTH);
        if (!is_button) continue;
        EXPECT_FALSE(overlaps(shown.box, file)) << shown.description.name << " " << shown.description.text;
    }
}

// A pet that fell on a cleared floor is made again below the screen and rises to its place at an even pace.
TEST_F(bridge, a_pet_fallen_on_a_cleared_floor_rises_evenly_to_its_place_behind_the_result) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    ASSERT_GT(stage().pet_list()->pet_count(), 0);
    // The index is kept and not the pointer, because the fallen pet is made again for the result
    // and must be looked up anew.
    const int fallen = stage().pet_list()->get_pet_using_list_index(0)->index();
    stage().pet_list()->get_pet_using_list_index(0)->dead();
    ASSERT_TRUE(win_floor());
    const obj::pet::pet* const risen = stage().pet_list()->get_pet(fallen);
    ASSERT_TRUE(risen);
    // Read the moment the result opens, before more time runs, so this is where the rise begins.
    const double start_y = risen->y();
    ASSERT_GT(start_y, enums::HEIGHT()) << "it comes in from below the screen";
    game->run(0.5);
    // Taken half a second into the rise. The end is read a second later, when the pet has come to
    // its place.
    const double half_y = risen->y();
    game->run(1);
    const double end_y = risen->y();
    // The pet must have moved up at all; this also keeps the division below from dividing by zero.
    ASSERT_LT(end_y, start_y);
    // An even rise has covered half its way after half a second. From 1200 to 800 the halfway
    // reading should be near 1000, and a share of 0.42 to 0.58 passes, which is 1032 to 968. A
    // rise that starts fast and slows down would be well past the middle by then.
    EXPECT_NEAR((start_y - half_y) / (start_y - end_y), 0.5, 0.08);
}

// Changes made over the fail popup wait for the paid revival, which makes the party anew from its slots.
TEST_F(bridge, a_paid_revival_brings_the_party_back_from_its_slots) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    // Done before the team falls, so the wave is still there to be fought when the party comes
    // back.
    make_monsters_endless();
    fell_team();
    // Two popups can follow a lost floor, depending on whether the player has a revival stone. The
    // case waits for either and does not rely on what the profile holds.
    ASSERT_TRUE(game->run_until(
        [] {
            return shows(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL) ||
                   shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
        },
        10));
    // The stone's offer is turned down with its close button, which leads on to the ruby revival
    // this case is about.
    if (shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM)) {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
        ASSERT_TRUE(press("btn/btn_close"));
    }
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL));
    auto& pets = obj::pet_info_manager::getInstance();
    // Finds the first owned pet that stands in no slot, or -1 if there is none. The lambda is
    // called on the spot, so the result can be const; the assertion below catches the -1.
    const int outsider = [&] {
        for (const auto& owned : pets.data())
            if (!pets.is_using_pet(owned->index())) return owned->index();
        return -1;
    }();
    ASSERT_GE(outsider, 0);
    // Slot 0 is changed while the fail popup is open. The field must take no notice until the
    // revival is paid, which the count of 0 pets a second later confirms.
    pets.set_use_pet(0, outsider);
    game->run(1);
    EXPECT_EQ(stage().pet_list()->pet_count(), 0) << "the fallen field stays as it fell";

    const double ruby = game->state().ruby;
    // The outcome of this wait is not asserted, because the press on the arrow below reports a
    // missing arrow itself.
    game->run_until([&] { return game->find("arrow_up").has_value(); }, 10);
    game->run(0.35);
    ASSERT_TRUE(press("arrow_up"));
    // The arrow only asks for the revival; this second press agrees to the price.
    ASSERT_TRUE(press("btn_ok"));
    ASSERT_TRUE(game->run_until(is_fighting, 10));
    EXPECT_LT(game->state().ruby, ruby);
    EXPECT_FALSE(stage().hero()->is_dead());
    EXPECT_TRUE(stage().pet_list()->get_pet(outsider)) << "the pet put in its slot over the popup";
    EXPECT_EQ(stage().game_data()->revival_count, 1);
}

// A revival counts only for a fallen team: a standing hero, or a pet still in the fight, turns it away uncounted.
TEST_F(bridge, a_revival_waits_until_hero_and_pets_are_down) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    ASSERT_TRUE(start_floor());
    make_monsters_endless();
    ASSERT_GT(stage().pet_list()->pet_count(), 0);
    // Sends the revival event directly, without a popup or a payment, so that only the stage's own
    // test of the team decides.
    const auto ask = [] { game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL); };
    ask();
    EXPECT_EQ(stage().game_data()->revival_count, 0) << "the hero stands";
    // First the hero alone. With the pets still up, the second request must be refused just like
    // the first, and the count stays at 0.
    stage().hero()->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    ask();
    EXPECT_EQ(stage().game_data()->revival_count, 0) << "the pets stand";
    for_each_unit(*stage().pet_list(), [](obj::unit::unit& in_pet) { in_pet.dead(); });
    // Waits until the loss has led to an offer. From then on the team counts as fallen and the
    // same event is accepted.
    ASSERT_TRUE(game->run_until(
        [] {
            return shows(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL) ||
                   shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
        },
        10));
    ask();
    // Three requests, one revival: the two refused ones must not have used up any of the player's
    // chances.
    EXPECT_EQ(stage().game_data()->revival_count, 1);
    EXPECT_FALSE(stage().hero()->is_dead());
}

// A lost floor's screen takes the floor's own record: after two revivals it offers only the retry and the way home.
TEST_F(bridge, a_lost_floor_s_screen_offers_no_revival_after_two) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // One revival is just below the limit and two is at it, so the pair shows where the way up
    // disappears. No fight is needed, since the count is handed over in the argument.
    for (const int revivals : {1, 2}) {
        SCOPED_TRACE(revivals);
        const infinite_bridge_revival_arg arg{.gold = 0, .phase = 3, .reward_vec = {}, .revival_count = revivals};
        ASSERT_TRUE(popup_manager::getInstance().show(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL, arg));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL));
        // The popup brings its parts in one after another. Five seconds let them arrive, so that a
        // missing arrow means it is not offered and not merely late.
        game->run(5);
        // With 1 revival used the arrow must be there, with 2 it must not. The retry below it is
        // expected both times.
        EXPECT_EQ(game->find("arrow_up").has_value(), revivals < 2);
        EXPECT_TRUE(game->find("arrow_down").has_value());
        // Closed before the next turn, so the second popup is opened from its own argument and the
        // first one's arrow cannot be found in its place.
        popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL);
        game->run(1);
    }
}

// The bridge's own parts take their places among the shared ones, each drawn above what was built before it.
TEST_F(bridge, the_hud_builds_the_reserved_line_third_the_rebirth_icon_sixth_and_the_title_twelfth) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(enter());
    const stages::infinite_bridge::ui_scene& hud = *stage().ui_scene();
    // The reserved line is found by its kind: it is the first text field directly under the hud.
    // The search stops there, and -1 remains if there is none.
    int reserved = -1;
    for (int at = 0; at < hud.num_children() && reserved < 0; ++at)
        if (dynamic_cast<const engine::text_field*>(hud.child_at(at))) reserved = at;
    ASSERT_GE(reserved, 0);
    // The parts in the order in which they should lie, from the lowest to the highest. A child's
    // index is its place in the drawing order, so the check compares these parts with one another,
    // and others may lie between them.
    const std::vector<int> order{
        hud.child_index(hud.gain_reward()),   hud.child_index(hud.hud_btm()),      reserved,
        hud.child_index(hud.minimap()),       hud.child_index(hud.rebirth_icon()), hud.child_index(hud.revival_time()),
        hud.child_index(hud.potion_select()), hud.child_index(hud.title()),        hud.child_index(hud.result_win()),
        hud.child_index(hud.game_start()),    hud.child_index(hud.boss_info())};
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
    // A missing part would show as -1, and at the front of the list that would not disturb the
    // order, so it is looked for separately.
    EXPECT_EQ(std::ranges::find(order, -1), order.end());
}

// The parts of a kind under an object, hidden ones too.
template <class Part> int parts_of(const engine::display_object& in_obj) {
    // The object itself counts as one if it is of the kind, or of a kind derived from it, and the
    // children are then added by recursion. The root is included, so a popup that is itself such a
    // part would count too.
    int count = dynamic_cast<const Part*>(&in_obj) != nullptr;
    if (const auto* const parent = dynamic_cast<const engine::container*>(&in_obj))
        for (const auto& child : parent->children()) count += parts_of<Part>(*child);
    return count;
}

// Searches the tree below an object for a text field with exactly this text. It does not ask
// whether a field is visible, so a hidden caption is found as well.
bool holds_text(const engine::display_object& in_obj, const std::string& in_text) {
    // A text field settles its own branch: the answer is its text alone, and nothing below it is
    // searched.
    if (const auto* const text = dynamic_cast<const engine::text_field*>(&in_obj)) return text->text() == in_text;
    if (const auto* const parent = dynamic_cast<const engine::container*>(&in_obj))
        for (const auto& child : parent->children())
            if (holds_text(*child, in_text)) return true;
    return false;
}

// The bridge's fail screens start no tutorial, not even one the player has still to see. The keeper's holds the
// title, the tombstone, the way up and the world button, and nothing else.
TEST_F(bridge, the_fail_screens_start_no_tutorial_and_the_keeper_s_has_only_its_own_parts) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    auto& seen = tutorial::tutorial_data_manager::getInstance();
    // Makes the map select tutorial unseen and leaves the others as they were. The loop notes
    // which of the types 0 to 39 have been seen, the reset forgets them all, and those noted are
    // then put back.
    std::vector<int> kept;
    for (int type = 0; type < 40; ++type)
        if (type != tutorial::tutorial_enum::TYPE_MAP_SELECT && seen.is_exist(type)) kept.push_back(type);
    seen.reset();
    for (const int type : kept) seen.push_data(type, true, true);

    // The ids are taken as plain numbers through their value, because the same list drives popups
    // opened by id and the trace message.
    for (const int id :
         {popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL.value, popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL.value}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(open_popup(id));
        // Time enough for the screen's parts to come in, and for a tutorial to begin if one were
        // going to.
        game->run(5);
        EXPECT_EQ(game->state().tutorial, 0);
        if (id == popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL) {
            // A lost floor's screen lays the tombstone under the description, the retry before the revival, and
            // the gold and the buttons over them all.
            const std::vector<engine::shown_node> shown = game->nodes();
            // The last one drawn: the hub beneath has buttons of the same pictures.
            const auto at = [&](const std::string& in_name) {
                // Searches from the back, where the nodes drawn last are. Besides part of a name
                // it also accepts a whole text, so that the description can be found by its
                // wording.
                const auto found =
                    std::ranges::find_if(shown.rbegin(), shown.rend(), [&](const engine::shown_node& in_node) {
                        return in_node.description.name.find(in_name) != std::string::npos ||
                               in_node.description.text == in_name;
                    });
                // Turns the reverse position into one counted from the front. With 10 nodes and a
                // match at position 7, the search has passed 2 of them, rend minus found is 8, and
                // one less gives 7.
                return found == shown.rend() ? -1 : static_cast<int>(shown.rend() - found) - 1;
            };
            const std::vector<int> order{at("revival_tombstone"), at(lang_text(lang_enum::TXT_FAIL_WARNING)),
                                         at("arrow_down"),        at("arrow_up"),
                                         at("btn_world"),         at("menu/card")};
            // Checked before the order, as a part not found is -1 and could pass as the lowest
            // one.
            EXPECT_EQ(std::ranges::find(order, -1), order.end()) << testing::PrintToString(order);
            EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
            // The lost floor's screen is closed and the rest of the loop skipped, since what
            // follows describes the keeper's screen alone.
            popup_manager::getInstance().hide(id);
            game->run(1);
            continue;
        }
        // Looks at the popup's own tree and not at the whole screen, because the hub underneath
        // has buttons of its own that would be counted along with it.
        const popup_base& keeper = *drive::popup_lookup::get_popup(id);
        EXPECT_EQ(parts_of<engine::button>(keeper), 1) << "the world button alone";
        EXPECT_EQ(parts_of<ui::popups::result::reward_list::reward_list>(keeper), 0);
        EXPECT_EQ(parts_of<ui::popups::result_gold>(keeper), 0);
        EXPECT_EQ(parts_of<buff_doll_list>(keeper), 0);
        EXPECT_FALSE(holds_text(keeper, lang_text(lang_enum::TXT_FAIL_WARNING)));
        EXPECT_FALSE(holds_text(keeper, lang_text(lang_enum::RETRY)));
        // These three are looked up among the shown nodes, unlike the counts above: it matters
        // here that the player can see them.
        for (const char* const part : {"fail", "arrow_up", "btn_world"})
            EXPECT_FALSE(game->find_all(part).empty()) << part;
        // The arrow down is the retry of a lost floor. The duel offers none, only the way up and
        // the way home.
        EXPECT_TRUE(game->find_all("arrow_down").empty());
    }
}

// Both fail screens lie on a nearly clear ground as high as the screen, and their parts keep their places about the
// screen's middle on every height.
TEST_F(bridge, the_fail_screens_ground_fills_the_screen_about_their_centred_parts) {
    for (const int id :
         {popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL.value, popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL.value}) {
        // One distance for each screen height, filled in the order of the inner loop and compared
        // after it.
        std::vector<double> tomb_from_middle;
        for (const double height : {1024.0, 1707.0}) {
            SCOPED_TRACE(testing::Message() << id << " at " << height);
            // Each height needs a game of its own, because the screen's size is part of the
            // options the game starts with.
            packbound::drive::options options{.profile = "mid", .server = "off"};
            options.device.screen_height = height;
            start(options);
            ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
            ASSERT_TRUE(open_popup(id));
            game->run(5);
            const auto grounds = game->find_all("bg_white");
            // Any one of the grounds may fulfil this: it must take no touch and reach from the top
            // edge or above to the bottom edge or below.
            EXPECT_TRUE(std::ranges::any_of(grounds, [&](const engine::shown_node& in_node) {
                return !in_node.touchable && in_node.box.y <= 0 && in_node.box.bottom() >= height;
            }));
            const auto tombs = game->find_all("revival_tombstone");
            ASSERT_FALSE(tombs.empty());
            // Stored as the distance from the screen's middle, which makes two heights comparable.
            // The middle is 512 on the low screen and 853.5 on the high one, so a tombstone at 412
            // must stand at 753.5 on the other: both give -100.
            tomb_from_middle.push_back(tombs.back().box.center().y - height / 2);
        }
        // The inner assertions could be changed to mere expectations one day; this keeps the two
        // lines of access below within the vector.
        ASSERT_EQ(tomb_from_middle.size(), 2u);
        EXPECT_NEAR(tomb_from_middle[0], tomb_from_middle[1], 1);
    }
}

// The overview's tabs swap its pages, and every opening starts again on the description.
TEST_F(bridge, the_reward_overview_opens_on_its_description_each_time) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const std::string keeper_name = lang_text(lang_enum::TXT_REBIRTH_KEEPER_NORMAL);
    const std::string about = lang_text(lang_enum::IB_DESC2);
    // The second opening is the one that matters. The first ends on the keeper's page, so a popup
    // that kept its last tab would open there and show the keeper's name instead of the
    // description.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(game->popup(popup_enums::POPUP_INFINITE_BRIDGE_REWARD.value));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_REWARD));
        game->run(0.5);
        EXPECT_FALSE(game->find_all(about).empty());
        EXPECT_TRUE(game->find_all(keeper_name).empty());
        // Pressing the tab must do both: bring in the keeper's page and take the description away.
        ASSERT_TRUE(press(lang_text(lang_enum::REBIRTH_KEEPER)));
        game->run(0.5);
        EXPECT_FALSE(game->find_all(keeper_name).empty());
        EXPECT_TRUE(game->find_all(about).empty());
        popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_REWARD);
        game->run(1);
    }
}

// The driver's way to the keeper answers the bridge's question and stands the hero before it.
TEST_F(bridge, the_drivers_way_to_the_keeper_answers_the_question_and_leaves_the_hero_before_it) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // With 1 the driver takes the way to the keeper's duel. It has to answer the question itself,
    // so the popup must be gone when it returns.
    ASSERT_TRUE(drive::enter_side_mode(*game, "bridge", 1));
    EXPECT_FALSE(shows(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    ASSERT_TRUE(game->run_until(is_fighting, 60));
    // Checked for null first: the list could be empty while the keeper has yet to come.
    ASSERT_TRUE(stage().monster_list()->get_item(0));
    EXPECT_EQ(stage().monster_list()->get_item(0)->index(), obj::monster_enum::INDEX_REBIRTH_KEEPER);
}

TEST_F(bridge, a_rebirth_from_the_two_hundredth_floor_pays_pieces_and_starts_over) {
    start({.profile = "late", .server = "off"});
    // A reserve is set so that there is something to lose: the rebirth must take it back to -1,
    // and without this line the check could pass by itself.
    progress().reserve_stage_set(300, false);
    // The values before the duel. The profile's own numbers do not matter, since the checks
    // compare with these.
    const int rebirths = progress().revival_count();
    const int best = progress().max_stage();
    const auto pieces = logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec().size();
    ASSERT_TRUE(enter_the_keepers_duel());
    EXPECT_FALSE(stage().pet_list()->is_battle_enabled()) << "the hero fights alone";
    ASSERT_TRUE(stage().monster_list()->get_item(0));
    EXPECT_EQ(stage().monster_list()->get_item(0)->index(), obj::monster_enum::INDEX_REBIRTH_KEEPER);
    // Fells the keeper directly, which wins the duel without depending on the hero's strength.
    stage().monster_list()->get_item(0)->dead();

    // The way back is a white curtain of three seconds, without the bridge's loading picture.
    const auto left = [] { return stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD; };
    // Watches the whole way home frame by frame and adds 1/60 for each frame with the curtain up.
    // Looking only at the start and the end would miss both the curtain's length and a picture
    // shown in between.
    double curtain_seconds = 0;
    bool shows_picture = false;
    for (double seconds = 0; !left() && seconds < 60; seconds += 1.0 / 60) {
        game->run(1.0 / 60);
        if (loading_manager::getInstance().is_show_curtain()) curtain_seconds += 1.0 / 60;
        // Once seen, the picture stays noted, even if a single frame was all it had.
        shows_picture = shows_picture || !game->find_all("full_img/infinite_bridge/loading.jpg").empty();
    }
    ASSERT_TRUE(left());
    EXPECT_NEAR(curtain_seconds, 3, 0.2);
    EXPECT_FALSE(shows_picture);
    // What a rebirth changes and what it leaves: the floor goes back to 1, the rebirths rise by
    // one, the reserve is dropped, and the best floor stays.
    EXPECT_EQ(progress().current_stage(), 1);
    EXPECT_EQ(progress().revival_count(), rebirths + 1);
    EXPECT_EQ(progress().max_stage(), best);
    EXPECT_EQ(progress().reserve_stage(), -1);
    EXPECT_EQ(logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec().size(), pieces + 2)
        << "floor 199's keeper drops two pieces";
}

// A lost duel offers the revival stone a second after the loss, to the fail music; the stone resumes the same duel, a
// second loss goes straight to the ruby revival, and leaving from there changes no progress.
TEST_F(bridge, a_lost_duel_offers_the_stone_once_then_the_rubies_and_keeps_the_bridge_as_it_was) {
    start({.profile = "late", .server = "off"});
    auto& items = obj::item_manager::getInstance();
    const auto stones = [&] { return items.get_count(obj::item_enum::TYPE_REVIVAL_STONE); };
    // The case needs a stone to use. One is added only if the player has none, and the count is
    // taken after that, so it includes the added one.
    if (stones() == 0) items.take_item(obj::item_enum::TYPE_REVIVAL_STONE, 1, false);
    const int held = stones();
    const int floor = progress().current_stage();
    const int best = progress().max_stage();
    const int reserved = progress().reserve_stage();
    const int rebirths = progress().revival_count();
    const auto pieces = logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec().size();
    ASSERT_TRUE(enter_the_keepers_duel());
    make_monsters_endless();
    // Kept only to compare addresses later: if the resumed duel has the same monster object, it is
    // the old duel going on and not a new one.
    const obj::unit::unit* const keeper = stage().monster_list()->get_item(0);

    // How long after the duel is lost each offer is made: the stone's confirmation opens, or the ruby revival is asked
    // for.
    const auto owner = engine::make<engine::object>();
    // Counts how often the ruby revival is asked for. The stone's offer must not raise it, and the
    // second loss must raise it by exactly one.
    int ruby_offers = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL_SCENE_SHOW, owner.get(),
                                                   [&] { ++ruby_offers; });
    // Fells the team, waits for the fail state and then counts frames until the offer is made. If
    // the state does not come within 5 seconds it returns -1, and if the offer does not come it
    // returns about 5; neither is near the 1 second expected, so both fail the check.
    const auto offered_after = [&](const std::function<bool()>& in_is_offered) {
        fell_team();
        if (!game->run_until(
                [] {
                    return stage().state_machine()->current_state() ==
                           &engine::instance<stages::infinite_bridge::state_rebirth_fail>();
                },
                5))
            return -1.0;
        double seconds = 0;
        while (!in_is_offered() && seconds < 5) {
            game->run(1.0 / 60);
            seconds += 1.0 / 60;
        }
        return seconds;
    };
    EXPECT_NEAR(offered_after([] { return shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM); }), 1, 0.1);
    // While the stone is on offer, the rubies must not be asked for as well.
    EXPECT_EQ(ruby_offers, 0);
    EXPECT_EQ(sound_probe::current_bgm(), sound_enum::BGM_STAGE_FAIL);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(game->run_until(is_fighting, 10)) << "the stone resumes the duel";
    EXPECT_EQ(stones(), held - 1);
    // The pointer is compared, not the index, as a newly made keeper would have the same index.
    EXPECT_EQ(stage().monster_list()->get_item(0), keeper) << "against the same keeper";

    // The second loss is measured up to the event itself and not up to a popup, so the tolerance
    // can be half of the first one's.
    EXPECT_NEAR(offered_after([&] { return ruby_offers > 0; }), 1, 0.05);
    EXPECT_EQ(ruby_offers, 1);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_REBIRTH_REVIVAL));
    EXPECT_FALSE(shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM)) << "the stone serves once a floor";
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // The values from before the duel must all be back. Leaving a lost duel neither costs a floor
    // nor counts as a rebirth, and no pieces are paid.
    EXPECT_EQ(progress().current_stage(), floor);
    EXPECT_EQ(progress().max_stage(), best);
    EXPECT_EQ(progress().reserve_stage(), reserved);
    EXPECT_EQ(progress().revival_count(), rebirths);
    EXPECT_EQ(logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec().size(), pieces);
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// The bridge's services in the hub: each is paid once, after a confirmation, and takes effect with its payment.
class bridge_services : public bridge {
protected:
    // Starts the game for the cases of this fixture, so they begin with the hub still to be waited
    // for.
    void SetUp() override { start({.profile = "late", .server = "off"}); }

    // Opens a service, chooses the floor by its caption, presses the price button and confirms the
    // question. It returns right after the confirming press, so a case lets some time run before
    // it reads what was paid.
    testing::AssertionResult buy(int in_popup, const std::string& in_floor) {
        if (auto at_hub = await_stage(stage_enum::ID_WORLD); !at_hub) return at_hub;
        // Opening is only asked for here; whether the popup really came is decided by the wait
        // that follows.
        game->popup(in_popup);
        if (auto opened = await_popup(in_popup); !opened) return opened;
        if (auto chosen = press(in_floor); !chosen) return chosen;
        if (auto bought = press("btn_buy"); !bought) return bought;
        if (auto asked = await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP); !asked) return asked;
        return press(lang_text(lang_enum::TXT_CONFIRM));
    }
};

// Moves to floor 101 with floor 290 reserved, and expects one payment of 150 rubies. The reserve
// lies beyond the new floor and must survive the move.
TEST_F(bridge_services, a_move_costs_its_starstones_once_and_keeps_the_reserved_floor) {
    progress().reserve_stage_set(290, false);
    const double ruby = game->state().ruby;
    ASSERT_TRUE(buy(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT, "101"));
    game->run(3);
    EXPECT_EQ(progress().current_stage(), 101);
    EXPECT_EQ(game->state().ruby, ruby - 150);
    EXPECT_EQ(progress().reserve_stage(), 290);
    EXPECT_FALSE(shows(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT));
}

// An arrow turns the page with the button's click; a page turned marks no floor, though the floor chosen stays chosen
// until another is.
TEST_F(bridge_services, the_reserve_s_pages_keep_the_floor_chosen_and_mark_none) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    game->popup(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT));
    const auto marks = [&] { return game->find_all("character"); };
    // The mark sits on the corner of its floor's button, nearer its number than any other.
    const auto marks_floor = [&](const std::string& in_floor) {
        // Uses at(0), which throws on an empty list. Cases therefore make sure first that there is
        // exactly one mark.
        const engine::point mark = marks().at(0).box.center();
        const engine::point number = game->find_all(in_floor).at(0).box.center();
        // Measures from the middle of the mark to the middle of the number. Below 70 units the
        // mark belongs to that floor's button.
        return std::hypot(mark.x - number.x, mark.y - number.y) < 70;
    };
    ASSERT_EQ(marks().size(), 1u) << "the first floor is chosen on opening";
    EXPECT_TRUE(marks_floor("100"));
    ASSERT_TRUE(press("190"));
    ASSERT_EQ(marks().size(), 1u);
    EXPECT_TRUE(marks_floor("190"));

    // Both arrows answer to the left arrow's name. Sorting them by x makes index 0 the one that
    // turns back and index 1 the one that turns on.
    std::vector<engine::shown_node> arrows = game->find_all("ui/btn_arrow_left");
    ASSERT_EQ(arrows.size(), 2u);
    std::sort(arrows.begin(), arrows.end(), [](const auto& a, const auto& b) { return a.box.x < b.box.x; });
    // Taken just before the tap, so that only a sound caused by the arrow can change it.
    const int clicks = effects_started();
    game->tap(arrows[1].box.center());
    game->run(0.5);
    // Floor 300 is on the next page, so its number shows that the page has really turned.
    EXPECT_TRUE(journey_test::shows("300"));
    EXPECT_EQ(effects_started(), clicks) << "the arrow turns the page in silence";
    game->tap(arrows[0].box.center());
    game->run(0.5);
    EXPECT_TRUE(marks().empty()) << "back on the first page, 190 is not marked";
    EXPECT_TRUE(journey_test::shows(lang_text(lang_enum::IB_MOVE_SELECT, 190))) << "but still chosen";
}

// The move builds its title line, its description, the bridge's picture, the close button, the move button and the
// grid, in that order, and prices the move as a bare number.
TEST_F(bridge_services, the_move_builds_its_close_button_between_its_picture_and_its_move_button) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    game->popup(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT));
    game->run(1);
    const std::vector<engine::shown_node> shown = game->nodes();
    // Finds a node by part of its name or by its whole text, and gives its place in the drawing
    // order, or -1. Captions have no picture name to go by, which is why the text counts as well.
    const auto at = [&](const std::string& in_name) {
        const auto found = std::ranges::find_if(shown, [&](const engine::shown_node& in_node) {
            return in_node.description.name.find(in_name) != std::string::npos || in_node.description.text == in_name;
        });
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    };
    // The title line is looked up with 101 filled in, the floor that is chosen when the popup
    // opens.
    const std::vector<int> order{at(lang_text(lang_enum::IB_MOVE_SELECT, 101)),
                                 at(lang_text(lang_enum::IB_MOVE_DESC1)),
                                 at("overview_img/dungeon/special"),
                                 at("btn/btn_close"),
                                 at("btn_buy"),
                                 at("btn_map")};
    EXPECT_EQ(std::ranges::find(order, -1), order.end()) << testing::PrintToString(order);
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
    EXPECT_TRUE(journey_test::shows("150")) << "the move's price is written as a bare number";
    EXPECT_FALSE(journey_test::shows("x150"));
    EXPECT_TRUE(journey_test::shows("101F")) << "the floor chosen stands over the price";
}

// A floor clicks when it is chosen; the move and reserve buttons act in silence, and the question they put clicks
// only when it is answered.
TEST_F(bridge_services, the_floors_click_and_the_price_buttons_do_not) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    const auto effects = [] { return effects_started(); };
    using service = std::pair<int, const char*>;
    // Each service comes with a floor it offers, because the two popups list different ones.
    for (const auto& [popup, floor] : {service{popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT, "101"},
                                       service{popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT, "190"}}) {
        SCOPED_TRACE(popup);
        game->popup(popup);
        ASSERT_TRUE(await_popup(popup));
        int before = effects();
        ASSERT_TRUE(press(floor));
        // Exactly one more effect than before: the choice is heard, and heard once.
        EXPECT_EQ(effects(), before + 1);
        // Counted anew, so that the floor's click is not charged to the price button.
        before = effects();
        ASSERT_TRUE(press("btn_buy"));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
        EXPECT_EQ(effects(), before);
        // The question is closed unanswered and then the service under it, so nothing is bought
        // and the next service opens over the bare hub.
        popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
        popup_manager::getInstance().hide(popup);
        game->run(1);
    }
}

// Tries a floor that may not be reserved first, then one that may. The refused attempt must leave
// both the reserve and the gold alone, so that the full price can be checked against the gold read
// at the start.
TEST_F(bridge_services, a_reserve_costs_600_gold_a_floor_ahead) {
    const double gold = game->state().gold;
    ASSERT_TRUE(buy(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT, "200"));
    game->run(1);
    EXPECT_EQ(progress().reserve_stage(), -1) << "not above the current floor";
    EXPECT_EQ(game->state().gold, gold);

    // Puts the player on floor 150, which makes 190 a floor that lies ahead and can be reserved.
    progress().current_stage(150);
    game->run(2);
    // Whatever the refused attempt left open is closed, because buy() opens the service and its
    // question from the beginning.
    popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
    popup_manager::getInstance().hide(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT);
    game->run(1);
    ASSERT_TRUE(buy(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT, "190"));
    game->run(3);
    EXPECT_EQ(progress().reserve_stage(), 190);
    // The price goes by the distance: from 150 to 190 are 40 floors, and 40 times 600 makes 24,000
    // gold.
    EXPECT_EQ(game->state().gold, gold - 600 * 40);
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// The game ends at random moments, as if the process were killed, around the bridge's payments: a floor's clear, a
// rebirth's pieces, a floor move and a reserve. After each start a payment and what it pays for are both there, or
// neither.
class bridge_sudden_end : public bridge {
protected:
    // Runs the given number of frames and then restarts without leaving the stage or closing
    // anything. It returns with the player back in the hub, so what is read afterwards is what had
    // been saved by that moment. Zero frames means an end at once.
    void end_after(int in_frames) {
        game->run(in_frames / 60.0);
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    }
    // Both ends are included: 8 seconds give 0 to 480 frames, 1 second gives 0 to 60.
    int frames_up_to(double in_seconds) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(in_seconds * 60))(chance);
    }
    // Fells the first two waves and waits for the third.
    bool reach_last_wave() {
        return game->run_until(
            [] {
                if (!is_fighting()) return false;
                // Fells only the waves before the last, so the case itself decides when the last
                // one falls and the time to the end is counted from there.
                if (stage().game_data()->wave_phase < game_enum::MAX_WAVE)
                    for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
                // The wave number alone is not enough. Monsters must be there as well, or the case
                // would go on to fell an empty field.
                return stage().game_data()->wave_phase == game_enum::MAX_WAVE && stage().monster_list()->is_exist();
            },
            120);
    }
    // Expects the player to be in the hub already, as the cases are after start's wait or
    // end_after. The effect may still be under way when it returns, and the random end is meant to
    // fall into just that time.
    testing::AssertionResult buy(int in_popup, const std::string& in_floor) {
        game->popup(in_popup);
        if (auto opened = await_popup(in_popup); !opened) return opened;
        if (auto chosen = press(in_floor); !chosen) return chosen;
        if (auto bought = press("btn_buy"); !bought) return bought;
        if (auto asked = await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP); !asked) return asked;
        return press(lang_text(lang_enum::TXT_CONFIRM));
    }

    // A fixed seed, and a new fixture object for each case: a case draws the same sequence of
    // moments every time it runs, whichever cases ran before it.
    std::mt19937 chance{19};
};

// The clear pays two seconds after the last wave falls, and the result opens some six seconds later.
TEST_F(bridge_sudden_end, a_floor_clear_keeps_its_floor_gold_drops_and_experience_together) {
    using obj::item_manager;
    constexpr int ROUNDS = 20;
    constexpr int DROPPED = obj::item_enum::TYPE_REINFORCEMENT_SAFE;
    start({.profile = "mid", .server = "off"});
    progress().current_stage(150);
    // The experience of the worn full set first, then that of the pets in the order of their
    // slots; empty slots are left out. The order stays the same over a restart, so the lists can
    // be compared place by place.
    const auto team_exp = [] {
        const auto& sets = logic::dress::full_set::full_set_info_manager::getInstance();
        std::vector<double> exp{
            sets.get_exp(logic::dress::full_set::full_set_manager::getInstance().current_full_set_index())};
        const auto& pets = obj::pet_info_manager::getInstance();
        for (int slot = 0; slot < pets.use_data_length(); ++slot)
            if (const auto* const pet = pets.get_item(pets.get_use_index(slot))) exp.push_back(pet->exp());
        return exp;
    };
    int paid = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        // Read anew in each round, since the round before may or may not have been paid.
        const double gold = game->state().gold;
        const int floor = progress().current_stage();
        const int dropped = item_manager::getInstance().get_count(DROPPED);
        const std::vector<double> exp = team_exp();
        ASSERT_GE(exp.size(), 2u) << "the hero and at least one pet";
        ASSERT_TRUE(enter());
        ASSERT_TRUE(start_floor());
        ASSERT_TRUE(reach_last_wave());
        // A drop of the floor's, which only its clear grants.
        ASSERT_TRUE(stage().game_data()->add_reawrd_during_game({obj::reward_enum::TYPE_ITEM, DROPPED, 1, 1}));
        for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        // The draw reaches from 0 to 480 frames and the clear pays at about frame 120, so some
        // rounds end before the payment and others after it, including the stretch before the
        // result opens.
        end_after(frames_up_to(8));
        // Gold serves as the sign of payment. The floor, the drop and the experience are then held
        // against it, in both directions.
        const bool is_paid = game->state().gold > gold;
        paid += is_paid;
        EXPECT_EQ(progress().current_stage(), is_paid ? floor + 1 : floor) << "the floor goes with its gold";
        EXPECT_EQ(item_manager::getInstance().get_count(DROPPED), dropped + (is_paid ? 1 : 0)) << "and its drops";
        const std::vector<double> after = team_exp();
        ASSERT_EQ(after.size(), exp.size());
        // Growth must match payment for each fighter: more in a paid round, and no more in an
        // unpaid one. A single fighter out of step fails.
        for (std::size_t at = 0; at < exp.size(); ++at)
            EXPECT_EQ(after[at] > exp[at], is_paid) << "and the experience of fighter " << at;
    }
    // At least one round must have been paid and at least one not. If the draws all fell on one
    // side, the case would have tested only half of the rule.
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, ROUNDS);
}

TEST_F(bridge_sudden_end, a_move_or_a_reserve_keeps_its_payment_with_its_effect) {
    start({.profile = "mid", .server = "off"});
    // Beyond every floor these buy.
    progress().current_stage(150);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // Even rounds move, odd rounds reserve, six of each. Both begin on floor 120: the move
        // goes back to 101, the reserve ahead to 140.
        const bool is_move = round % 2 == 0;
        progress().current_stage(120);
        const double ruby = game->state().ruby;
        const double gold = game->state().gold;
        const int floor = progress().current_stage();
        const int reserved = progress().reserve_stage();
        ASSERT_TRUE(is_move ? buy(popup_enums::POPUP_INFINITE_BRIDGE_MAP_SELECT, "101")
                            : buy(popup_enums::POPUP_INFINITE_BRIDGE_RESERVE_SELECT, "140"));
        // The confirming press has just been made, so an end within 0 to 60 frames falls around
        // the payment.
        end_after(frames_up_to(1));
        if (is_move) {
            // Less ruby means paid, and then the floor must be 101. With the ruby untouched it
            // must still be 120.
            const bool is_paid = game->state().ruby < ruby;
            EXPECT_EQ(progress().current_stage(), is_paid ? 101 : floor);
        } else {
            const bool is_paid = game->state().gold < gold;
            EXPECT_EQ(progress().reserve_stage(), is_paid ? 140 : reserved);
        }
    }
}

TEST_F(bridge_sudden_end, a_rebirth_pays_its_pieces_with_the_fresh_start_or_not_at_all) {
    start({.profile = "late", .server = "off"});
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Set in each round, because a paid rebirth has sent the player back to floor 1.
        progress().current_stage(200);
        const int rebirths = progress().revival_count();
        const auto pieces = logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec().size();
        ASSERT_TRUE(enter());
        ASSERT_TRUE(press(lang_text(lang_enum::REBIRTH)));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        ASSERT_TRUE(game->run_until(is_fighting, 60));
        stage().monster_list()->get_item(0)->dead();
        // Up to 120 frames after the keeper's fall, the time in which the rebirth is settled.
        end_after(frames_up_to(2));
        // The rebirth count is the sign of payment here. With it go two more pieces and floor 1;
        // without it the pieces are as before and the floor is still 200.
        const bool is_paid = progress().revival_count() == rebirths + 1;
        EXPECT_EQ(logic::rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec().size(),
                  is_paid ? pieces + 2 : pieces);
        EXPECT_EQ(progress().current_stage(), is_paid ? 1 : 200);
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// How long a state lasts in real seconds, watched frame by frame from the moment it is entered.
stage_infinite_bridge& stage() {
    // A function of its own, because the template below stands outside the fixture and cannot use
    // its protected helper. In the fixture's cases the plain name still finds the member first.
    return static_cast<stage_infinite_bridge&>(*stage_manager::getInstance().get_stage(stage_enum::ID_INFINITE_BRIDGE));
}

// Waits until the state is entered and then counts frames until it is left. It returns -1 if the
// state never comes, and about in_limit if it never ends. The result is exact to a frame or so,
// which the callers' tolerance of 0.1 allows for.
template <class State> double real_seconds_in(drive::driver& in_game, double in_limit) {
    constexpr double FRAME = 1.0 / 60;
    const auto is_in = [] {
        // There is no state machine while the stage is loading, and the wait begins that early, so
        // null is ruled out first.
        const auto* const states = stage().state_machine();
        return states && (states->current_state() == &engine::instance<State>());
    };
    if (!in_game.run_until(is_in, in_limit)) return -1;
    double seconds = 0;
    while (is_in() && seconds < in_limit) {
        in_game.run(FRAME);
        seconds += FRAME;
    }
    return seconds;
}

// The walk-in and the title count real seconds at any speed, the run between waves battle seconds.
TEST_F(bridge, the_title_keeps_real_time_and_the_run_between_waves_follows_the_speed) {
    start({.profile = "mid", .server = "off"});
    // The factor for each speed setting, by its index. Three battle seconds between waves then
    // take 3, 2, 1.5 and about 0.86 real seconds, while the title is expected to take 2.5 at all
    // four.
    const double factors[] = {1, 1.5, 2, 3.5};
    for (int speed_type = 0; speed_type < 4; ++speed_type) {
        SCOPED_TRACE(speed_type);
        // Set before the bridge is entered, so that the speed holds from the stage's first state
        // on.
        logic::game::save_data::getInstance().game_speed_type(speed_type);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
        if (!progress().is_mode()) {
            ASSERT_TRUE(press("infinite_bridge/btn"));
        }
        // Goes in by hand and not through enter(), which would return only at the lobby, when the
        // title to be measured is already over.
        ASSERT_TRUE(press("start_btn"));
        EXPECT_NEAR(real_seconds_in<stages::infinite_bridge::state_intro_title_show>(*game, 60), 2.5, 0.1);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY, 10));
        ASSERT_TRUE(start_floor());
        // Felling the first wave is what starts the run to the second, which is measured next.
        for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        EXPECT_NEAR(real_seconds_in<stages::infinite_bridge::state_run>(*game, 60), 3 / factors[speed_type], 0.1);
        // Leaves in the middle of the floor, so that the next speed begins again from the hub.
        game_manager::getInstance().dispatch_event(EventIDManager::BACK);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    }
}

// The walk into the room ends on time, not on distance: four battle seconds cover nearly its whole length, and the
// result follows.
TEST_F(bridge, the_walk_into_the_room_lasts_its_four_seconds_and_then_the_result_opens) {
    start({.profile = "mid", .server = "off"});
    // Setting 0 is the speed with factor 1, so battle seconds and real seconds are the same and
    // the four seconds can be measured directly.
    logic::game::save_data::getInstance().game_speed_type(0);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    if (!progress().is_mode()) {
        ASSERT_TRUE(press("infinite_bridge/btn"));
    }
    ASSERT_TRUE(press("start_btn"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY, 40));
    ASSERT_TRUE(start_floor());
    using stages::infinite_bridge::state_go_to_result;
    // True once the walk has begun. Until then it fells the waves as they come, so the floor is
    // cleared without further help.
    const auto walking = [] {
        if (stage().state_machine()->current_state() == &engine::instance<state_go_to_result>()) return true;
        if (stage().brain()->is_battle_mode())
            for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        return false;
    };
    ASSERT_TRUE(game->run_until(walking, 120));
    // The state has only just been entered, so the measuring covers its whole length.
    EXPECT_NEAR(real_seconds_in<state_go_to_result>(*game, 10), 4, 0.1);
    EXPECT_EQ(stage().state_machine()->current_state(), &engine::instance<stages::infinite_bridge::state_result>());
    // What was left of the way when time ran out. It must not be negative, which would mean
    // walking too far, and less than 40 shows that the walk nearly covered it.
    const double left = state_go_to_result::getInstance().remain_distance();
    EXPECT_GE(left, 0);
    EXPECT_LT(left, 40);
    EXPECT_TRUE(game->run_until(
        [] { return popup_manager::getInstance().is_show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT); }, 5));
}

// The title comes up after the first second of its own state: a pause before then holds it back.
TEST_F(bridge, the_title_waits_for_its_state_s_first_second_through_a_pause) {
    start({.profile = "mid", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(press("infinite_bridge/btn"));
    ASSERT_TRUE(press("start_btn"));
    // The machine is tested first, since the polling starts while the stage is still being made.
    const auto titling = [] {
        return stage().state_machine() && (stage().state_machine()->current_state() ==
                                           &engine::instance<stages::infinite_bridge::state_intro_title_show>());
    };
    ASSERT_TRUE(game->run_until(titling, 60));
    // Sent as soon as the title's state is found, well inside its first second, when the title has
    // yet to come up.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE, 2));
    // Longer than the one second the title waits, so if that second went on during the pause the
    // title would be visible now.
    game->run(2.5);
    EXPECT_FALSE(stage().ui_scene()->title()->visible()) << "the pause holds the title's second";
    game->back();
    // Half a second after the pause the title must still be hidden: its own second has not yet
    // passed. The rest falls within the wait of one more second below.
    game->run(0.5);
    EXPECT_TRUE(titling());
    EXPECT_FALSE(stage().ui_scene()->title()->visible());
    EXPECT_TRUE(game->run_until([] { return stage().ui_scene()->title()->visible(); }, 1));
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// Stands directly on the common fixture, since the question box is opened over the hub and needs
// none of the bridge's helpers.
class bridge_question : public journey_test {};

// The bridge's question box clicks once whichever way it is answered, and only the confirm runs the action.
TEST_F(bridge_question, clicks_once_and_only_the_confirm_acts) {
    start({.profile = "late", .server = "off"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirm" : "close");
        // A new counter for each turn, so the close must leave it at 0 and the confirm bring it to
        // exactly 1.
        int acted = 0;
        // The box is asked for through the bridge's manager, with an action that only counts. The
        // counter is held by reference, so it must live until the box has been answered, which
        // happens within the same turn.
        ASSERT_TRUE(logic::infinite_bridge::infinite_bridge_manager::getInstance().show_common_popup(
            lang_text(lang_enum::TXT_CONFIRM), "?", {owner(), [&acted] { ++acted; }}));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
        // Taken once the box is open, so a sound made by its opening is not counted as the
        // answer's click.
        const int before = effects_started();
        ASSERT_TRUE(press(confirm ? lang_text(lang_enum::TXT_CONFIRM) : std::string("btn/btn_close")));
        // A second for the box to close, and for a second click or a second run of the action to
        // show up if there were one.
        game->run(1);
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
        EXPECT_EQ(effects_started(), before + 1);
        EXPECT_EQ(acted, confirm ? 1 : 0);
    }
}

} // namespace
} // namespace packbound
