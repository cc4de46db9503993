#include "config/settings.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/database.h"
#include "engine/runtime/files.h"
#include "engine/runtime/random.h"
#include "engine/runtime/url_monitor.h"
#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/character_manage/inventory/inven/item_grid.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/skill/skill_slot.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/Session.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_connect_manager.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/sound/sound_manager.h"
#include "game/stages/cube_dungeon/game_data.h"
#include "game/stages/cube_dungeon/stage_cube_dungeon.h"
#include "game/stages/cube_dungeon/state/cube_dungeon_states.h"
#include "game/stages/cube_dungeon/util/util_reward.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/pvp_hero/scene/ui_scene.h"
#include "game/stages/pvp_hero/stage_pvp_hero.h"
#include "game/stages/pvp_hero/state/pvp_hero_states.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/user_pic/user_pic.h"
#include "tests/support/journey_test.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/grid_lookup.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/side_mode.h"

#include "tools/drive/slot_lookup.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>

namespace packbound {
namespace {

using logic::cube_dungeon::cube_dungeon_manager;

auto& cube_rules() { return cube_dungeon_manager::getInstance(); }
auto& cubes() { return logic::cube::info::cube_info_manager::getInstance(); }
const logic::pvp_hero::ranking_data& duel_record() {
    return logic::dress::full_set::full_set_manager::getInstance()
        .current_full_set_info()
        ->pvp_data()
        .pvp_ranking_data();
}

stages::pvp_hero::stage_pvp_hero* duel_stage() {
    return dynamic_cast<stages::pvp_hero::stage_pvp_hero*>(stage_manager::getInstance().current_stage());
}
obj::monster::monster* duel_opponent() {
    return game_manager::getInstance().monster_list->get_item_using_index(obj::monster_enum::INDEX_VARID);
}
int duel_opponent_skill() { return logic::pvp_hero::pvp_hero_manager::getInstance().enemy_data().skill_index; }

class side_mode_journey : public journey_test {
protected:
    // The cube won stands over the result in its detail.
    testing::AssertionResult close_the_cube() {
        if (auto shown = await_popup(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE); !shown) return shown;
        return press("btn_close");
    }
    testing::AssertionResult leave_for_the_hub() {
        if (auto closed = close_the_cube(); !closed) return closed;
        if (auto left = press(lang_text(lang_enum::TXT_GO_TO_WORLD)); !left) return left;
        return await_stage(stage_enum::ID_WORLD, 30);
    }
};

const logic::dungeon_special::data::dungeon_special_data& cube_row(int in_dungeon) {
    return *logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(in_dungeon));
}
double keys_owned() { return logic::user::user_data::getInstance().key(); }
int legend_cubes() {
    return static_cast<int>(std::ranges::count_if(cubes().item_vec(), [](const auto& in_cube) {
        return in_cube->data()->grade() == logic::cube::cube_enum::GRADE_A_51;
    }));
}
bool is_in_lobby() {
    const auto* const stage =
        dynamic_cast<stages::cube_dungeon::stage_cube_dungeon*>(stage_manager::getInstance().current_stage());
    return stage && stage->state_machine() &&
           (stage->state_machine()->current_state() ==
            &engine::instance<stages::cube_dungeon::state::intro::state_intro>());
}

stages::cube_dungeon::stage_cube_dungeon* cube_stage() {
    return dynamic_cast<stages::cube_dungeon::stage_cube_dungeon*>(stage_manager::getInstance().current_stage());
}
template <class State> bool cube_run_is_in() {
    return cube_stage() && cube_stage()->state_machine() &&
           (cube_stage()->state_machine()->current_state() == &engine::instance<State>());
}
// The stage has begun the run that was paid for: its title, its lobby and what follows.
bool cube_run_has_begun() {
    return cube_stage() && cube_stage()->state_machine() && cube_stage()->state_machine()->current_state();
}
// What the run's panel of gains shows, in the order the drops came.
std::vector<obj::reward_data> dropped_cells() {
    std::vector<obj::reward_data> shown;
    const auto* const panel = cube_stage() ? cube_stage()->gain_reward() : nullptr;
    for (int at = 0; panel && at < panel->num_children(); ++at)
        if (const auto* const cell =
                dynamic_cast<const stages::game::game_ui::gain_reward::gain_reward_item*>(panel->child_at(at));
            cell && cell->data())
            shown.push_back(*cell->data());
    return shown;
}

// The weekday dungeons' counts and free entries are the server's; the game asks for them when the entrance opens.
class weekday_dungeon_killed : public side_mode_journey {
protected:
    void SetUp() override {
        start({.profile = "late"});
        ask_the_server();
    }

    // Once every report has its answer.
    void ask_the_server() {
        ASSERT_TRUE(game->run_until([] { return logic::network::http_connect::getInstance().outbox().empty(); }, 30));
        logic::cube_dungeon::cube_dungeon_connect_manager::getInstance().free_count_refresh();
        game->run(0.5);
    }
    void kill_and_start() {
        game->kill_and_restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        ask_the_server();
    }
    // What the server's own file holds, read beside it.
    std::int64_t server_count(const std::string& in_name, std::int64_t in_none = 0) const {
        return engine::database(data_dir + "/server.db", 5000)
            .integer("SELECT value FROM counter WHERE name = ?", {in_name}, in_none);
    }
    std::int64_t server_plays(int in_dungeon) const {
        return server_count("day_dungeon_plays_" + std::to_string(in_dungeon));
    }
    // Brings a dungeon's count to six, here and on the server, or to seven when an owed entry has counted its play.
    void make_the_next_run_the_seventh(int in_dungeon) {
        const int plays = logic::cube_dungeon::holds_credit(cube_row(in_dungeon)) ? 7 : 6;
        cube_rules().play_count_reset(in_dungeon);
        for (int play = 0; play < plays; ++play) cube_rules().play_count_add(in_dungeon);
        ask_the_server();
        ASSERT_EQ(server_plays(in_dungeon), plays);
    }
    // Opens the entry confirmation of that dungeon.
    testing::AssertionResult open_confirmation(int in_dungeon) {
        popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {&cube_row(in_dungeon)});
        return await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    }
    // Plays on from the confirmation for that long, starting the fight from the lobby when it opens. Whether the run
    // began.
    bool play_for(double in_seconds) {
        bool has_begun = false;
        for (double played = 0; played < in_seconds; played += 1 / 60.0) {
            if (is_in_lobby() && shows("start_btn")) game->press("start_btn");
            game->run(1 / 60.0);
            has_begun = has_begun || cube_run_has_begun();
        }
        return has_begun;
    }
};

// A kill half a second after the confirmation spent the key and counted the play, and the next entry asked the full
// price again.
TEST_F(side_mode_journey, a_weekday_entry_ended_before_its_run_lets_the_next_one_into_that_dungeon_for_nothing) {
    start({.profile = "late", .server = "off"});
    constexpr int WEDNESDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_WED;
    const double keys = keys_owned();
    ASSERT_TRUE(press("menu/dungeon"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_READY));
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB4)));
    game->run(1);
    // The row's banner carries the dungeon's name.
    const auto titles = game->find_all(
        fill_text("overview_img/dungeon/special/{0}.png",
                  logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(WEDNESDAY)));
    ASSERT_EQ(titles.size(), 1u);
    const auto prices = game->find_all("x1");
    const auto price = std::ranges::find_if(prices, [&](const engine::shown_node& in_node) {
        return std::abs(in_node.box.center().y - titles[0].box.center().y) < 70;
    });
    ASSERT_NE(price, prices.end());
    game->tap(price->box.center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(0.5);
    game->restart();
    ASSERT_TRUE(game->log_in());
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
    EXPECT_EQ(keys_owned(), keys - 1);

    // The confirmation of that dungeon asks nothing more; the others still cost their key.
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {&cube_row(WEDNESDAY + 1)});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    EXPECT_TRUE(shows("x1"));
    game->close(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {&cube_row(WEDNESDAY)});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    EXPECT_TRUE(shows(lang_text(lang_enum::ENTER_FREE)));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
    EXPECT_EQ(keys_owned(), keys - 1);
    // Once the run has begun the entry is spent.
    ASSERT_TRUE(press("start_btn"));
    game->run(1);
    EXPECT_FALSE(logic::cube_dungeon::holds_credit(cube_row(WEDNESDAY)));
}

