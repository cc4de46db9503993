#include "engine/runtime/host.h"
#include "engine/runtime/random.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/user/user_data.h"

#include "game/logic/skill/skill_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/skill_obj/skill_obj_manager.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/scene/ui_scene.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/states.h"
#include "game/stages/boss_dungeon/util/util_reward.h"
#include "game/stages/fire_mountain/game_data.h"
#include "game/stages/fire_mountain/state/states.h"
#include "game/stages/fire_mountain/util/util_reward.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/gain_reward/gain_reward.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/potion_select/potion_select.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/game_ui/word/revival_time.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/boss_dungeon_lobby/pet_arrow.h"
#include "game/ui/vexel/decoration.h"
#include "tests/support/act_probe.h"
#include "tests/support/journey_test.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/side_mode.h"
#include <random>

namespace packbound {
namespace {

using stages::boss_dungeon::stage_boss_dungeon;

class boss_dungeon : public journey_test {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }

    static stage_boss_dungeon& stage() {
        return static_cast<stage_boss_dungeon&>(*stage_manager::getInstance().get_stage(stage_enum::ID_BOSS_DUNGEON));
    }
    static int clear_count() { return logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count(); }
    static bool is_showing(int in_id) { return popup_manager::getInstance().is_show(in_id); }

    // What the entry confirmation does once it has been paid.
    testing::AssertionResult enter() {
        if (auto ready = await_stage(stage_enum::ID_WORLD); !ready) return ready;
        game_manager::getInstance().game_type(game_enum::GAME_TYPE_BOSS_DUNGEON);
        game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
        if (auto entered = await_stage(stage_enum::ID_BOSS_DUNGEON, 30); !entered) return entered;
        // The gifts of the first visit wait on the field to be picked up.
        const auto picked_up = [] {
            if (stage().controller()) stage().controller()->gain_all_reward();
            return is_showing(popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
        };
        game->run_until(picked_up, 30);
        return await_popup(popup_enums::POPUP_BOSS_DUNGEON_LOBBY, 30);
    }
    // Starts the walk and fells the whole team, a stone in the bag, until the stone's question is up.
    testing::AssertionResult fall_with_a_stone() {
        if (auto entered = enter(); !entered) return entered;
        game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
        if (!game->run_until([] { return stage().brain()->is_battle_mode(); }, 60))
            return testing::AssertionFailure() << "no battle";
        obj::item_manager::getInstance().take_item(obj::item_enum::TYPE_REVIVAL_STONE, 1, false);
        stage().hero()->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
        // The reserve steps in as the team falls.
        const auto has_fallen = [] {
            for_each_unit(*stage().pet_list(), [](obj::unit::unit& in_pet) { in_pet.dead(); });
            return stages::mode_rules::of(&stage()).is_waiting_for_revival(*stage().brain());
        };
        if (!game->run_until(has_fallen, 30)) return testing::AssertionFailure() << "the team did not fall";
        return await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    }
    // Fells every group as it comes, up to an act, or to the result.
    bool fight_to(int in_act) {
        const auto reached = [in_act] {
            if (stage().brain() && stage().brain()->is_battle_mode())
                for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
            return stage().game_data()->wave_phase > in_act || is_showing(popup_enums::POPUP_BOSS_DUNGEON_RESULT);
        };
        return game->run_until(reached, 600);
    }
};

TEST_F(boss_dungeon, a_won_run_pays_its_acts_records_the_clear_and_starts_the_next_row) {
    ASSERT_TRUE(enter());
    const int row = clear_count();
    const double gold_before = logic::user::user_data::getInstance().gold();
    EXPECT_TRUE(stage().game_data()->is_boss_appear_phase() == false);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(fight_to(10));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BOSS_DUNGEON_RESULT, 30));
    EXPECT_EQ(stage().game_data()->wave_phase, 11);
    // Behind the result the pets stand in a column under the hero, 180 units higher than behind the campaign's.
    const obj::hero::hero& hero = *stage().hero();
    int slot = 0;
    for_each_unit(*stage().pet_list(), [&](obj::unit::unit& in_pet) {
        EXPECT_NEAR(in_pet.x(), hero.x(), 0.5) << slot;
        EXPECT_NEAR(in_pet.y(), hero.y() - 180 + 305 + 100 * slot++, 0.5) << slot;
    });
    EXPECT_GT(slot, 0);
    EXPECT_EQ(clear_count(), row + 1);
    EXPECT_GT(stage().game_data()->total_gain_gold(), 0);
    EXPECT_EQ(logic::user::user_data::getInstance().gold(), gold_before + stage().game_data()->total_gain_gold());
    // Every coin of the tenth act's boss is booked to that act and paid.
    EXPECT_GT(stages::boss_dungeon::act_probe::act_gold(*stage().game_data(), 10), 0);
    // Paying twice is refused.
    EXPECT_FALSE(stage().game_data()->take_reward(10));

