/*
 * Checks the infinite bridge, the dungeons, the boss dungeon and the special entries: how records
 * and tables are read, when the keeper warning shows, and what an entry costs. Short JSON
 * documents go into shared singleton managers, whose state is then compared with the record or row
 * expected. Cases that talk to the server log in with a canned answer and call run() so that
 * answers and delayed popups can arrive. A case that reloads a table replaces its rows, so
 * pointers taken earlier are not read afterwards.
 */
#include <cmath>

#include "game/logic/boss_dungeon/boss_dungeon_connect_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_connect_manager.h"
#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon/reward/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/infinite_bridge/reward_data/local_data.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util_crypt.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using namespace logic::dungeon;
using namespace logic::infinite_bridge;
using side_modes = gear_test;

auto& bridge() { return infinite_bridge_info_manager::getInstance(); }

TEST_F(side_modes, the_bridge_keeps_its_highest_floor_through_moves_and_rebirths) {
    bridge().current_stage(250);
    bridge().reserve_stage_set(200, false);
    // Floor 0 is no target and the move is refused; floors start at 1.
    EXPECT_FALSE(bridge().move_stage(0));
    EXPECT_TRUE(bridge().move_stage(120));
    // Moving down to 120 leaves the reserved floor at 200; only the rebirth below clears it.
    EXPECT_EQ(bridge().reserve_stage(), 200);
    EXPECT_FALSE(did_open(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    // The popup opens some time after the move, not within the call, so time has to pass before it
    // can be seen.
    run(1.1);
    EXPECT_TRUE(did_open(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));

    // A rebirth counts one up, puts the hero back on floor 1 and clears the reserved floor to -1,
    // while the highest floor stays 250. The restart then shows that all four values were saved.
    bridge().revival(bridge().current_stage());
    restart();
    EXPECT_EQ(bridge().save(), parse(R"({"r_c": 1, "c_s": 1, "m_s": 250, "r_s": -1})"));
}

TEST_F(side_modes, a_saved_bridge_raises_only_floors_below_the_first) {
    // Only the highest floor is mended here, from 0 to 1. The negative count and the huge current
    // floor come back as written, and the highest floor is not pulled up to the current one.
    ASSERT_TRUE(bridge().load(parse(R"({"r_c": -2, "c_s": 1500000, "m_s": 0})")));
    EXPECT_EQ(bridge().save(), parse(R"({"r_c": -2, "c_s": 1500000, "m_s": 1, "r_s": -1})"));
    // Setting the floor, unlike loading it, does raise the highest one: from 1 to 3.
    bridge().current_stage(3);
    EXPECT_EQ(bridge().max_stage(), 3);

    // Only a missing record is refused; one that holds none of the keys reads as all of them absent.
    EXPECT_FALSE(bridge().load(engine::json()));
    EXPECT_EQ(bridge().current_stage(), 3);
    // A bare number is accepted like an empty record and resets the bridge to its defaults, so a
    // load that returns true may still wipe the progress.
    ASSERT_TRUE(bridge().load(parse("7")));
    EXPECT_EQ(bridge().save(), parse(R"({"r_c": 0, "c_s": 1, "m_s": 1, "r_s": -1})"));
}

TEST_F(side_modes, a_strong_keeper_is_announced_on_new_tenth_floors_only) {
    const auto& rules = infinite_bridge_manager::getInstance();
    // The callback does nothing, because only the returned verdict matters here.
    const auto warns = [&](int in_floor) {
        return rules.check_show_rebirth_keeper_warning_popup(in_floor, {owner(), [] {}});
    };
    obj::hero_manager::getInstance().refresh_stat(nullptr, false);
    bridge().current_stage(100);
    EXPECT_FALSE(warns(110));
    // From here on the keeper is strong enough to warn, so each later refusal comes from the floor
    // itself: 111 is no tenth floor, and 100 has been reached already.
    bridge().rebirth_keeper_data().lv = 100;
    EXPECT_TRUE(warns(110));
    EXPECT_FALSE(warns(111));
    EXPECT_FALSE(warns(100));

    // Both stats are built for a level 100 keeper and differ only in the weapon, so their
    // difference in attack has to be the weapon's main stat.
    obj::unit_stat bare, armed;
    rules.reset_rebirth_keeper_stat(100, bare);
    const auto weapon = bag().make_info(equipment_enum::INDEX_WEAPON_BLOOD);
    bridge().rebirth_keeper_data().set_equipment(equipment_enum::TYPE_WEAPON, weapon);
    rules.reset_rebirth_keeper_stat(100, armed);
    EXPECT_EQ(armed.attack() - bare.attack(), weapon->get_stat(0)->value());
}

// The keeper is too strong while the hero deals no more than the keeper's damage less 150, or nothing at all.
TEST_F(side_modes, the_keeper_warning_turns_on_the_hero_s_damage_at_its_margin) {
    const auto& rules = infinite_bridge_manager::getInstance();
    const auto warns = [&] { return rules.check_show_rebirth_keeper_warning_popup(110, {owner(), [] {}}); };
    auto& hero = obj::hero_manager::getInstance();
    hero.refresh_stat(nullptr, false);
    bridge().current_stage(100);
    auto& keeper = bridge().rebirth_keeper_data();
    keeper.lv = 1;
    obj::unit_stat bare;
    ASSERT_TRUE(rules.reset_rebirth_keeper_stat(1, bare));
    // What the hero deals is his attack less the keeper's defence, taken from a keeper without
    // gear.
    const int hero_damage = hero.stat().attack() - bare.defence();
    // A hero who dealt nothing would be warned at any margin, and the cases around the margin
    // would then prove nothing.
    ASSERT_GE(hero_damage, 1);
    // Gear whose lines are known: a weapon for the keeper's attack, a shield for its defence.
    const auto gear = [&](unsigned in_index, int in_stat, double in_value) {
        auto piece = bag().make_info(static_cast<int>(in_index));
        piece->load_from_server(0, 0, in_stat, in_value, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                false);
        return piece;
    };
    // The weapon attack that makes the keeper's damage exactly 150 more than the hero's. If the
    // hero deals 40, a keeper dealing 190 warns and one dealing 189 does not, which is the pair
    // tried in the loop.
    const double even = hero_damage + 150 + hero.stat().defence() - bare.attack();
    for (const auto& [extra, is_strong] : {std::pair{0.0, true}, {-1.0, false}}) {
        const auto weapon = gear(equipment_enum::INDEX_WEAPON_BLOOD, 0, even + extra);
        keeper.set_equipment(equipment_enum::TYPE_WEAPON, weapon.get());
        EXPECT_EQ(warns(), is_strong) << extra;
    }
    // A shield worn in the weapon's slot adds nothing.
    const auto misplaced = gear(equipment_enum::INDEX_SHIELD_BLOOD, 0, even);
    keeper.set_equipment(equipment_enum::TYPE_WEAPON, misplaced.get());
    EXPECT_FALSE(warns());
    // A hero who deals nothing always meets a strong keeper.
    const auto shield = gear(equipment_enum::INDEX_SHIELD_BLOOD, 1, hero_damage);
    keeper.set_equipment(equipment_enum::TYPE_SHIELD, shield.get());
    EXPECT_TRUE(warns());
}

TEST_F(side_modes, the_bridge_s_reward_columns_become_one_full_draw) {
    const auto table = engine::make<reward_data::local_data>();
    ASSERT_TRUE(table->load_data());
    for (const auto& [level, count] : {std::pair{0, 14}, {1, 20}, {2, 26}}) {
        const auto& rewards = table->get_data_using_index(level)->reward_vec;
        EXPECT_EQ(std::ssize(rewards), count);
        double total = 0;
        for (const auto& entry : rewards) total += entry.ratio();
        // The ratios are fractions whose sum picks up rounding errors, hence a tolerance instead
        // of an exact 1.
        EXPECT_NEAR(total, 1, 1e-9);
    }
    const auto& rewards = table->get_data_using_index(2)->reward_vec;
    using reward_data::infinite_bridge_reward_grade;
    // The entry's extra data is asked for as a grade; an entry without any, such as the first,
    // holds a null pointer.
    const auto* const grade = additional_as<infinite_bridge_reward_grade>(rewards[6]);
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ((std::array{rewards[6].type(), rewards[6].index(), grade->grade()}), (std::array{8, 2, 1}));
    EXPECT_EQ(rewards[0].additional_data(), nullptr);
    EXPECT_EQ((std::array{rewards[19].index(), rewards[22].index()}), (std::array{9, 6}));

    // Only the table's own columns offer anything: an all-types equipment column or pick card of a kind that has
    // none is no reward, and the all-types A 51 card comes last whatever the row lists before it.
    ASSERT_TRUE(table->load_document(
        parse(R"([{"idx": 0, "ec_a51_al": 0.2, "e_n_al": 0.5, "ec_b51_al": 0.5, "ec_n_al": 0.5, "i": 0.3}])")));
    const auto& odd = table->get_data_using_index(0)->reward_vec;
    // Five reward columns are given and two become rewards: "i" and "ec_a51_al". The card is
    // written first in the row and still comes out second.
    ASSERT_EQ(odd.size(), 2U);
    EXPECT_EQ((std::array{odd[0].type(), odd[0].index(), odd[1].type()}), (std::array{4, 16, 12}));
}

TEST_F(side_modes, the_boss_dungeon_s_last_run_repeats) {
    auto& clears = logic::boss_dungeon::boss_dungeon_manager::getInstance();
    const int last = logic::boss_dungeon::data::local_data::getInstance().last_index();
    clears.load(parse(R"({"c_c": -3})"));
    // The count of -3 is treated as 0, so this first clear makes it 1 and not -2.
    EXPECT_TRUE(clears.dungeon_clear());
    EXPECT_EQ(clears.clear_count(), 1);
    // The clear is reported with the player first, then the new count.
    const auto& outbox = logic::network::http_connect::getInstance().outbox();
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(outbox.begin()->second.name, "boss_dungeon_clear_set_req");
    // The trailing & belongs to the check: without it a count of 10 would match as well.
    EXPECT_TRUE(outbox.begin()->second.data.to_string().starts_with(
        "uid=" + logic::user::user_data::getInstance().uid() + "&count=1&"));
    // A count far past the table ends at the last row. A clear there answers false and leaves the
    // count alone.
    clears.load(parse(R"({"c_c": 5000})"));
    EXPECT_FALSE(clears.dungeon_clear());
    EXPECT_EQ(clears.clear_count(), last);
    // Neither the refused clear nor a negative count reports anything.
    EXPECT_FALSE(logic::boss_dungeon::boss_dungeon_connect_manager::getInstance().clear_set(-1));
    EXPECT_EQ(outbox.size(), 1u);
}

TEST_F(side_modes, a_boss_dungeon_row_keeps_one_for_an_act_count_that_is_absent_or_below_one) {
    logic::boss_dungeon::data::boss_dungeon_data row;
    row.load(parse(R"({"i": 2, "a3_e_c": 0, "a3_e_a_c": -2, "a4_e_c": 3})"));
    // The record itself holds 1 there, not only its accessors.
    EXPECT_EQ(row.enemy_counts[2], 1);
    EXPECT_EQ(row.appear_counts[2], 1);
    EXPECT_EQ(row.appear_counts[0], 1);
    EXPECT_EQ(row.enemy_counts[3], 3);
    EXPECT_EQ(std::tuple(row.get_enmey_count(3), row.get_enmey_appear_count(3), row.get_enmey_count(4)),
              std::tuple(1, 1, 3));
    // An act number with no count behind it reads as 1 too, so a caller need not check the range
    // first.
    EXPECT_EQ(std::tuple(row.get_enmey_count(0), row.get_enmey_count(11)), std::tuple(1, 1));
}

TEST_F(side_modes, a_dungeon_row_lists_its_acts_and_rewards) {
    const auto* row = data::local_data::getInstance().get_data_using_index(0);
    EXPECT_EQ(*row->get_enmey(1), (std::vector{39, 41, 39, 41, 39, 41, 39, 41}));
    EXPECT_EQ(row->get_enmey(6), nullptr);
    EXPECT_EQ(row->get_enmey_appear_count(2), 2);
    // Monster 39 stands four times in the first act alone, yet the row's list of monsters names it
    // once.
    EXPECT_EQ(std::count(row->enemy_index_vec().begin(), row->enemy_index_vec().end(), 39), 1);
    EXPECT_EQ(row->reward_vec().at(1).ratio_vec(), (std::vector{0.0, 0.0, 0.007, 0.01, 0.02}));
    EXPECT_EQ(row->reward_sub_vec().size(), 17u);
    // The row's own scalars, beside what the entry screens read of it.
    EXPECT_EQ(std::tuple(row->start_level(), row->level_add(), row->exp(), row->coin_value()),
              std::tuple(16, 2, 15, 20));
    EXPECT_EQ(std::tuple(row->boss_index(), row->boss_lv(), row->boss_card_index()), std::tuple(35, 24, 63));
    // The same row seen through its base type, which holds what an entry needs to know: levels,
    // price and boss.
    const data::dungeon_entry_data& entry = *row;
    EXPECT_EQ(std::tuple(entry.appear_level(), entry.appear_stage_level(), entry.cost_type(), entry.cost(),
                         entry.key_cost(), entry.story_note_index(), entry.boss_deck_index()),
              std::tuple(0, 100, 1, 150.0, 1, 17, 249));

    // A null element is no row: the reading fails, keeping the rows before it.
    auto& table = data::local_data::getInstance();
    EXPECT_FALSE(table.load_document(parse(R"([{"i":4,"a1_e1":-1}, null, {"i":5}])")));
    ASSERT_EQ(table.data().size(), 1u);
    EXPECT_EQ(table.data()[0].index(), 4u);
    // Its empty first slot is left out, and the absent ones name monster 0.
    EXPECT_EQ(*table.data()[0].get_enmey(1), std::vector<int>(7, 0));
}

TEST_F(side_modes, a_dungeon_reward_row_reads_its_keys_and_a_null_element_fails_the_reading) {
    auto& rewards = reward::local_data::getInstance();
    EXPECT_EQ(rewards.data().size(), 65u);
    // The 65 rows run from 0 to 64, so 65 is the first index without one.
    EXPECT_EQ(rewards.get_data_using_index(65), nullptr);

    // An absent amount is not a number; a null element ends the reading, keeping the rows before it.
    EXPECT_FALSE(rewards.load_document(parse(R"([{"i":3,"r_t":1,"r_i":0}, null, {"i":4}])")));
    ASSERT_EQ(rewards.data().size(), 1u);
    const reward::dungeon_reward_data& row = rewards.data()[0];
    EXPECT_EQ(std::tuple(row.index(), row.reward_type(), row.reward_index()), std::tuple(3u, 1, 0));
    // NaN is unequal even to itself, so the amount has to be tested with isnan and never by
    // comparison.
    EXPECT_TRUE(std::isnan(row.reward_value()));
}

// The special modes' table reads like the dungeon table: a null element is no row, and the reading fails with the
// rows before it kept.
TEST_F(side_modes, a_null_special_mode_row_fails_the_reading) {
    auto& table = logic::dungeon_special::data::local_data::getInstance();
    EXPECT_FALSE(table.load_document(parse(R"([{"i":0,"c_t":1,"c":150}, null, {"i":1}])")));
    ASSERT_EQ(table.data().size(), 1u);
    EXPECT_EQ(table.data()[0].index(), 0u);
    EXPECT_EQ(table.data()[0].cost(), 150.0);
}

TEST_F(side_modes, entries_are_spent_at_once_and_mirror_the_server) {
    auto& free_entries = dungeon_free_count_info_manager::getInstance();
    auto& entries = dungeon_cooltime_manager::getInstance();
    double remaining = 0;
    // The listener is added before the refresh, since the remaining time reaches this test only
    // through the event.
    entries.add_event_listener(dungeon_cooltime_manager::EVENT_REFRESH, owner(),
                               [&](double in_seconds) { remaining = in_seconds; });
    // To a spend, this answer is a refusal.
    log_in("x|1|3|3600");
    EXPECT_FALSE(free_entries.use_free_count());
    dungeon_connect_manager::getInstance().free_count_refresh();
    dungeon_connect_manager::getInstance().cooltime_refresh();
    run(0.2);
    EXPECT_EQ(remaining, 18000);

    EXPECT_TRUE(free_entries.use_free_count());
    EXPECT_TRUE(entries.use_count());
    // No run() stands between the two spends, so the entry is gone at the call itself and not once
    // the server has answered.
    EXPECT_FALSE(entries.use_count());
    run(0.2);
    // One spend leaves 2, and that still holds after the server's answers have come in.
    EXPECT_EQ(free_entries.get_count(), 2);
    EXPECT_EQ(server->requests().size(), 5u);
}

// Without a token or keys, each special row pays its price and reports it under its own action, with its row.
TEST_F(side_modes, a_special_entry_paid_in_ruby_reports_the_mode_it_enters) {
    struct entry {
        int row;
        const char* action;
        int game_type;
    };
    const entry entries[] = {
        {0, "boss_dungeon_enter", game_enum::GAME_TYPE_BOSS_DUNGEON},
        {2, "fm_dungeon_enter", game_enum::GAME_TYPE_FIRE_MOUNTAIN},
    };
    log_in("x|1");
    auto& user = logic::user::user_data::getInstance();
    for (const entry& entered : entries) {
        SCOPED_TRACE(entered.row);
        const auto* const row =
            logic::dungeon_special::data::local_data::getInstance().get_data_using_index(entered.row);
        ASSERT_TRUE(row);
        ASSERT_EQ(dungeon_cooltime_manager::getInstance().count(), 0u);
        // The keys are emptied anew for each row, because an entry that could be paid with a key
        // would leave the ruby untouched.
        user.key_sub(user.key(), "");
        user.ruby_add(row->cost(), "");
        const double ruby = user.ruby();
        // Requests pile up over both rounds; remembering how many there were lets the search below
        // start at this round's own.
        const std::size_t sent = server->requests().size();
        ASSERT_TRUE(dungeon_entry::enter_special(*row));
        run(0.2);
        EXPECT_EQ(user.ruby(), ruby - row->cost());
        EXPECT_EQ(game_manager::getInstance().game_type(), entered.game_type);
        std::vector<engine::url_variables> spends;
        const std::vector<std::string> requests = server->requests();
        for (std::size_t at = sent; at < requests.size(); ++at) {
            const std::string& request = requests[at];
            if (request.find("/handler/goods_sub_req.php") == std::string::npos) continue;
            // The body begins after the blank line, four characters in all. Its "data" field is
            // encrypted and, once decrypted, is itself a list of url variables, so parsing takes
            // two passes.
            const std::string data =
                engine::url_variables::parse(request.substr(request.find("\r\n\r\n") + 4)).get("data");
            spends.push_back(engine::url_variables::parse(logic::util::util_crypt::getInstance().decrypt(data)));
        }
        // Exactly one spend may be reported, so a price charged twice or not at all fails here.
        ASSERT_EQ(spends.size(), 1u);
        EXPECT_EQ(spends[0].get("action"), entered.action);
        EXPECT_EQ(spends[0].get("detail"), std::to_string(entered.row));
    }
}

} // namespace

} // namespace packbound::testing_gear