// The seventh run spends its certain cube as it begins, before its lobby: one left there, by the lobby's world button
// or by a kill, leaves the next seven runs to go, in the game and on the server. An entry ended before its run began
// keeps the certain cube for the run it is owed.
TEST_F(weekday_dungeon_killed, a_seventh_run_spends_its_certain_cube_as_it_begins) {
    constexpr int FRIDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_FRI;
    for (const bool is_killed : {false, true}) {
        SCOPED_TRACE(is_killed ? "killed in the lobby" : "left by the world button");
        ASSERT_NO_FATAL_FAILURE(make_the_next_run_the_seventh(FRIDAY));
        ASSERT_TRUE(open_confirmation(FRIDAY));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
        EXPECT_EQ(cube_rules().play_count_get(FRIDAY), 0);
        EXPECT_FALSE(logic::cube_dungeon::holds_credit(cube_row(FRIDAY)));
        if (is_killed) {
            ASSERT_NO_FATAL_FAILURE(kill_and_start());
        } else {
            ASSERT_TRUE(press("btn_world"));
            ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
            ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
            ask_the_server();
        }
        EXPECT_EQ(cube_rules().play_count_get(FRIDAY), 0);
        EXPECT_EQ(server_plays(FRIDAY), 0);
        EXPECT_EQ(cube_rules().str_fix_grade(FRIDAY), lang_text(lang_enum::CUBE_FIX, 7));
    }

    ASSERT_NO_FATAL_FAILURE(make_the_next_run_the_seventh(FRIDAY));
    ASSERT_TRUE(open_confirmation(FRIDAY));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(0.5);
    ASSERT_NO_FATAL_FAILURE(kill_and_start());
    EXPECT_EQ(cube_rules().play_count_get(FRIDAY), 7);
    EXPECT_EQ(server_plays(FRIDAY), 7);
    EXPECT_TRUE(logic::cube_dungeon::holds_credit(cube_row(FRIDAY)));

    const int legends = legend_cubes();
    ASSERT_TRUE(drive::fight_side_mode(*game, "cube_dungeon", FRIDAY).won);
    EXPECT_EQ(legend_cubes(), legends + 1);
    EXPECT_EQ(cube_rules().play_count_get(FRIDAY), 0);
    ask_the_server();
    EXPECT_EQ(server_plays(FRIDAY), 0);
}

// The mark of the seventh run is spent when that run begins, whatever follows: a lost run, one ended by a kill, or one
// cleared with a full bag all leave the next seven runs to go, in the game and on the server.
TEST_F(weekday_dungeon_killed, a_seventh_run_begun_spends_its_certain_cube_however_it_ends) {
    constexpr int SATURDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_SAT;
    enum class ending { lost, killed, cleared_with_a_full_bag };
    for (const ending each : {ending::lost, ending::killed, ending::cleared_with_a_full_bag}) {
        SCOPED_TRACE(static_cast<int>(each));
        ASSERT_NO_FATAL_FAILURE(make_the_next_run_the_seventh(SATURDAY));
        if (each == ending::cleared_with_a_full_bag) {
            while (!logic::stat_obj::stat_obj_manager::getInstance().is_inventory_max())
                cubes().add_item_using_data_index(1, -1, 0, true, false);
        }
        const int legends = legend_cubes();
        ASSERT_TRUE(open_confirmation(SATURDAY));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
        ASSERT_TRUE(press("start_btn"));
        ASSERT_FALSE(is_in_lobby());
        switch (each) {
        case ending::lost:
            ASSERT_TRUE(game->run_until(
                [] { return cube_run_is_in<stages::cube_dungeon::state::battle::state_battle>(); }, 30));
            cube_stage()->hero()->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
            for_each_unit(*cube_stage()->pet_list(), [](obj::unit::unit& in_pet) {
                in_pet.hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
            });
            // The revival stone is declined.
            ASSERT_TRUE(game->run_until([&] { return game->press("btn_close") || shows("start_btn"); }, 30));
            ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_RESULT, 60));
            EXPECT_FALSE(cube_stage()->game_data()->did_clear());
            break;
        case ending::killed: break;
        case ending::cleared_with_a_full_bag:
            ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_RESULT, 120));
            EXPECT_TRUE(cube_stage()->game_data()->did_clear());
            break;
        }
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        EXPECT_EQ(legend_cubes(), legends);
        EXPECT_FALSE(logic::cube_dungeon::holds_credit(cube_row(SATURDAY)));
        EXPECT_EQ(cube_rules().play_count_get(SATURDAY), 0);
        EXPECT_EQ(server_plays(SATURDAY), 0);
        EXPECT_EQ(cube_rules().str_fix_grade(SATURDAY), lang_text(lang_enum::CUBE_FIX, 7));
    }
}

// The server goes away as the seventh run begins: its count's reset waits, through the game's end too, goes out once
// the server is back, and the next run is no certain one.
TEST_F(weekday_dungeon_killed, a_seventh_run_s_reset_lost_to_a_drop_or_a_kill_reaches_the_server_when_it_is_back) {
    constexpr int TUESDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_TUE;
    for (const bool is_killed : {false, true}) {
        SCOPED_TRACE(is_killed ? "killed in its run" : "found again");
        ASSERT_NO_FATAL_FAILURE(make_the_next_run_the_seventh(TUESDAY));
        ASSERT_TRUE(open_confirmation(TUESDAY));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        // The entry's play is counted; the server goes before the run begins.
        ASSERT_TRUE(game->run_until([] { return logic::network::http_connect::getInstance().outbox().empty(); }, 30));
        game->set_server_running(false);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
        ASSERT_TRUE(press("start_btn"));
        // The game's watch hears of the lost connection once the run has begun.
        engine::url_monitor::connection_changed();
        if (is_killed) {
            game->run(1);
            EXPECT_EQ(server_plays(TUESDAY), 7);
            game->set_server_running(true);
        } else {
            ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_RESULT, 120));
            EXPECT_FALSE(game->state().online);
            EXPECT_EQ(server_plays(TUESDAY), 7);
            // The connection comes back, and the game's watch hears of it.
            game->set_server_running(true);
            engine::url_monitor::connection_changed();
            ASSERT_TRUE(game->run_until([&] { return game->state().online; }, 60)) << "the game finds its server again";
            ASSERT_TRUE(
                game->run_until([] { return logic::network::http_connect::getInstance().outbox().empty(); }, 30));
            EXPECT_EQ(server_plays(TUESDAY), 0);
        }
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        EXPECT_EQ(server_plays(TUESDAY), 0);
        EXPECT_EQ(cube_rules().play_count_get(TUESDAY), 0);
    }
}

// An entry paid with a key while the server is down counts its play once the server is back, and only once.
TEST_F(weekday_dungeon_killed, a_play_paid_while_the_server_is_down_is_counted_once_it_is_back) {
    constexpr int THURSDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_THU;
    const std::int64_t plays = server_plays(THURSDAY);
    const double keys = keys_owned();
    game->set_server_running(false);
    ASSERT_TRUE(open_confirmation(THURSDAY));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(0.5);
    EXPECT_EQ(keys_owned(), keys - 1);
    game->set_server_running(true);
    ASSERT_NO_FATAL_FAILURE(kill_and_start());
    EXPECT_EQ(server_plays(THURSDAY), plays + 1);
    EXPECT_EQ(cube_rules().play_count_get(THURSDAY), plays + 1);
    ASSERT_TRUE(logic::cube_dungeon::holds_credit(cube_row(THURSDAY)));
    // The owed entry counted its play already.
    ASSERT_TRUE(open_confirmation(THURSDAY));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
    ASSERT_NO_FATAL_FAILURE(kill_and_start());
    EXPECT_EQ(server_plays(THURSDAY), plays + 1);
    EXPECT_EQ(keys_owned(), keys - 1);
}

// Another device of the same player, with its own data folder beside the cloud copy and the server, signs in while
// this one plays, and pays an entry there: each line of its driver is answered before this game goes on.
void play_on_another_device(const std::string& in_data_dir, const std::string& in_commands) {
    const std::string other = in_data_dir + "/other-device";
    std::filesystem::create_directories(other);
    if (!std::filesystem::exists(other + "/cloud"))
        std::filesystem::create_directory_symlink(in_data_dir + "/cloud", other + "/cloud");
    ASSERT_TRUE(engine::write_file(other + "/commands", in_commands + "\nquit\n"));
    const std::string line = std::string(DRIVE_PROGRAM) + " --data-dir " + other + " --server " +
                             settings::SERVER_HOST.value() + " --now " +
                             std::to_string(static_cast<long long>(std::ceil(engine::wall_clock_ms() / 1000))) + " < " +
                             other + "/commands > " + other + "/answers 2> " + other + "/log";
    ASSERT_EQ(std::system(line.c_str()), 0) << engine::read_file(other + "/log").value_or("");
    std::istringstream answers(engine::read_file(other + "/answers").value_or(""));
    int answered = 0;
    for (std::string answer; std::getline(answers, answer); ++answered)
        EXPECT_NE(answer.find("\"ok\":true"), std::string::npos) << answer;
    EXPECT_EQ(answered, std::count(in_commands.begin(), in_commands.end(), '\n') + 2);
}