    game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STAGE);
    ASSERT_TRUE(game->run_until(
        [] { return stage().brain()->is_ready_mode() && is_showing(popup_enums::POPUP_BOSS_DUNGEON_LOBBY); }, 60));
    EXPECT_EQ(stage().game_data()->wave_phase, 1);
    EXPECT_EQ(stage().game_data()->current_index(), row + 1);
}

// However many monsters fall, the kills of a run drop two cards, each booked to its act and counted.
TEST_F(boss_dungeon, the_kills_of_a_run_drop_two_cards_at_most) {
    ASSERT_TRUE(enter());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(game->run_until([] { return stage().brain()->is_battle_mode(); }, 60));
    const auto cards_booked = [] {
        const auto* const booked = stage().game_data()->get_gain_reward_during_game(0);
        return booked ? std::count_if(booked->begin(), booked->end(),
                                      [](const obj::reward_data& in_reward) {
                                          return in_reward.type() == obj::reward_enum::TYPE_CARD;
                                      })
                      : 0;
    };
    const auto before = cards_booked();
    const engine::ref<stages::boss_dungeon::util::util_reward> drops =
        engine::make<stages::boss_dungeon::util::util_reward>();
    for (int kill = 0; kill < 2000; ++kill)
        EXPECT_TRUE(drops->make_reward_after_monster_dead(&stage(), 300, 400, 0, false, 0));
    EXPECT_EQ(stage().game_data()->boss_card_drop_count(), 2);
    EXPECT_EQ(cards_booked() - before, 2);
}

// The last boss's coins fall late, when the act counter may have passed the tenth act; they are the tenth act's.
TEST_F(boss_dungeon, the_last_bosss_coins_count_into_the_tenth_act_whatever_the_act_counter_reads) {
    ASSERT_TRUE(enter());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(game->run_until([] { return stage().brain()->is_battle_mode(); }, 60));
    auto& run = *stage().game_data();
    constexpr int BOSS_ACT = logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;
    const engine::ref<stages::boss_dungeon::util::util_reward> drops =
        engine::make<stages::boss_dungeon::util::util_reward>();
    for (const int counter : {BOSS_ACT + 1, 2}) {
        run.wave_phase = counter;
        const int boss_act_gold = stages::boss_dungeon::act_probe::act_gold(run, BOSS_ACT);
        const int counted_act_gold = stages::boss_dungeon::act_probe::act_gold(run, counter);
        EXPECT_TRUE(drops->make_reward_after_boss_dead(&stage(), 384, 500, obj::monster_enum::INDEX_ANDURIEL));
        // Ten coins at the least: three bursts of three and one of one to three.
        EXPECT_GE(stages::boss_dungeon::act_probe::act_gold(run, BOSS_ACT) - boss_act_gold, 10 * run.gold_per_coin())
            << counter;
        EXPECT_EQ(stages::boss_dungeon::act_probe::act_gold(run, counter), counted_act_gold) << counter;
    }
}

// Between two acts every member casts the heal on itself, the fallen hero too, who stays down.
TEST_F(boss_dungeon, the_act_clear_casts_the_heal_for_every_member_and_raises_nobody) {
    ASSERT_TRUE(enter());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(game->run_until([] { return stage().brain()->is_battle_mode(); }, 60));
    obj::hero::hero* const hero = stage().hero();
    hero->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    ASSERT_TRUE(hero->is_dead());
    std::vector<const obj::unit::unit*> casters;
    obj::skill_obj_manager::getInstance().add_event_listener(
        obj::skill_obj_manager::EVENT_MAKE_SKILL, owner(), [&](const obj::skill_obj_data& in_cast) {
            if (in_cast.skill_index() == logic::skill::skill_enum::INDEX_HEAL) casters.push_back(in_cast.from());
        });
    ASSERT_TRUE(fight_to(1));
    ASSERT_TRUE(game->run_until(
        [] {
            return stage().state_machine()->prev_state() ==
                   &engine::instance<stages::boss_dungeon::state::battle::state_act_clear>();
        },
        30));
    EXPECT_EQ(std::count(casters.begin(), casters.end(), hero), 1);
    for_each_unit(*stage().pet_list(), [&](const obj::unit::unit& in_pet) {
        EXPECT_EQ(std::count(casters.begin(), casters.end(), &in_pet), 1);
    });
    EXPECT_TRUE(hero->is_dead());
}