// Both devices pay an entry of the same weekday dungeon. The other one signs in while this one plays, either before
// this one pays, or once this one's copy holding its entry is written, and then takes the entry owed in that copy
// for nothing. This one's next sync finds the other's newer copy, and logging in again, or a kill and a start, loads
// it. The server counts the plays that the copy which won paid for, each once: this device's play only where that
// copy holds its key.
TEST_F(weekday_dungeon_killed, two_devices_paying_at_once_leave_the_server_counting_what_the_winning_copy_paid) {
    using cube_dungeon_enum = logic::cube_dungeon::cube_dungeon_enum;
    struct race {
        bool is_killed;
        // Whether this device pays, and its copy is written, before the other one signs in.
        bool keeps_its_play;
    };
    // A dungeon of its own for each race, none of them free on the test's Monday: the other device's copy may still
    // owe the entry that it paid.
    const std::array dungeons = {cube_dungeon_enum::INDEX_DUNGEON_THU, cube_dungeon_enum::INDEX_DUNGEON_FRI,
                                 cube_dungeon_enum::INDEX_DUNGEON_TUE, cube_dungeon_enum::INDEX_DUNGEON_SAT};
    const std::array races = {race{false, false}, race{false, true}, race{true, false}, race{true, true}};
    for (std::size_t round = 0; round < races.size(); ++round) {
        const auto [is_killed, keeps_its_play] = races[round];
        const int dungeon = dungeons[round];
        SCOPED_TRACE(testing::Message() << (is_killed ? "killed" : "logged in again") << " and "
                                        << (keeps_its_play ? "paid first" : "paid last"));
        const double keys = keys_owned();
        const std::int64_t plays = server_plays(dungeon);
        const auto other_device_plays = [&] {
            play_on_another_device(data_dir, "login\nmode cube_dungeon " + std::to_string(dungeon) + "\nrun 3");
        };
        if (!keeps_its_play) ASSERT_NO_FATAL_FAILURE(other_device_plays());
        ASSERT_TRUE(open_confirmation(dungeon));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        EXPECT_EQ(keys_owned(), keys - 1);
        if (keeps_its_play) {
            game->run(2);
            ASSERT_NO_FATAL_FAILURE(other_device_plays());
            // A change made later finds the other copy.
            logic::save_data::save_data_manager::getInstance().sync();
        }
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DUPLICATE, 30));
        if (is_killed)
            game->kill_and_restart();
        else
            ASSERT_TRUE(press(lang_text(lang_enum::LOGIN)));
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        ask_the_server();
        EXPECT_EQ(keys_owned(), keys - 1) << "one of the two keys";
        EXPECT_EQ(server_plays(dungeon), plays + 1) << "one play for it";
        EXPECT_EQ(cube_rules().play_count_get(dungeon), server_plays(dungeon));
    }
}

// A free entry whose commit failed, and that then ended with the program, was never told to the server either.
TEST_F(weekday_dungeon_killed, a_free_entry_that_never_reached_the_saves_never_reaches_the_server) {
    constexpr int MONDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_MON;
    const std::int64_t plays = server_plays(MONDAY);
    const double keys = keys_owned();
    const auto with_the_saves_held = [&](const std::function<bool()>& in_enter) {
        {
            engine::database other(data_dir + "/saves.db");
            other.run("BEGIN EXCLUSIVE");
            EXPECT_TRUE(in_enter());
            game->run(2);
            game->kill_and_restart();
        }
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        ask_the_server();
    };
    ASSERT_EQ(cube_rules().free_count(), 3);
    ASSERT_TRUE(open_confirmation(MONDAY));
    ASSERT_NO_FATAL_FAILURE(with_the_saves_held([&] { return bool(press(lang_text(lang_enum::TXT_CONFIRM))); }));
    EXPECT_FALSE(logic::cube_dungeon::holds_credit(cube_row(MONDAY)));
    EXPECT_EQ(keys_owned(), keys);
    EXPECT_EQ(server_count("day_dungeon_free", 3), 3);
    EXPECT_EQ(cube_rules().free_count(), 3);
    EXPECT_EQ(server_plays(MONDAY), plays);

    // The five-act dungeon's free entry alike.
    logic::dungeon::dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(0.5);
    ASSERT_EQ(logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count(), 3);
    ASSERT_NO_FATAL_FAILURE(with_the_saves_held([] {
        return logic::dungeon::dungeon_entry::enter_dungeon(
            *logic::dungeon::data::local_data::getInstance().get_data_using_index(0));
    }));
    logic::dungeon::dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(0.5);
    EXPECT_FALSE(logic::dungeon::dungeon_entry_credit::getInstance().is_paid(game_enum::GAME_TYPE_DUNGEON));
    EXPECT_EQ(keys_owned(), keys);
    EXPECT_EQ(server_count("dungeon_free", 3), 3);
    EXPECT_EQ(logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count(), 3);
}

// A save from before the game kept its reports in the saves holds none: the entries and the clear that it reported
// when they were made, and that the server counted then, are not sent again however often it starts.
TEST_F(weekday_dungeon_killed, a_save_from_before_the_reports_were_kept_loads_and_sends_nothing_again) {
    constexpr int WEDNESDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_WED;
    ASSERT_TRUE(open_confirmation(WEDNESDAY));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
    ASSERT_TRUE(logic::boss_dungeon::boss_dungeon_manager::getInstance().dungeon_clear());
    ask_the_server();
    const auto server_file = [&] {
        engine::database records(data_dir + "/server.db", 5000);
        std::string text;
        for (const auto& row : records.run("SELECT name, value FROM counter ORDER BY name"))
            text += row[0] + "=" + row[1] + " ";
        return text + "handled=" + std::to_string(records.integer("SELECT count(*) FROM handled_request", {}));
    };
    const std::string counted = server_file();
    ASSERT_NE(counted.find("day_dungeon_plays_" + std::to_string(WEDNESDAY) + "=1"), std::string::npos) << counted;
    engine::database(data_dir + "/saves.db", 5000)
        .run("DELETE FROM store WHERE name = ?", {logic::network::http_connect::OUTBOX_STORE});
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        EXPECT_EQ(server_file(), counted);
        EXPECT_EQ(cube_rules().play_count_get(WEDNESDAY), 1);
        EXPECT_FALSE(logic::cube_dungeon::holds_credit(cube_row(WEDNESDAY))) << "its run had begun";
    }
}

// The game ends at random moments around a weekday entry, from before the confirmation to a little after the run's
// start. After each start the price was taken, its play counted and the run owed or begun, or none of them.
TEST_F(weekday_dungeon_killed, a_weekday_entry_ended_at_any_moment_keeps_its_price_its_play_and_its_run_together) {
    constexpr int ROUNDS = 20;
    std::mt19937 chance{30};
    std::uniform_real_distribution<double> moment(-1, 20);
    int begun = 0, owed = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        const int dungeon = round % 6;
        const bool was_owed = logic::cube_dungeon::holds_credit(cube_row(dungeon));
        const double tokens = keys_owned() + cube_rules().free_count() + was_owed;
        const int plays = cube_rules().play_count_get(dungeon);
        ASSERT_TRUE(open_confirmation(dungeon));
        const double when = moment(chance);
        bool has_run = false;
        if (when < 0) {
            game->run(-when);
        } else {
            ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
            has_run = play_for(when);
        }
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        // A start reads the tables anew.
        const bool is_owed = logic::cube_dungeon::holds_credit(cube_row(dungeon));
        const double tokens_after = keys_owned() + cube_rules().free_count() + is_owed;
        EXPECT_EQ(tokens_after, tokens - has_run) << "a price is kept as owed until its run begins";
        EXPECT_FALSE(has_run && is_owed);
        const bool is_paid = !was_owed && (is_owed || has_run);
        EXPECT_EQ(cube_rules().play_count_get(dungeon), plays + is_paid) << "a play for each price";
        begun += has_run;
        owed += is_owed;
    }
    // The moments fall on both sides of the run's start.
    EXPECT_GT(begun, 0);
    EXPECT_GT(owed, 0);
}

// The game ends at random moments of a seventh run. After each start either the run had begun, and its mark is spent
// here and on the server whatever it paid, or it had not, and the entry is owed with its certain cube.
TEST_F(weekday_dungeon_killed, a_seventh_run_ended_at_any_moment_spends_its_mark_only_if_it_began) {
    constexpr int ROUNDS = 20;
    constexpr int THURSDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_THU;
    std::mt19937 chance{31};
    std::uniform_real_distribution<double> moment(0, 45);
    int granted = 0, begun = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        // An owed entry has counted its play already.
        if (!logic::cube_dungeon::holds_credit(cube_row(THURSDAY))) {
            ASSERT_NO_FATAL_FAILURE(make_the_next_run_the_seventh(THURSDAY));
        } else {
            EXPECT_EQ(cube_rules().play_count_get(THURSDAY), 7);
        }
        const int legends = legend_cubes();
        ASSERT_TRUE(open_confirmation(THURSDAY));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        const bool has_begun = play_for(moment(chance));
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        const int won = legend_cubes() - legends;
        EXPECT_TRUE(won == 0 || (won == 1 && has_begun)) << won;
        EXPECT_EQ(cube_rules().play_count_get(THURSDAY), has_begun ? 0 : 7);
        EXPECT_EQ(server_plays(THURSDAY), has_begun ? 0 : 7);
        EXPECT_NE(logic::cube_dungeon::holds_credit(cube_row(THURSDAY)), has_begun);
        granted += won;
        begun += has_begun;
    }
    EXPECT_GT(granted, 0);
    EXPECT_LT(begun, ROUNDS);
}

// The game, and the server beside it, end at random moments around the weekday entries (some of them the seventh), the
// five-act dungeon's free entries and the boss dungeon's clears. After each start, once the game has told the server
// what waited, the server's counts are what the saves paid for, each counted once.
TEST_F(weekday_dungeon_killed, the_server_counts_what_the_saves_paid_for_whatever_ends_and_when) {
    const int rounds = IS_OPTIMISED ? 200 : 40;
    constexpr int MONDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_MON;
    constexpr int THURSDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_THU;
    // A start makes every singleton anew.
    const auto purse = []() -> auto& { return logic::user::user_data::getInstance(); };
    const auto credit = []() -> auto& { return logic::dungeon::dungeon_entry_credit::getInstance(); };
    const auto boss = []() -> auto& { return logic::boss_dungeon::boss_dungeon_manager::getInstance(); };
    const auto dungeon_free = [] { return logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count(); };
    purse().key_add(2 * rounds, "");
    game->run(0.1);
    std::mt19937 chance{36};
    const auto uniform = [&](double in_from, double in_to) {
        return std::uniform_real_distribution<double>(in_from, in_to)(chance);
    };
    const auto settle = [&] {
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        logic::dungeon::dungeon_connect_manager::getInstance().free_count_refresh();
        game->run(0.5);
    };
    ASSERT_NO_FATAL_FAILURE(settle());
    // The profile's save reported its one boss clear, and its starts have counted nothing else.
    EXPECT_EQ(engine::database(data_dir + "/server.db").integer("SELECT count(*) FROM handled_request", {}), 1);
    EXPECT_EQ(server_count("boss_dungeon_clears"), boss().clear_count());
    EXPECT_EQ(engine::database(data_dir + "/server.db")
                  .integer("SELECT count(*) FROM counter WHERE name LIKE 'day_dungeon_plays_%'", {}),
              0);
    EXPECT_EQ(server_count("day_dungeon_free", 3), 3);
    EXPECT_EQ(server_count("dungeon_free", 3), 3);
    int began = 0, owed = 0, certain = 0, cleared = 0, outages = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // The server goes away for a while in some rounds, and may still be away when the game ends.
        const double outage_from = uniform(0, 1) < 0.4 ? uniform(0, 12) : 1e9;
        const double outage_to = outage_from + uniform(0, 15);
        outages += outage_from < 1e9;
        double played = 0;
        bool is_up = true;
        const auto play = [&](double in_seconds, const std::function<void()>& in_each_frame = {}) {
            for (const double end = played + in_seconds; played < end; played += 1 / 60.0) {
                if (const bool should_be_up = played < outage_from || played >= outage_to; should_be_up != is_up)
                    game->set_server_running(is_up = should_be_up);
                if (in_each_frame) in_each_frame();
                game->run(1 / 60.0);
            }
        };
        // Half the outages end before the game does, which then finds its server again for a while, and may go on
        // into the run that was paid for. What the round watches is looked at once more in the last frame.
        const auto end_round = [&](const std::function<void()>& in_each_frame = {}) {
            if (!is_up && uniform(0, 1) < 0.5) {
                game->set_server_running(is_up = true);
                for (double left = uniform(0, 10); left > 0; left -= 1 / 60.0) {
                    if (in_each_frame) in_each_frame();
                    game->run(1 / 60.0);
                }
            }
            if (in_each_frame) in_each_frame();
            settle();
        };
        const double keys = purse().key();
        switch (round % 3) {
        case 0: {
            const int dungeon = round % 2 ? MONDAY : THURSDAY;
            // Every fourth weekday round comes to the seventh entry, and may end anywhere up to its run's end.
            const bool is_seventh = round % 12 == 0;
            if (is_seventh) ASSERT_NO_FATAL_FAILURE(make_the_next_run_the_seventh(dungeon));
            const bool was_owed = logic::cube_dungeon::holds_credit(cube_row(dungeon));
            const int free = cube_rules().free_count();
            const bool is_free = !was_owed && logic::cube_dungeon::is_free_entry(dungeon);
            const std::int64_t plays = server_plays(dungeon);
            bool has_run = false;
            ASSERT_TRUE(open_confirmation(dungeon));
            if (const double when = is_seventh ? uniform(0, 45) : uniform(-1, 20); when < 0) {
                play(-when);
            } else {
                ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
                play(when, [&] {
                    has_run = has_run || cube_run_has_begun();
                    if (is_in_lobby()) game->press("start_btn");
                });
            }
            ASSERT_NO_FATAL_FAILURE(end_round([&] { has_run = has_run || cube_run_has_begun(); }));
            const bool is_owed = logic::cube_dungeon::holds_credit(cube_row(dungeon));
            const bool is_paid = !was_owed && (is_owed || has_run);
            EXPECT_EQ(purse().key(), keys - (is_paid && !is_free)) << "a key for an entry that was not free";
            EXPECT_EQ(server_count("day_dungeon_free", 3), free - (is_paid && is_free)) << "a free entry once";
            const std::int64_t at_start = plays + is_paid;
            EXPECT_EQ(server_plays(dungeon), has_run && at_start >= 7 ? 0 : at_start) << "a play for each price";
            EXPECT_EQ(cube_rules().play_count_get(dungeon), server_plays(dungeon));
            began += has_run;
            owed += is_owed;
            certain += has_run && at_start >= 7;
            break;
        }
        case 1: {
            const bool was_owed = credit().is_paid(game_enum::GAME_TYPE_DUNGEON);
            const int free = dungeon_free();
            ASSERT_EQ(server_count("dungeon_free", 3), free);
            bool has_run = false;
            play(uniform(0, 0.1));
            ASSERT_TRUE(logic::dungeon::dungeon_entry::enter_dungeon(
                *logic::dungeon::data::local_data::getInstance().get_data_using_index(0)));
            const auto note_run = [&] { has_run |= !credit().is_paid(game_enum::GAME_TYPE_DUNGEON); };
            play(uniform(0, 20), note_run);
            ASSERT_NO_FATAL_FAILURE(end_round(note_run));
            const bool is_paid = !was_owed && (credit().is_paid(game_enum::GAME_TYPE_DUNGEON) || has_run);
            const bool is_free = is_paid && free >= 1;
            EXPECT_EQ(purse().key(), keys - (is_paid && !is_free));
            EXPECT_EQ(server_count("dungeon_free", 3), free - is_free) << "a free entry once, and only if paid";
            EXPECT_EQ(dungeon_free(), free - is_free);
            began += has_run;
            break;
        }
        case 2: {
            // The last row cleared, nothing more is counted.
            const int clears = boss().clear_count();
            const double when = uniform(0, 1);
            bool did_clear = false;
            play(uniform(0.5, 3), [&] {
                if (!did_clear && played >= when) did_clear = boss().dungeon_clear();
            });
            ASSERT_NO_FATAL_FAILURE(end_round());
            EXPECT_EQ(boss().clear_count(), clears + did_clear);
            cleared += did_clear;
            EXPECT_EQ(server_count("boss_dungeon_clears", -1), boss().clear_count());
            break;
        }
        }
    }
    std::printf("%d rounds: %d runs begun, %d entries owed, %d certain runs, %d boss clears, %d outages\n", rounds,
                began, owed, certain, cleared, outages);
    EXPECT_GT(began, 0);
    EXPECT_GT(owed, 0);
    EXPECT_GT(certain, 0);
    EXPECT_GT(outages, 0);
}

// After the wave the party stays where it fought; a hero that fell in the last moment rises just below the screen.
TEST_F(side_mode_journey, a_cleared_weekday_wave_leaves_the_party_where_it_stood) {
    start({.profile = "late", .server = "off"});
    const int game_mode = logic::game::save_data::getInstance().need_save_game_mode();
    ASSERT_TRUE(drive::enter_side_mode(*game, "cube_dungeon", 0));
    ASSERT_TRUE(game->run_until([] { return cube_stage() && cube_stage()->game_data()->did_clear(); }, 120));
    // The vault's fight leaves the settings' game mode as it was.
    EXPECT_EQ(logic::game::save_data::getInstance().need_save_game_mode(), game_mode);
    obj::hero::hero& hero = *cube_stage()->hero();
    hero.hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    ASSERT_TRUE(hero.is_dead());
    ASSERT_TRUE(game->run_until(cube_run_is_in<stages::cube_dungeon::state::result::state_dungeon_clear>, 10));
    EXPECT_FALSE(hero.is_dead());
    EXPECT_NEAR(hero.x(), game->screen_size().x / 2, 1);
    EXPECT_GT(hero.y(), game->screen_size().y);
    std::vector<engine::point> places{{hero.x(), hero.y()}};
    for_each_unit(*cube_stage()->pet_list(), [&](obj::unit::unit& in_pet) {
        places.push_back({in_pet.x(), in_pet.y()});
    });
    game->run(1.5);
    ASSERT_TRUE(cube_run_is_in<stages::cube_dungeon::state::result::state_dungeon_clear>());
    std::vector<engine::point> now{{hero.x(), hero.y()}};
    for_each_unit(*cube_stage()->pet_list(), [&](obj::unit::unit& in_pet) { now.push_back({in_pet.x(), in_pet.y()}); });
    EXPECT_EQ(now, places);
}

// Six runs make the seventh certain; the server keeps the count through a restart of the game and of itself.
TEST_F(side_mode_journey, the_seventh_cube_dungeon_run_pays_the_legend_cube_whatever_restarts_between) {
    start({.profile = "late"});
    constexpr int FRIDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_FRI;
    for (int run = 1; run <= 6; ++run) {
        SCOPED_TRACE(run);
        const int owned = cubes().total_size();
        const drive::side_run result = drive::fight_side_mode(*game, "cube_dungeon", FRIDAY);
        ASSERT_TRUE(result.won);
        EXPECT_EQ(cubes().total_size(), owned + 1);
        EXPECT_EQ(cube_rules().play_count_get(FRIDAY), run);
        ASSERT_TRUE(leave_for_the_hub());
        // Leaving forgets the chosen dungeon and the mode.
        EXPECT_EQ(cube_rules().dungeon_index, -1);
        EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_NORMAL);
        if (run == 3) {
            game->restart();
            ASSERT_TRUE(game->log_in());
        } else if (run == 5) {
            game->set_server_running(false);
            game->set_server_running(true);
        }
    }
    const drive::side_run seventh = drive::fight_side_mode(*game, "cube_dungeon", FRIDAY);
    ASSERT_TRUE(seventh.won);
    EXPECT_EQ(cube_rules().play_count_get(FRIDAY), 0);
    EXPECT_EQ(cubes().item_vec().back()->data()->grade(), logic::cube::cube_enum::GRADE_A_51);
    // The count of 0 is the server's as well.
    ASSERT_TRUE(leave_for_the_hub());
    game->restart();
    ASSERT_TRUE(game->log_in());
    drive::enter_side_mode(*game, "cube_dungeon", FRIDAY);
    EXPECT_EQ(cube_rules().play_count_get(FRIDAY), 1);
}