// The fail state is the campaign's in all but its name: a change of the team waits, and a spent stone revives.
TEST_F(boss_dungeon, a_stone_spent_on_the_fallen_team_revives_it_from_its_slots) {
    ASSERT_TRUE(fall_with_a_stone());
    // The wait for a revival is a result, but not yet a failed one.
    EXPECT_TRUE(stage().brain()->is_result_mode());
    EXPECT_FALSE(stage().brain()->is_result_fail_mode());

    obj::pet_info_manager& slots = obj::pet_info_manager::getInstance();
    slots.set_use_pet(0, slots.not_using_pet_index());
    game->run(0.5);
    EXPECT_EQ(stage().pet_list()->pet_count(), 0);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(game->run_until([] { return stage().brain()->is_battle_mode(); }, 5));
    EXPECT_FALSE(stage().hero()->is_dead());
    EXPECT_NE(stage().pet_list()->get_pet(slots.get_use_index(0)), nullptr);
}

// The revival questions stay off the back key's stack, so the key pauses the run under them; leaving from the pause
// takes the question away with the run instead of leaving it over the hub, where it would spend a stone for nothing.
TEST_F(boss_dungeon, leaving_from_the_pause_during_the_revival_question_takes_the_question_away) {
    ASSERT_TRUE(fall_with_a_stone());
    engine::host::getInstance().dispatch_event(engine::host::BACK_KEY);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE, 5));
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
}

TEST_F(boss_dungeon, the_lobby_exchanges_a_team_pet_with_its_arrows_and_selects_the_new_one) {
    ASSERT_TRUE(enter());
    obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
    const int before = pets.get_use_index(0);
    const obj::unit::unit* const pet = stage().pet_list()->get_pet(before);
    ASSERT_TRUE(pet);
    game->tap({pet->center_x(), pet->center_y()});
    game->run(0.5);
    // The pair stands centred on a point 20 right of and 20 below the pet's centre.
    const std::vector<engine::shown_node> arrows = game->find_all("character/choice_left");
    ASSERT_EQ(arrows.size(), 2u);
    const auto middle_x = [](const engine::rect& in_box) { return in_box.x + in_box.width / 2; };
    EXPECT_NEAR((middle_x(arrows[0].box) + middle_x(arrows[1].box)) / 2, pet->center_x() + 20, 0.5);
    for (const engine::shown_node& arrow : arrows)
        EXPECT_NEAR(arrow.box.y + arrow.box.height / 2, pet->center_y() + 20, 0.5);
    ASSERT_TRUE(press("character/choice_left"));
    game->run(0.5);
    const int after = pets.get_use_index(0);
    EXPECT_NE(after, before);
    EXPECT_TRUE(stage().pet_list()->get_pet(after));
    EXPECT_FALSE(stage().pet_list()->get_pet(before));
    // The arrows have moved on to the pet that came in.
    EXPECT_TRUE(press("character/choice_left"));
    game->run(0.5);
    EXPECT_NE(pets.get_use_index(0), after);
}

// The lobby hears its pet arrows from its building to its end, so a lobby on its way out still hears them.
TEST_F(boss_dungeon, the_lobby_hears_its_arrows_until_it_goes) {
    ASSERT_TRUE(enter());
    engine::display_object* const lobby = drive::popup_lookup::get_popup(popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    ASSERT_TRUE(lobby);
    const ui::popups::boss_dungeon_lobby::pet_arrow* arrows = nullptr;
    const std::function<void(engine::display_object&)> find = [&](engine::display_object& in_node) {
        if (const auto* const found = dynamic_cast<const ui::popups::boss_dungeon_lobby::pet_arrow*>(&in_node))
            arrows = found;
        if (engine::container* const children = in_node.as_container())
            for (int at = 0; at < children->num_children(); ++at) find(*children->child_at(at));
    };
    find(*lobby);
    ASSERT_TRUE(arrows);
    EXPECT_TRUE(arrows->has_event_listener(ui::popups::boss_dungeon_lobby::pet_arrow::EVENT_CHANGE_PET));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    popup_manager::getInstance().hide(popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    ASSERT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_BOSS_DUNGEON_LOBBY), lobby) << "still fading";
    EXPECT_TRUE(arrows->has_event_listener(ui::popups::boss_dungeon_lobby::pet_arrow::EVENT_CHANGE_PET));
}

// The start arrow takes the touch itself; a second touch while the lobby fades starts nothing more.
TEST_F(boss_dungeon, a_touch_on_the_lobby_s_start_arrow_starts_the_walk_once) {
    ASSERT_TRUE(enter());
    engine::display_object* const lobby = drive::popup_lookup::get_popup(popup_enums::POPUP_BOSS_DUNGEON_LOBBY);
    ASSERT_TRUE(lobby);
    const decoration* arrow = nullptr;
    const std::function<void(engine::display_object&)> find = [&](engine::display_object& in_node) {
        if (const auto* const found = dynamic_cast<const decoration*>(&in_node)) arrow = found;
        if (engine::container* const children = in_node.as_container())
            for (int at = 0; at < children->num_children(); ++at) find(*children->child_at(at));
    };
    find(*lobby);
    ASSERT_TRUE(arrow);
    game->run(0.5);
    int starts = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_DUNGEON_START, owner(), [&] { ++starts; });
    const engine::point middle = arrow->global_bounds().center();
    game->tap(middle);
    game->tap(middle);
    game->run(0.1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stage().state_machine()->current_state(),
              &engine::instance<stages::boss_dungeon::state::state_move_bridge>());
}

// Once the stage lets go of its listeners the lobby's start signal reaches nothing; heard again, it starts the walk.
TEST_F(boss_dungeon, the_controller_hears_the_start_only_while_its_listeners_are_registered) {
    ASSERT_TRUE(enter());
    const auto* const intro = &engine::instance<stages::boss_dungeon::state::intro::state_intro>();
    ASSERT_EQ(stage().state_machine()->current_state(), intro);
    ASSERT_TRUE(stage().controller()->remove_event());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    EXPECT_EQ(stage().state_machine()->current_state(), intro);

    ASSERT_TRUE(stage().controller()->add_event());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    EXPECT_EQ(stage().state_machine()->current_state(),
              &engine::instance<stages::boss_dungeon::state::state_move_bridge>());
}

// A touch on the bare field lets a selection go; with none, and when the lobby leaves with none, the field is left.
TEST_F(boss_dungeon, the_lobby_clears_the_dark_layer_only_for_a_selection) {
    ASSERT_TRUE(enter());
    int hidden = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, owner(),
                                                   [&](const dark_layer_request& in_request) {
                                                       if (!in_request.visible) ++hidden;
                                                   });
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    EXPECT_EQ(hidden, 0);
    const obj::unit::unit* const hero = stage().hero();
    ASSERT_TRUE(hero);
    game->tap({hero->center_x(), hero->center_y()});
    game->run(0.5);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    EXPECT_EQ(hidden, 1);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DARK_IMG_TOUCH);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    game->run(1);
    EXPECT_EQ(hidden, 1);
}

// The act's word is centred by the size it reports, and its picture is drawn to that size.
// Each piece of the HUD is drawn above those made before it: the words over the potion's picker, the banner, the
// boss panel and the gold counter over everything.
TEST_F(boss_dungeon, the_hud_builds_its_pieces_in_order_from_the_rewards_to_the_gold) {
    ASSERT_TRUE(enter());
    const auto* const own = dynamic_cast<const stages::boss_dungeon::scene::ui_scene*>(stage().ui_scene());
    ASSERT_NE(own, nullptr) << "the dungeon's stage makes its own HUD";
    const stages::boss_dungeon::scene::ui_scene& hud = *own;
    const std::vector<int> order{
        hud.child_index(hud.gain_reward()),   hud.child_index(hud.hud_btm()),      hud.child_index(hud.revival_time()),
        hud.child_index(hud.pet_pic()),       hud.child_index(hud.skill()),        hud.child_index(hud.potion()),
        hud.child_index(hud.potion_select()), hud.child_index(hud.title()),        hud.child_index(hud.act()),
        hud.child_index(hud.result_win()),    hud.child_index(hud.result_clear()), hud.child_index(hud.boss_stage()),
        hud.child_index(hud.boss_info()),     hud.child_index(hud.gold_ui())};
    EXPECT_TRUE(std::ranges::is_sorted(order)) << testing::PrintToString(order);
    EXPECT_EQ(std::ranges::find(order, -1), order.end());
}