// A retry from the result pays again and starts the next run in place.
// A run left while it offers a revival, by a stone or for Starstones, takes the offer away with it.
TEST_F(side_mode_journey, a_revival_offer_does_not_follow_the_player_out_of_the_cube_dungeon) {
    start({.profile = "late", .server = "off"});
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "cube_dungeon", 0);
    for (int glance = 0; glance < 4000 && !mode->is_fighting(); ++glance) {
        mode->tend(*game);
        game->run(0.25);
    }
    ASSERT_TRUE(mode->is_fighting());
    auto& stage = static_cast<stages::stage_ingame_abstract&>(*stage_manager::getInstance().current_stage());
    stage.hero()->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    for_each_unit(*stage.pet_list(), [](obj::unit::unit& in_pet) { in_pet.dead(); });
    const auto offers = [this] {
        return game->state().shows(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM) ||
               game->state().shows(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    };
    ASSERT_TRUE(game->run_until(offers, 10));
    const double ruby = logic::user::user_data::getInstance().ruby();
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    game->run(1);
    EXPECT_FALSE(offers());
    // Only the mode's lobby and result are built anew; the shared revival questions are closed, not dropped.
    for (const int id : {int{popup_enums::POPUP_CUBE_DUNGEON_LOBBY}, int{popup_enums::POPUP_CUBE_DUNGEON_RESULT}})
        EXPECT_EQ(drive::popup_lookup::get_popup(id), nullptr) << id;
    EXPECT_EQ(logic::user::user_data::getInstance().ruby(), ruby);
}

TEST_F(side_mode_journey, a_cube_dungeon_retry_pays_once_and_plays_on_in_the_vault) {
    start({.profile = "late", .server = "off"});
    auto& purse = logic::user::user_data::getInstance();
    const double keys = purse.key();
    ASSERT_TRUE(drive::fight_side_mode(*game, "cube_dungeon", 0).won);
    EXPECT_EQ(purse.key(), keys - 1);
    ASSERT_TRUE(close_the_cube());
    ASSERT_TRUE(press(lang_text(lang_enum::RETRY)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    // The key stands just before the amount that it costs.
    const auto key = game->find_all("key");
    const auto amount = game->find_all("x1");
    ASSERT_EQ(key.size(), 1u);
    ASSERT_EQ(amount.size(), 1u);
    EXPECT_LE(key[0].box.right(), amount[0].box.x);
    EXPECT_GE(key[0].box.right(), amount[0].box.x - 32);
    EXPECT_NEAR(key[0].box.center().y, amount[0].box.center().y, 4);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 20));
    EXPECT_EQ(purse.key(), keys - 2);
    EXPECT_EQ(stage_manager::getInstance().current_stage_id(), stage_enum::ID_CUBE_DUNGEON);
    EXPECT_EQ(cube_rules().dungeon_index, 0);
}

// The lobby stands over the vault without taking its touches: its backdrop and its screen-sized ground let them
// through, and a tap away from its controls neither closes it nor starts the run.
TEST_F(side_mode_journey, the_cube_dungeon_lobby_lets_touches_off_its_controls_through_to_the_vault) {
    start({.profile = "late", .server = "off"});
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {&cube_row(0)});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
    const engine::point screen = game->screen_size();
    // The hero, drawn under the lobby, still takes a tap at its middle.
    const auto hero = game->find_all("hero");
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_TRUE(hero[0].touchable);
    for (const engine::shown_node& shown : game->find_all("bg_white")) EXPECT_FALSE(shown.touchable);
    game->tap({screen.x / 2, 40});
    game->run(1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_LOBBY));
    EXPECT_TRUE(is_in_lobby());
    ASSERT_TRUE(press("start_btn"));
    game->run(1);
    EXPECT_FALSE(is_in_lobby());
}

// The price line keeps what it showed when the popup opened: the keys spent elsewhere meanwhile change what the touch
// asks, not the line, and a touch that cannot pay leaves both as they were.
TEST_F(side_mode_journey, a_cube_dungeon_entry_keeps_its_price_line_when_the_touch_cannot_pay) {
    start({.profile = "late", .server = "off"});
    auto& purse = logic::user::user_data::getInstance();
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {&cube_row(0)});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(shows("x1"));
    ASSERT_TRUE(purse.key_sub(purse.key(), ""));
    ASSERT_TRUE(purse.sub_cost(logic::shop::shop_enum::PAY_TYPE_RUBY, purse.ruby() - 100, ""));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);
    EXPECT_EQ(purse.ruby(), 100);
    EXPECT_EQ(cube_rules().play_count_get(0), 0);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    EXPECT_TRUE(shows("x1"));
    EXPECT_FALSE(shows("x150"));
}

// The server goes away just after an entry is paid: the report of the play fails and the game turns offline, yet the
// run still knows its dungeon, is played, and pays its cube once.
TEST_F(side_mode_journey, a_paid_cube_dungeon_run_goes_on_when_the_server_goes_away) {
    start({.profile = "late"});
    constexpr int THURSDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_THU;
    const int owned = cubes().total_size();
    const double keys = logic::user::user_data::getInstance().key();
    const auto* row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(THURSDAY));
    ASSERT_TRUE(row);
    // The entry pays only once the server has told whether it is free.
    logic::cube_dungeon::cube_dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(0.5);
    game->set_server_running(false);
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {row});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
    EXPECT_FALSE(game->state().online);
    EXPECT_EQ(cube_rules().dungeon_index, THURSDAY);
    ASSERT_TRUE(press("start_btn"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_RESULT, 120));
    EXPECT_EQ(cubes().total_size(), owned + 1);
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys - 1);
}

// A weekday cube falls of the fallen pet's shadow: its legend cube on a roll of 15 % or less, else its ordinary
// level-51 one; a second death in the run drops nothing more.
TEST_F(side_mode_journey, a_weekday_cube_is_the_fallen_pet_s_and_legend_at_fifteen_percent_or_less) {
    start({.profile = "late", .server = "off"});
    drive::enter_side_mode(*game, "cube_dungeon", logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_WED);
    ASSERT_TRUE(game->run_until(cube_run_has_begun, 60));
    stages::cube_dungeon::stage_cube_dungeon& stage = *cube_stage();
    stages::cube_dungeon::game_data& run = *stage.game_data();
    ASSERT_FALSE(run.is_fix_cube_grade_a());
    // Arina's shadow (77) carries cubes 10 (ordinary) and 11 (legend).
    constexpr int ARINA = 77;
    for (const bool is_legend : {true, false}) {
        SCOPED_TRACE(is_legend);
        std::uint64_t seed = 1;
        for (;; ++seed) {
            engine::seed_random(seed);
            if ((engine::random() <= 0.15) == is_legend) break;
        }
        run.reset();
        engine::seed_random(seed);
        const auto cells_before = std::ssize(dropped_cells());
        const auto maker = engine::make<stages::cube_dungeon::util::util_reward>();
        ASSERT_TRUE(maker->make_reward_after_monster_dead(&stage, 384, 500, 0, true, ARINA));
        EXPECT_FALSE(maker->make_reward_after_monster_dead(&stage, 384, 500, 0, true, ARINA));
        EXPECT_TRUE(run.did_take_reward());
        // The one drop shows in the run's panel of gains.
        const std::vector<obj::reward_data> dropped = dropped_cells();
        ASSERT_EQ(std::ssize(dropped), cells_before + 1);
        EXPECT_EQ(dropped.back().type(), obj::reward_enum::TYPE_CUBE);
        EXPECT_EQ(dropped.back().index(), is_legend ? 11 : 10);
    }
    // A monster that stands for no pet drops nothing, even as the last.
    run.reset();
    const std::size_t cells_before = dropped_cells().size();
    EXPECT_FALSE(engine::make<stages::cube_dungeon::util::util_reward>()->make_reward_after_monster_dead(
        &stage, 384, 500, 0, true, 0));
    EXPECT_FALSE(run.did_take_reward());
    EXPECT_EQ(dropped_cells().size(), cells_before);
}

// The weekday dungeon's and the duel's states act on their own stages only: entered on a campaign field they open
// none of their popups and leave the field as it is.
TEST_F(side_mode_journey, the_vault_s_and_the_duel_s_states_do_nothing_on_another_mode_s_stage) {
    start({.profile = "early"});
    ASSERT_TRUE(game->battle(0, 2));
    const auto field_stage = [] {
        auto* const stage = dynamic_cast<stages::stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
        return stage && stage->game_data_abstract() && stage->state_machine() && stage->state_machine()->current_state()
                   ? stage
                   : nullptr;
    };
    ASSERT_TRUE(game->run_until([&] { return field_stage() != nullptr; }, 60));
    stages::stage_ingame_abstract* const field = field_stage();
    const int wave = field->game_data_abstract()->wave_phase;
    namespace vault = stages::cube_dungeon::state;
    namespace arena = stages::pvp_hero::state;
    for (stages::battle_state* const state : std::initializer_list<stages::battle_state*>{
             &vault::intro::state_intro::getInstance(), &vault::intro::state_intro_title_show::getInstance(),
             &vault::battle::state_revival_wait::getInstance(), &vault::result::state_result::getInstance(),
             &vault::result::state_dungeon_clear::getInstance(), &vault::battle::state_battle::getInstance(),
             &arena::intro::state_intro::getInstance(), &arena::battle::state_find_match::getInstance(),
             &arena::battle::state_move_for_battle::getInstance(), &arena::result::state_win::getInstance(),
             &arena::battle::state_battle::getInstance()}) {
        state->enter(field);
        state->execute(field, 1);
        state->exit(field);
    }
    game->run(0.5);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_LOBBY));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_RESULT));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_PVP_HERO_LOBBY));
    EXPECT_EQ(field->game_data_abstract()->wave_phase, wave);
}

// Once the result stands the run is over: the game turning offline then forgets the dungeon, so the free line hides
// and a retry opens nothing, while the way home still leaves.
TEST_F(side_mode_journey, a_cube_dungeon_result_turned_offline_forgets_its_dungeon) {
    start({.profile = "late"});
    constexpr int FRIDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_FRI;
    const auto* row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(FRIDAY));
    ASSERT_TRUE(row);
    logic::cube_dungeon::cube_dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(0.5);
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {row});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY, 30));
    ASSERT_TRUE(press("start_btn"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_RESULT, 120));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE));
    ASSERT_TRUE(press("btn_close"));
    game->run(1);
    logic::Session::getInstance().set_network_disable(false);
    game->run(0.5);
    EXPECT_EQ(cube_rules().dungeon_index, -1);
    EXPECT_FALSE(shows(lang_text(lang_enum::ENTER_FREE_COUNT, 0)));
    ASSERT_TRUE(press(lang_text(lang_enum::RETRY)));
    game->run(1);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_GO_TO_WORLD)));
    EXPECT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
}

// The game ends at random moments of an entry and its run, as if the process were killed. After each start the key,
// or an entry paid for before and owed, is spent or not, the cube is owned or not, and never the cube without the key.
TEST_F(side_mode_journey, a_cube_dungeon_run_ended_at_any_moment_grants_nothing_unpaid_and_nothing_twice) {
    constexpr int ROUNDS = 20;
    constexpr double LONGEST_RUN_SECONDS = 45;
    start({.profile = "late", .server = "off"});
    std::mt19937 chance{21};
    int granted = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        const int dungeon = round % 6;
        const auto tokens = [&] { return keys_owned() + logic::cube_dungeon::holds_credit(cube_row(dungeon)); };
        const double keys = tokens();
        const int owned = cubes().total_size();
        popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {&cube_row(dungeon)});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        const double end = std::uniform_real_distribution<double>(0, LONGEST_RUN_SECONDS)(chance);
        for (double played = 0; played < end; played += 1 / 60.0) {
            if (popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_LOBBY)) game->press("start_btn");
            game->run(1 / 60.0);
        }
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
        const double spent = keys - tokens();
        const int won = cubes().total_size() - owned;
        EXPECT_TRUE(spent == 0 || spent == 1) << spent;
        EXPECT_TRUE(won == 0 || won == 1) << won;
        EXPECT_FALSE(won == 1 && spent == 0) << "a cube without its entry";
        granted += won;
    }
    // The random moments fall on both sides of the payment of the cube.
    EXPECT_GT(granted, 0);
    EXPECT_LT(granted, ROUNDS);
}

TEST_F(side_mode_journey, duels_are_won_and_lost_against_the_test_opponent_and_counted) {
    start({.profile = "late"});
    const int game_mode = logic::game::save_data::getInstance().need_save_game_mode();
    EXPECT_TRUE(drive::fight_side_mode(*game, "duel", 2).won);
    EXPECT_EQ(duel_record().win, 1);
    // A duel's fight leaves the settings' game mode as it was.
    EXPECT_EQ(logic::game::save_data::getInstance().need_save_game_mode(), game_mode);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PVP_HERO_PAUSE));
    ASSERT_TRUE(press("성 밖으로"));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_NORMAL);

    EXPECT_FALSE(drive::fight_side_mode(*game, "duel", 1).won);
    EXPECT_EQ(duel_record().lose, 1);
    ASSERT_TRUE(press("성 밖으로"));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));

    // Leaving a counted duel before its end is a loss, after a confirmation.
    drive::enter_side_mode(*game, "duel", 0);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PVP_HERO_PAUSE));
    ASSERT_TRUE(press("성 밖으로"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PVP_HERO_COMMON));
    // The answer clicks, and so does the pause's exit step that it runs.
    const int effects = effects_started();
    ASSERT_TRUE(press("네"));
    EXPECT_EQ(effects_started() - effects, 2);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    EXPECT_EQ(duel_record().lose, 2);
    EXPECT_EQ(duel_record().win, 1);
}

// The duel's panels name both fighters from the start, and the opponent's button follows its own cooltime and mana.
TEST_F(side_mode_journey, the_duel_hud_names_both_fighters_and_follows_the_opponent_s_skill) {
    start({.profile = "late"});
    drive::open_duel_lobby(*game, 0);
    ASSERT_NE(duel_stage(), nullptr);
    stages::pvp_hero::scene::ui_scene& hud = *duel_stage()->ui_scene();
    // The field's own panels have no place in a duel: the battle's HUD getters find none, but the hero's skill.
    const stages::stage_ingame_abstract& battle = *duel_stage();
    EXPECT_EQ(stages::mode_rules::of(&battle).shared_hud(), nullptr);
    EXPECT_EQ(battle.potion(), nullptr);
    EXPECT_EQ(battle.pet_pic(), nullptr);
    EXPECT_EQ(battle.revival_time(), nullptr);
    EXPECT_EQ(battle.skill(), hud.skill());

    // From the bottom: the panels, both skill rows, the countdown, the title, the win word and the lose word.
    const std::vector<const engine::display_object*> order{hud.hud(),        hud.skill(), hud.monster_skill(),
                                                           hud.ready_time(), hud.title(), hud.result_win(),
                                                           hud.result_fail()};
    for (std::size_t at = 1; at < order.size(); ++at)
        EXPECT_LT(hud.child_index(order[at - 1]), hud.child_index(order[at]));
    // Those seven and nothing more: a duel has no floor word and no clear word.
    EXPECT_EQ(hud.num_children(), static_cast<int>(order.size()));

    hud.hud()->reset();
    const auto& record = duel_record();
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PVP_STAT, lang_text(lang_enum::TXT_HERO), 1, 0, 0)));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PVP_STAT, logic::user::user_data::getInstance().platform_user_name(),
                                obj::hero_manager::getInstance().level(), record.win, record.lose)));

    obj::monster::monster* const enemy = duel_opponent();
    ASSERT_NE(enemy, nullptr);
    const int skill = duel_opponent_skill();
    const auto* const row = logic::skill::data::local_data::getInstance().get_data_using_index(skill);
    ASSERT_NE(row, nullptr);
    const engine::button* button = nullptr;
    for (const auto& node : game->nodes())
        if (hud.monster_skill()->contains(node.node) && !button)
            button = dynamic_cast<const engine::button*>(node.node);
    ASSERT_NE(button, nullptr);
    // The opponent's own cooltime counts, not the skill's table value.
    enemy->stat().skill_cooltime = 3;
    enemy->stat().mp = row->need_mp();
    ASSERT_LT(enemy->skill_cooltime(), row->cooltime());
    stages::pvp_hero::monster_skill& bar = *hud.monster_skill();
    ASSERT_TRUE(bar.start_cooltime(skill));
    EXPECT_FALSE(button->enabled());
    bar.update(enemy->skill_cooltime() + 0.5);
    EXPECT_TRUE(button->enabled());
    // Without the mana the button stays grey.
    enemy->stat().mp = row->need_mp() - 1;
    bar.refresh(true);
    EXPECT_FALSE(button->enabled());

    // The lose word goes by itself; the win word stays.
    hud.result_fail()->show(1);
    hud.result_win()->show(1);
    game->run(1.5);
    EXPECT_TRUE(hud.result_fail()->visible());
    game->run(2);
    EXPECT_FALSE(hud.result_fail()->visible());
    EXPECT_TRUE(hud.result_win()->visible());

    // A new duel starts without the last opponent's button, and the row's own reset only empties it.
    hud.reset();
    EXPECT_EQ(hud.monster_skill()->num_children(), 0);
    ASSERT_TRUE(bar.make(skill));
    EXPECT_EQ(bar.num_children(), 1);
    bar.reset(false);
    EXPECT_EQ(bar.num_children(), 0);
}