TEST_F(boss_dungeon, the_act_word_stands_centred_as_the_walk_reaches_the_act) {
    ASSERT_TRUE(enter());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(game->run_until(
        [] {
            return stage().state_machine()->current_state() ==
                   &engine::instance<stages::boss_dungeon::state::battle::state_go_to_battle>();
        },
        60));
    game->run(0.5);
    const std::vector<engine::shown_node> words = game->find_all("word/act");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].box.center().x, enums::CENTER_X(), 0.5);
}

TEST_F(boss_dungeon, leaving_from_the_lobby_returns_to_the_hub_and_resets_the_game_type) {
    ASSERT_TRUE(enter());
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    EXPECT_EQ(game_manager::getInstance().game_type(), game_enum::GAME_TYPE_NORMAL);
    EXPECT_FALSE(stage().brain());
}

// The lobby and the result are built anew on the next visit; the back key on the hub then reaches the hub itself.
TEST_F(boss_dungeon, leaving_after_a_run_drops_the_lobby_and_the_result) {
    ASSERT_TRUE(enter());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_DUNGEON_START);
    ASSERT_TRUE(fight_to(10));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_BOSS_DUNGEON_RESULT, 30));

    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    for (const int id : {popup_enums::POPUP_BOSS_DUNGEON_LOBBY.value, popup_enums::POPUP_BOSS_DUNGEON_RESULT.value})
        EXPECT_FALSE(drive::popup_lookup::get_popup(id)) << id;
    engine::host::getInstance().dispatch_event(engine::host::BACK_KEY);
    EXPECT_TRUE(await_popup(popup_enums::POPUP_COMMON, 10));
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// The act's groups, as the mode's battle state refills them.
bool refill_groups(stages::boss_dungeon::act_stage& in_stage) {
    if (stages::fire_mountain::states::owner(&in_stage))
        return stages::fire_mountain::states::reset_appear_count(in_stage);
    return stages::boss_dungeon::states::reset_appear_count(in_stage);
}

/// What a result pays, as the saves hold it.
struct holdings {
    double gold = 0;
    int clears = 0;
    std::vector<int> stones;

    static holdings now() {
        holdings held{logic::user::user_data::getInstance().gold(),
                      logic::boss_dungeon::boss_dungeon_manager::getInstance().clear_count(),
                      {}};
        for (int stone = 0; stone < 4; ++stone)
            held.stones.push_back(logic::ingredient::ingredient_info_manager::getInstance().get_count(stone));
        return held;
    }
};

class act_mode_killed : public journey_test, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }

    // Either mode's stage.
    static stages::boss_dungeon::act_stage& stage() {
        return *dynamic_cast<stages::boss_dungeon::act_stage*>(stage_manager::getInstance().current_stage());
    }
};

TEST_P(act_mode_killed, at_any_moment_of_its_result_a_run_is_paid_whole_or_not_at_all) {
    constexpr int TRIALS = 20;
    // From the boss's death to a little after the result has opened.
    constexpr double LONGEST_KILL_DELAY = 14;
    // The game seeds its own chance at every start, so the moments come from elsewhere.
    std::mt19937 moments(2026);
    std::uniform_real_distribution<double> moment(0, LONGEST_KILL_DELAY);
    int paid_runs = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60)) << trial;
        drive::enter_side_mode(*game, GetParam(), 0);
        // Straight to the boss's act.
        act_data_of(stage())->wave_phase = logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;
        refill_groups(stage());
        const holdings before = holdings::now();
        ASSERT_TRUE(game->run_until([] { return stage().brain()->is_battle_mode(); }, 120)) << trial;
        const double delay = moment(moments);
        double waited = 0;
        while (waited < delay) {
            if (stage().brain() && stage().brain()->is_battle_mode())
                for_each_unit(*stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
            game->run(0.1);
            waited += 0.1;
        }
        game->restart();
        ASSERT_TRUE(game->log_in()) << trial;
        const holdings after = holdings::now();
        const bool is_paid = after.gold != before.gold;
        paid_runs += is_paid;
        // The boss dungeon's clear is saved with its gold, and the fire mountain's stones with theirs.
        if (std::string_view(GetParam()) == "boss_dungeon")
            EXPECT_EQ(after.clears, before.clears + (is_paid ? 1 : 0)) << trial;
        else
            EXPECT_EQ(after.stones != before.stones, is_paid) << trial;
    }
    // Some kills fall before the payment and some after.
    EXPECT_GT(paid_runs, 0);
    EXPECT_LT(paid_runs, TRIALS);
}