// The countdown reads 3, 2 and 1, never 0, and the fight begins 3 real seconds after it appeared.
TEST_F(side_mode_journey, the_duel_counts_down_three_two_one_and_fights_three_seconds_later) {
    start({.profile = "late"});
    drive::open_duel_lobby(*game, 0);
    stages::pvp_hero::stage_pvp_hero* const stage = duel_stage();
    ASSERT_NE(stage, nullptr);
    namespace duel_state = stages::pvp_hero::state::battle;
    const auto is_in = [stage](const engine::object& in_state) {
        return stage->state_machine()->current_state() == &in_state;
    };
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(game->run_until([&] { return is_in(duel_state::state_ready::getInstance()); }, 10));
    const auto number = [&] {
        for (const auto& node : game->nodes())
            if (const auto* const text = dynamic_cast<const engine::text_field*>(node.node);
                text && stage->ui_scene()->ready_time()->contains(text))
                return text->text();
        return std::string();
    };
    constexpr double STEP = 0.05;
    std::vector<std::string> counted;
    double waited = 0;
    while (is_in(duel_state::state_ready::getInstance()) && waited < 5) {
        game->run(STEP);
        waited += STEP;
        if (is_in(duel_state::state_ready::getInstance()) && (counted.empty() || counted.back() != number()))
            counted.push_back(number());
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(waited, 3, 2 * STEP);
    EXPECT_TRUE(is_in(duel_state::state_battle::getInstance()));
}

// Resting, as on the way out, puts only the hero's skills out of reach; the opponent's row stays as it was.
TEST_F(side_mode_journey, the_duel_s_idle_state_greys_only_the_hero_s_skills) {
    start({.profile = "late"});
    drive::open_duel_lobby(*game, 0);
    stages::pvp_hero::stage_pvp_hero* const stage = duel_stage();
    ASSERT_NE(stage, nullptr);
    stages::pvp_hero::scene::ui_scene& hud = *stage->ui_scene();
    const auto* const row = logic::skill::data::local_data::getInstance().get_data_using_index(duel_opponent_skill());
    ASSERT_NE(duel_opponent(), nullptr);
    ASSERT_NE(row, nullptr);
    duel_opponent()->stat().mp = row->need_mp();
    hud.skill()->refresh(true);
    hud.monster_skill()->refresh(true);
    const auto enabled_in = [&](const engine::container* in_row) {
        for (const auto& node : game->nodes())
            if (const auto* const button = dynamic_cast<const engine::button*>(node.node);
                button && in_row->contains(node.node) && button->enabled())
                return true;
        return false;
    };
    ASSERT_TRUE(enabled_in(hud.monster_skill()));

    ASSERT_TRUE(stage->brain()->set_idle_state());
    EXPECT_TRUE(stage->brain()->is_idle_mode());
    EXPECT_FALSE(enabled_in(hud.skill()));
    EXPECT_TRUE(enabled_in(hud.monster_skill()));
}

// The duel puts the hero's skills out of reach before its icon has arrived: the button comes grey, however late.
TEST_F(side_mode_journey, the_hero_s_skill_button_stands_grey_in_the_duel_lobby) {
    start({.profile = "late"});
    drive::open_duel_lobby(*game, 0);
    ASSERT_NE(duel_stage(), nullptr);
    const engine::container& row = *duel_stage()->ui_scene()->skill();
    game->run(1);
    const engine::button* button = nullptr;
    for (const auto& node : game->nodes())
        if (!button && row.contains(node.node)) button = dynamic_cast<const engine::button*>(node.node);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(button->alpha(), stages::game_ui::skill_item_abstract::DISABLED_ALPHA);
}

// Each name line stays on the screen in one line of its 502-unit box, however long the name.
TEST_F(side_mode_journey, the_duel_name_lines_stay_in_one_line_of_their_box) {
    start({.profile = "late"});
    drive::open_duel_lobby(*game, 0);
    stages::pvp_hero::stage_pvp_hero* const stage = duel_stage();
    ASSERT_NE(stage, nullptr);
    stages::pvp_hero::scene::ui_scene& ui = *stage->ui_scene();
    stages::pvp_hero::hud& hud = *ui.hud();
    hud.reset();

    struct line_case {
        bool is_enemy;
        std::string name;
    };
    const std::string long_name(40, 'W');
    for (const line_case& each : {line_case{true, "Rival"}, line_case{false, "Player"}, line_case{true, long_name},
                                  line_case{false, long_name}}) {
        SCOPED_TRACE(each.name);
        if (each.is_enemy)
            hud.character_info_set_enemy(each.name, 61, 12, 3);
        else
            hud.character_info_set_my(each.name, 61, 12, 3);
        const engine::text_field* line = nullptr;
        const std::function<void(const engine::container&)> find = [&](const engine::container& in_parent) {
            for (const auto& child : in_parent.children()) {
                const auto* const text = dynamic_cast<const engine::text_field*>(child.get());
                if (text && text->text().find(each.name) != std::string::npos) line = text;
                if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) find(*inner);
            }
        };
        find(hud);
        ASSERT_NE(line, nullptr);
        const engine::text_field& txt = *line;
        const engine::rect ink = txt.text_bounds();
        const engine::point left = txt.local_to_global({ink.x, ink.y});
        const engine::point right = txt.local_to_global({ink.x + ink.width, ink.y + ink.height});
        EXPECT_GE(left.x, 0);
        EXPECT_LE(right.x, enums::WIDTH());
        EXPECT_EQ(txt.width(), 502);
        EXPECT_LE(ink.x + ink.width, txt.width());
        // One line, set smaller when it must be.
        EXPECT_EQ(txt.num_lines(), 1);
    }
}

// The editor's stats are the hero's at its own level; what was just put in is marked, so that one touch takes it out,
// and an empty slot may be chosen.
TEST_F(side_mode_journey, the_duel_editor_shows_the_hero_s_level_and_marks_what_it_just_put_in) {
    using ee = logic::equipment::equipment_enum;
    start({.profile = "late"});
    auto& duel = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info()->pvp_data();
    const auto& hero = obj::hero_manager::getInstance();
    auto stat = hero.base_stat();
    const auto abilities = hero.ability_data();
    ASSERT_TRUE(stat && abilities);
    ASSERT_TRUE(hero.stat_buff_equipment_pvp(*stat));
    hero.stat_buff_passive(*stat, *abilities);
    obj::stat_manager::getInstance().pvp_hero_buff(*stat);
    // The loadout has never been filled: its own sum would be that of level 1.
    ASSERT_LT(duel.lv, 0);
    ASSERT_NE(logic::pvp_hero::pvp_hero_manager::getInstance().make_enemy_stat(&duel, nullptr)->hp, stat->hp);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    const auto& words = obj::stat_manager::getInstance();
    EXPECT_TRUE(shows(words.str_level(hero.level())));
    EXPECT_TRUE(shows(words.str_hp(stat->hp)));
    EXPECT_TRUE(shows(words.str_attack(stat->attack())));

    // A skill equipped from its panel goes into the first slot, and a single touch there takes it off again.
    ASSERT_TRUE(tap_emblem("inventory_icon_skill"));
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_FALSE(owned.empty());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, owned[0].index());
    game->run(0.1);
    EXPECT_TRUE(game->find_all("info_bg").empty()) << "the skill's panel stands on the camp itself";
    ASSERT_TRUE(press("장착하기"));
    ASSERT_EQ(duel.skill_index, owned[0].index());
    const auto slots = game->find_all("slot_skill_empty");
    ASSERT_FALSE(slots.empty());
    // The slot's picture loads in the background, and until it shows the slot takes no touch.
    game->run(0.5);
    game->tap(slots.front().box.center());
    game->run(0.5);
    EXPECT_EQ(duel.skill_index, -1);

    // An empty gear slot takes the touch, and the panel keeps the piece that it showed.
    ASSERT_TRUE(tap_emblem("inventory_icon_equipment"));
    const auto* const weapon =
        logic::equipment::info::equipment_info_manager::getInstance().get_item_vec(ee::TYPE_WEAPON).front();
    logic::equipment::equipment_manager::getInstance().dispatch_touch(weapon->inventory_index(),
                                                                      ee::EQUIP_STATE_INVENTORY);
    game->run(0.5);
    const std::string name = logic::equipment::equipment_manager::getInstance().str_name(weapon->base_data());
    const auto named = [&] {
        for (const auto& node : game->nodes())
            if (node.description.text.starts_with(name)) return true;
        return false;
    };
    ASSERT_TRUE(named());
    int touched = 0;
    const auto ear = engine::make<engine::object>();
    logic::equipment::equipment_manager::getInstance().add_event_listener(
        logic::equipment::equipment_manager::EVENT_TOUCH, ear, [&](int in_index, unsigned in_state) {
            EXPECT_EQ(in_index, -1);
            EXPECT_EQ(in_state, ee::EQUIP_STATE_EQUIPPED);
            ++touched;
        });
    const auto empty = game->find_all("btn_type1");
    ASSERT_FALSE(empty.empty());
    game->tap(empty.front().box.center());
    game->run(0.5);
    EXPECT_EQ(touched, 1);
    EXPECT_TRUE(named()) << "the panel keeps the piece it showed";
}

// The editor sets the duel loadout alone: the pieces and the skill that the hero wears elsewhere stay as they were.
TEST_F(side_mode_journey, the_duel_editor_equips_takes_off_and_sets_one_skill_for_the_duel_alone) {
    using ee = logic::equipment::equipment_enum;
    start({.profile = "late"});
    auto* const set = logic::dress::full_set::full_set_manager::getInstance().current_full_set_info();
    auto& duel = set->pvp_data();
    const int worn_weapon = set->get_inventory_index(ee::TYPE_WEAPON);
    const int worn_skill = set->get_skill_index(0);
    const logic::equipment::info::equipment_info* spare = nullptr;
    for (const logic::equipment::info::equipment_info* piece :
         logic::equipment::info::equipment_info_manager::getInstance().get_item_vec(ee::TYPE_WEAPON))
        if (piece->inventory_index() != worn_weapon &&
            !logic::equipment::equipment_kind::is_blacksmith_piece(piece->equipment_index()) &&
            piece->inventory_index() != duel.get_equipment_inventory_index(ee::TYPE_WEAPON))
            spare = piece;
    ASSERT_NE(spare, nullptr);

    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    ASSERT_TRUE(tap_emblem("inventory_icon_equipment"));
    // The duel's bag counter and selected tab read red, and it neither sells nor leads to the warehouse.
    const auto is_red = [&](const std::string& in_text) {
        const auto found = game->find_all(in_text);
        const auto* const text = found.empty() ? nullptr : dynamic_cast<const engine::text_field*>(found[0].node);
        return text && text->format().color == 0xFF0000u;
    };
    EXPECT_TRUE(is_red(std::to_string(logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count()) + "/" +
                       std::to_string(logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX)));
    EXPECT_TRUE(is_red(ee::str_equipment(ee::TYPE_WEAPON)));
    EXPECT_FALSE(is_red(ee::str_equipment(ee::TYPE_SHIELD)));
    EXPECT_FALSE(shows(lang_text(lang_enum::SELL_ALL)));
    EXPECT_TRUE(game->find_all("equipment/btn_go_warehouse").empty());
    // The bag offers what the hero wears, which may go into the duel loadout too, and hides what that holds.
    const auto listed = [&](int in_inventory_index) {
        const auto cells = game->find_all("slot");
        const contents::character_manage::item_grid* grid = nullptr;
        for (const engine::display_object* node = cells.empty() ? nullptr : cells.front().node; node && !grid;
             node = node->parent())
            grid = dynamic_cast<const contents::character_manage::item_grid*>(node);
        if (!grid) ADD_FAILURE() << "no bag grid shows";
        const auto items =
            grid ? drive::grid_lookup::listed_items(*grid) : std::vector<const logic::stat_obj::stat_obj_info*>{};
        return std::any_of(items.begin(), items.end(),
                           [&](const auto* in_item) { return in_item->inventory_index() == in_inventory_index; });
    };
    ASSERT_NE(worn_weapon, -1);
    EXPECT_TRUE(listed(worn_weapon));
    EXPECT_TRUE(listed(spare->inventory_index()));
    logic::equipment::equipment_manager::getInstance().dispatch_touch(spare->inventory_index(),
                                                                      ee::EQUIP_STATE_INVENTORY);
    ASSERT_TRUE(press("장착하기"));
    EXPECT_EQ(duel.get_equipment_inventory_index(ee::TYPE_WEAPON), spare->inventory_index());
    EXPECT_EQ(set->get_inventory_index(ee::TYPE_WEAPON), worn_weapon);
    EXPECT_FALSE(listed(spare->inventory_index()));
    EXPECT_TRUE(listed(worn_weapon));
    ASSERT_TRUE(press("해제하기"));
    EXPECT_EQ(duel.get_equipment_inventory_index(ee::TYPE_WEAPON), -1);
    EXPECT_EQ(set->get_inventory_index(ee::TYPE_WEAPON), worn_weapon);
    EXPECT_TRUE(listed(spare->inventory_index()));

    // One skill slot; choosing another skill replaces the first.
    ASSERT_TRUE(tap_emblem("inventory_icon_skill"));
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_GE(owned.size(), 2u);
    for (const auto& skill : {owned[0], owned[1]}) {
        game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, skill.index());
        ASSERT_TRUE(press("장착하기"));
        EXPECT_EQ(duel.skill_index, skill.index());
    }
    EXPECT_TRUE(game->find_all("info_bg").empty()) << "the skill's panel stands bare on the camp, as the gear's does";
    ASSERT_TRUE(press("해제하기"));
    EXPECT_EQ(duel.skill_index, -1);
    EXPECT_EQ(set->get_skill_index(0), worn_skill);
}

// The panel's take-off button does nothing, silently, once the set it was shown for is gone.
TEST_F(side_mode_journey, the_duel_skill_panel_takes_off_nothing_without_its_set) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    ASSERT_TRUE(tap_emblem("inventory_icon_skill"));
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_FALSE(owned.empty());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, owned[0].index());
    ASSERT_TRUE(press("장착하기"));
    game->run(0.5);
    ASSERT_TRUE(shows("해제하기"));
    int changes = 0;
    const auto ear = engine::make<engine::object>();
    logic::skill::skill_manager::getInstance().add_event_listener(logic::skill::skill_manager::EVENT_EQUIP_SKILL, ear,
                                                                  [&](int, int) { ++changes; });
    logic::dress::full_set::full_set_info_manager::getInstance().reset();
    const int sounds = effects_started();
    ASSERT_TRUE(press("해제하기"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(effects_started(), sounds) << "no equip sound";
    // Told of a change meanwhile, the panel keeps its buttons as they were.
    logic::skill::skill_manager::getInstance().dispatch_event(logic::skill::skill_manager::EVENT_EQUIP_SKILL, 0, -1);
    game->run(0.1);
    EXPECT_TRUE(shows("해제하기"));
    EXPECT_FALSE(shows("장착하기"));
}

// A touch on a filled slot tells the editor, by the row's event, which slot it was and its skill; the editor lets the
// card go and shows that skill.
TEST_F(side_mode_journey, the_duel_skill_slot_row_says_which_slot_and_skill_it_selected) {
    using contents::character_manage::skill::slot::select_data;
    using contents::character_manage::skill::slot::skill_slot_row;
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    ASSERT_TRUE(tap_emblem("inventory_icon_skill"));
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_GE(owned.size(), 2u);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, owned[0].index());
    ASSERT_TRUE(press("장착하기"));
    game->run(0.5);
    const auto slots = game->find_all("slot_skill_empty");
    ASSERT_EQ(slots.size(), 3u);
    skill_slot_row* row = nullptr;
    for (engine::display_object* node = slots.front().node; node && !row; node = node->parent())
        row = dynamic_cast<skill_slot_row*>(node);
    ASSERT_NE(row, nullptr);
    std::vector<std::pair<int, int>> heard;
    const auto ear = engine::make<engine::object>();
    row->add_event_listener(skill_slot_row::EVENT_SELECT, ear,
                            [&](const select_data& in_data) { heard.emplace_back(in_data.type, in_data.skill_index); });
    // Another skill in the panel, and the slot left unmarked, so that the touch selects it rather than empties it.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_SKILL, owned[1].index());
    row->unselect();
    game->tap(slots.front().box.center());
    game->run(0.5);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, owned[0].index()}}));
    EXPECT_EQ(drive::slot_lookup::selected_type(*row), 0);
    EXPECT_TRUE(shows("해제하기")) << "the panel shows the slot's skill, which the loadout holds";
    EXPECT_EQ(logic::dress::full_set::full_set_manager::getInstance().current_full_set_info()->pvp_data().skill_index,
              owned[0].index());
    // The empty slots beside it say nothing.
    game->tap(slots[1].box.center());
    game->run(0.5);
    EXPECT_EQ(heard.size(), 1u);
}

// A skill card builds its picture first and its lines under it from the top: type, name, description, cost.
TEST_F(side_mode_journey, the_duel_skill_card_lays_its_picture_under_its_lines_in_their_order) {
    start({.profile = "late"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CHARACTER_MANAGE_PVP));
    ASSERT_TRUE(tap_emblem("inventory_icon_skill"));
    game->run(1);
    const auto& owned = logic::skill::info::skill_info_manager::getInstance().item_vec();
    ASSERT_FALSE(owned.empty());
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(owned[0].index());
    ASSERT_NE(skill, nullptr);
    const auto found = game->find_all(fill_text("{0}초/{1}MP 소모", skill->cooltime(), skill->need_mp()));
    ASSERT_FALSE(found.empty());
    const engine::container* const card = found.front().node->parent();
    ASSERT_NE(dynamic_cast<const contents::character_manage::skill::info::check_then_lines*>(card), nullptr);
    int picture_at = -1;
    for (int at = 0; at < card->num_children() && picture_at < 0; ++at)
        if (dynamic_cast<const user_pic*>(card->child_at(at))) picture_at = at;
    ASSERT_GE(picture_at, 0) << "the card holds the skill's picture";
    ASSERT_LT(picture_at + 1, card->num_children());
    EXPECT_NE(dynamic_cast<const engine::image*>(card->child_at(picture_at + 1)), nullptr)
        << "the check comes right after the picture";
    std::vector<const engine::display_object*> lines;
    for (int at = 0; at < card->num_children(); ++at) {
        if (!dynamic_cast<const engine::text_field*>(card->child_at(at))) continue;
        EXPECT_LT(picture_at, at) << "the picture lies under every line";
        lines.push_back(card->child_at(at));
    }
    ASSERT_EQ(lines.size(), 4u);
    std::vector<double> tops;
    for (const engine::display_object* line : lines) tops.push_back(line->y());
    EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end())) << "each line is built below the one before it";
    EXPECT_EQ(lines.back(), found.front().node);
}

} // namespace
} // namespace packbound