TEST_P(act_mode_killed, at_any_moment_of_an_entry_no_price_goes_without_its_run) {
    constexpr int TRIALS = 20;
    const bool is_boss_dungeon = std::string_view(GetParam()) == "boss_dungeon";
    const int game_type = is_boss_dungeon ? game_enum::GAME_TYPE_BOSS_DUNGEON : game_enum::GAME_TYPE_FIRE_MOUNTAIN;
    const int row_index = is_boss_dungeon ? 0 : 2;
    const int key_cost =
        logic::dungeon_special::data::local_data::getInstance().get_data_using_index(row_index)->key_cost();
    ASSERT_GT(key_cost, 0);
    logic::user::user_data::getInstance().key_add(TRIALS * key_cost, "");
    // What an entry is paid with: keys, or a credit for the mode kept from an entry that never got its run.
    const auto purse = [&] {
        return logic::user::user_data::getInstance().key() +
               (logic::dungeon::dungeon_entry_credit::getInstance().is_paid(game_type) ? key_cost : 0);
    };
    std::mt19937 moments(79);
    // From the payment to well into the lobby.
    std::uniform_real_distribution<double> moment(0, 30);
    int runs_begun = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        SCOPED_TRACE(trial);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        const double before = purse();
        // Popup 79's confirmation, as it pays and sets out.
        ASSERT_TRUE(logic::dungeon::dungeon_entry::enter_special(
            *logic::dungeon_special::data::local_data::getInstance().get_data_using_index(row_index)));
        game->run(moment(moments));
        const bool has_begun = !logic::dungeon::dungeon_entry_credit::getInstance().is_paid(game_type);
        game->restart();
        ASSERT_TRUE(game->log_in());
        EXPECT_EQ(purse(), has_begun ? before - key_cost : before) << "a price is kept until its run begins";
        runs_begun += has_begun;
    }
    // The moments fall on both sides of the run's beginning.
    EXPECT_GT(runs_begun, 0);
    EXPECT_LT(runs_begun, TRIALS);
}

INSTANTIATE_TEST_SUITE_P(modes, act_mode_killed, testing::Values("boss_dungeon", "fire_mountain"));

class fire_mountain_drops : public journey_test {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }
};

// The boss falls late, when the act counter may have passed the tenth act: its coins and the rest of the tenth act's
// rolled rewards are the tenth act's all the same, and so are paid with it.
TEST_F(fire_mountain_drops, the_bosss_coins_and_the_tenth_acts_rewards_count_into_the_tenth_act) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
    drive::enter_side_mode(*game, "fire_mountain", 0);
    auto& stage = *dynamic_cast<stages::boss_dungeon::act_stage*>(stage_manager::getInstance().current_stage());
    ASSERT_TRUE(game->run_until([&] { return stage.brain()->is_battle_mode(); }, 120));
    auto& run = *dynamic_cast<stages::fire_mountain::game_data*>(act_data_of(stage));
    constexpr int BOSS_ACT = logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;
    auto& rolled = *run.get_gain_reward(BOSS_ACT - 1);
    rolled = {{obj::reward_enum::TYPE_INGREDIENT, 2, 1, 1}, {obj::reward_enum::TYPE_INGREDIENT, 0, 4, 1}};
    const auto booked = [&] { return run.get_gain_reward_during_game(BOSS_ACT - 1)->size(); };
    const std::size_t booked_before = booked();
    const int gold_before = stages::boss_dungeon::act_probe::act_gold(run, BOSS_ACT);
    run.wave_phase = BOSS_ACT + 1;

    const engine::ref<stages::fire_mountain::util::util_reward> drops =
        engine::make<stages::fire_mountain::util::util_reward>();
    EXPECT_TRUE(drops->make_reward_after_boss_dead(&stage, 384, 500, 0));
    // Three bursts of three and one of one to three.
    const int coins = (stages::boss_dungeon::act_probe::act_gold(run, BOSS_ACT) - gold_before) / run.gold_per_coin();
    EXPECT_GE(coins, 10);
    EXPECT_LE(coins, 12);
    EXPECT_TRUE(rolled.empty());
    EXPECT_EQ(booked() - booked_before, 2u);
}

} // namespace
} // namespace packbound
