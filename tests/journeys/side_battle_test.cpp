#include "engine/runtime/log.h"
#include "engine/vexel/button.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/stages/boss_dungeon/game_data.h"
#include "game/stages/boss_dungeon/stage_boss_dungeon.h"
#include "game/stages/boss_dungeon/state/states.h"
#include "game/stages/fire_mountain/scene/scenes.h"
#include "game/stages/fire_mountain/state/states.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/game/scene/hud_layer.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/game/state/intro/intro_states.h"
#include "game/stages/game/state/result/result_states.h"
#include "game/stages/game/state/state_run.h"
#include "game/stages/infinite_bridge/info/monster_appear_info.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/stages/infinite_bridge/state/battle/battle_states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/game_data_abstract.h"
#include "game/stages/ingame_abstract/mode_rules.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/state/wave_states.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/notice_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/theme.h"
#include "tests/support/journey_test.h"
#include "tests/support/stand_in.h"
#include "tools/drive/side_mode.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace packbound {
namespace {

stages::stage_ingame_abstract& field() {
    return *dynamic_cast<stages::stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
}
stages::boss_dungeon::act_stage& ten_act_stage() { return dynamic_cast<stages::boss_dungeon::act_stage&>(field()); }
// The act's groups, as the mode's battle state refills them.
bool refill_groups(stages::boss_dungeon::act_stage& in_stage) {
    if (stages::fire_mountain::states::owner(&in_stage))
        return stages::fire_mountain::states::reset_appear_count(in_stage);
    return stages::boss_dungeon::states::reset_appear_count(in_stage);
}
bool is_fighting() { return field().brain() && field().brain()->is_battle_mode(); }
void fell_monsters() {
    for_each_unit(*field().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
}
void make_monsters_endless() {
    for_each_unit(*field().monster_list(),
                  [](obj::unit::unit& in_monster) { in_monster.stat().hp = in_monster.stat().max_hp = 100'000'000; });
}
// A summon of each side that nothing on the field can fell.
void summon_on_both_sides() {
    const obj::summoner_stat sturdy{1, 1, 100'000'000};
    field().my_game_obj_list()->make_item(obj::game_obj_enum::INDEX_SKELETON, 200, 700, sturdy.attack, sturdy.defence,
                                          sturdy.hp);
    field().enemy_game_obj_list()->make_item(obj::game_obj_enum::INDEX_SKELETON, 560, 300, sturdy.attack,
                                             sturdy.defence, sturdy.hp);
}
// Whether any button in the HUD part under the node takes touches.
bool has_enabled_button(const engine::display_object* in_node) {
    if (const auto* const button = dynamic_cast<const engine::button*>(in_node); button && button->enabled())
        return true;
    const auto* const parent = dynamic_cast<const engine::container*>(in_node);
    if (!parent) return false;
    for (const auto& child : parent->children())
        if (has_enabled_button(child.get())) return true;
    return false;
}

// A side mode's idle state greys the skills and the potions and, unlike the campaign's, refreshes no speed.
void expect_idle_only_greys_the_hud(engine::object* in_listener) {
    int refreshes = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REFRESH_SPEED, in_listener, [&] { ++refreshes; });
    ASSERT_TRUE(field().brain()->set_idle_state());
    EXPECT_TRUE(field().brain()->is_idle_mode());
    EXPECT_FALSE(has_enabled_button(field().skill()));
    EXPECT_FALSE(has_enabled_button(field().potion()));
    EXPECT_EQ(refreshes, 0);
}

// The boss dungeon and the fire mountain share their battle states; a row of the mode sets them apart.
class act_battle : public journey_test, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }

    bool is_boss_dungeon() const { return std::string_view(GetParam()) == "boss_dungeon"; }
    // Straight to an act of two groups, fighting its first.
    testing::AssertionResult fight_first_of_two_groups() {
        drive::enter_side_mode(*game, GetParam(), 0);
        act_data_of(ten_act_stage())->wave_phase = is_boss_dungeon() ? 3 : 8;
        refill_groups(ten_act_stage());
        const auto first_of_two = [] {
            if (!is_fighting()) return false;
            if (act_data_of(ten_act_stage())->appear_count() > 0) return true;
            fell_monsters();
            return false;
        };
        if (!game->run_until(first_of_two, 300)) return testing::AssertionFailure() << "no act of two groups";
        make_monsters_endless();
        return testing::AssertionSuccess();
    }
};

TEST_P(act_battle, the_summons_of_both_sides_outlast_the_first_group_of_an_act_and_go_with_its_last) {
    ASSERT_TRUE(fight_first_of_two_groups());
    // The fire mountain's small act word came up with the act and stays through its fight.
    if (const auto* const hud = dynamic_cast<const stages::fire_mountain::scene::ui_scene*>(ten_act_stage().ui_scene()))
        EXPECT_TRUE(hud->act_small()->visible());
    else
        EXPECT_TRUE(is_boss_dungeon());
    const int act = act_data_of(ten_act_stage())->wave_phase;
    summon_on_both_sides();
    game->run(1);
    ASSERT_EQ(std::ssize(field().my_game_obj_list()->data()), 1);
    ASSERT_EQ(std::ssize(field().enemy_game_obj_list()->data()), 1);

    fell_monsters();
    ASSERT_TRUE(game->run_until([] { return !is_fighting(); }, 5));
    EXPECT_EQ(act_data_of(ten_act_stage())->wave_phase, act) << "the act goes on with its second group";
    EXPECT_EQ(std::ssize(field().my_game_obj_list()->data()), 1);
    EXPECT_EQ(std::ssize(field().enemy_game_obj_list()->data()), 1);

    ASSERT_TRUE(game->run_until(is_fighting, 60));
    fell_monsters();
    ASSERT_TRUE(game->run_until([] { return !is_fighting(); }, 5));
    EXPECT_EQ(act_data_of(ten_act_stage())->wave_phase, act + 1);
    EXPECT_EQ(std::ssize(field().my_game_obj_list()->data()), 0);
    EXPECT_EQ(std::ssize(field().enemy_game_obj_list()->data()), 0);
    // The boss dungeon greys the skills in its own pause for six seconds; the fire mountain holds all still.
    if (is_boss_dungeon()) {
        EXPECT_TRUE(field().state_machine()->current_state() ==
                    &engine::instance<stages::boss_dungeon::state::battle::state_idle_before_battle>());
        EXPECT_FALSE(has_enabled_button(field().potion()));
    } else {
        EXPECT_TRUE(field().state_machine()->current_state() ==
                    &engine::instance<stages::fire_mountain::state::state_bridge>());
        EXPECT_TRUE(has_enabled_button(field().potion()));
    }
}

// As the walk into an act ends, the boss dungeon's panel follows the whole group; the fire mountain's shows a boss
// alone, so an act without one leaves it down.
TEST_P(act_battle, the_walk_into_an_act_raises_the_boss_panel_only_for_what_the_mode_follows) {
    ASSERT_TRUE(fight_first_of_two_groups());
    ASSERT_EQ(field().monster_list()->get_boss(), nullptr);
    EXPECT_EQ(field().boss_info()->visible(), is_boss_dungeon());
}

TEST_P(act_battle, a_fight_leaves_the_settings_game_mode_as_it_was) {
    const int game_mode = logic::game::save_data::getInstance().need_save_game_mode();
    ASSERT_TRUE(fight_first_of_two_groups());
    EXPECT_EQ(logic::game::save_data::getInstance().need_save_game_mode(), game_mode);
}

// A potion chosen before a boss changes its form still waits for its drinker afterwards, and while the form changes
// nothing in the HUD can be chosen.
TEST_P(act_battle, a_change_of_form_greys_the_hud_and_keeps_what_the_player_had_chosen) {
    ASSERT_TRUE(fight_first_of_two_groups());
    ASSERT_TRUE(has_enabled_button(field().potion()));
    field().game_data_abstract()->select_item_index = obj::item_enum::TYPE_HP_POTION;

    ASSERT_TRUE(field().brain()->set_change_mode_ready_state());
    EXPECT_FALSE(has_enabled_button(field().potion()));
    EXPECT_FALSE(has_enabled_button(field().skill()));
    ASSERT_TRUE(game->run_until(is_fighting, 12)) << "the hold ends by itself";
    EXPECT_EQ(field().game_data_abstract()->select_item_index, obj::item_enum::TYPE_HP_POTION);
    EXPECT_TRUE(has_enabled_button(field().potion()));
}

// Resting between runs greys the HUD and leaves the team, its frame rate and the speed as they were.
TEST_P(act_battle, the_idle_state_only_greys_the_hud) {
    ASSERT_TRUE(fight_first_of_two_groups());
    expect_idle_only_greys_the_hud(owner());
}

// Each mode runs its own states, which act only on its own stage: the other mode's title leaves the team where it
// stands.
TEST_P(act_battle, a_mode_runs_its_own_states_and_the_others_do_nothing_on_its_stage) {
    ASSERT_TRUE(fight_first_of_two_groups());
    ASSERT_TRUE(field().brain()->set_start_game_state());
    EXPECT_TRUE(field().brain()->is_ready_mode());
    EXPECT_EQ((field().state_machine()->current_state() ==
               &engine::instance<stages::fire_mountain::state::intro::state_intro_title_show>()),
              !is_boss_dungeon());
    EXPECT_EQ((field().state_machine()->current_state() ==
               &engine::instance<stages::boss_dungeon::state::intro::state_intro_title_show>()),
              is_boss_dungeon());
    field().hero()->set_position(100, 100);
    if (is_boss_dungeon())
        field().state_machine()->change_state(
            &engine::instance<stages::fire_mountain::state::intro::state_intro_title_show>());
    else
        field().state_machine()->change_state(
            &engine::instance<stages::boss_dungeon::state::intro::state_intro_title_show>());
    EXPECT_FALSE(field().brain()->is_ready_mode());
    EXPECT_EQ(field().hero()->x(), 100);
    EXPECT_EQ(field().hero()->y(), 100);
}

// The other ten-act mode's group maker and hand-over do nothing on this mode's stage: its watchdog never empties the
// monster list and its wait never sends the stage to rest.
TEST_P(act_battle, the_other_mode_s_group_maker_and_wait_do_nothing_on_its_stage) {
    ASSERT_TRUE(fight_first_of_two_groups());
    const int count = field().monster_list()->monster_count();
    ASSERT_GT(count, 0);
    if (is_boss_dungeon())
        field().state_machine()->change_state(
            &engine::instance<stages::fire_mountain::state::battle::state_make_monster>());
    else
        field().state_machine()->change_state(
            &engine::instance<stages::boss_dungeon::state::battle::state_make_monster>());
    game->run(11);
    EXPECT_EQ(field().monster_list()->monster_count(), count);
    stages::hand_over_state& wait =
        is_boss_dungeon()
            ? static_cast<stages::hand_over_state&>(engine::instance<stages::fire_mountain::state::state_bridge>())
            : engine::instance<stages::boss_dungeon::state::state_bridge>();
    hand_over(wait, &field(), 0.5, stages::enter_idle);
    game->run(1);
    EXPECT_FALSE(field().brain()->is_idle_mode());
}

// The bridge's wave maker finds no bridge brain nor run on this stage: it tells its error and draws no wave.
TEST_P(act_battle, the_bridge_s_wave_maker_tells_its_error_on_another_mode_s_stage) {
    ASSERT_TRUE(fight_first_of_two_groups());
    engine::clear_problems();
    field().state_machine()->change_state(
        &engine::instance<stages::infinite_bridge::state::battle::state_make_monster>());
    EXPECT_EQ(engine::problems(), std::vector<std::string>{"[infinite bridge state_make_monster] make monster error!"});
    EXPECT_TRUE(field().monster_list()->reserve_data().empty());
    engine::clear_problems();
}

// The campaign's own states act only on the campaign's stage: on another mode's they neither move the team, grey
// the HUD, nor count a cleared wave.
TEST_P(act_battle, the_campaign_s_states_do_nothing_on_another_mode_s_stage) {
    namespace campaign = stages::game::state;
    ASSERT_TRUE(fight_first_of_two_groups());
    field().hero()->set_position(100, 100);
    field().state_machine()->change_state(&engine::instance<campaign::intro::state_intro>());
    EXPECT_TRUE(field().state_machine()->current_state() == &engine::instance<campaign::intro::state_intro>())
        << "no walk in follows";
    EXPECT_EQ(field().hero()->y(), 100);
    field().state_machine()->change_state(&engine::instance<campaign::state_idle>());
    EXPECT_TRUE(has_enabled_button(field().potion()));
    const int act = act_data_of(ten_act_stage())->wave_phase;
    for (const auto enter :
         {+[] { field().state_machine()->change_state(&engine::instance<campaign::battle::state_battle>()); },
          +[] { field().state_machine()->change_state(&engine::instance<campaign::state_run>()); },
          +[] { field().state_machine()->change_state(&engine::instance<campaign::state_bridge>()); },
          +[] {
              field().state_machine()->change_state(&engine::instance<campaign::battle::state_idle_before_battle>());
          }}) {
        enter();
        for_each_unit(*field().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
        game->run(4);
        EXPECT_EQ(act_data_of(ten_act_stage())->wave_phase, act);
        EXPECT_EQ(field().hero()->x(), 100);
        EXPECT_EQ(field().hero()->y(), 100);
    }
    // With nobody hiding, the field's graves would let the fight begin; here they answer false and change nothing.
    const auto* const before = field().state_machine()->current_state();
    EXPECT_FALSE(campaign::battle::state_monster_hiding::getInstance().check_next_state(&field()));
    EXPECT_EQ(field().state_machine()->current_state(), before);
    // A wave led by a boss of an ordinary stage: the field's walk in would name it, but names nobody here.
    const int leader = field().monster_list()->get_item(0)->index();
    field().monster_list()->clear_items(false);
    ASSERT_TRUE(field().monster_list()->make_item(leader, 1, obj::monster_enum::TYPE_BOSS_IN_NORMAL_STAGE, 0, 0, true,
                                                  nullptr));
    EXPECT_FALSE(campaign::battle::state_monster_appear::getInstance().show_boss_appear_in_normal_stage(&field()));
}

// A lost run clears the field, walks the hero in from below the screen at the result's x, and opens the mode's
// result two seconds later.
TEST_P(act_battle, a_lost_run_walks_the_hero_in_from_below_and_reaches_the_result_two_seconds_later) {
    ASSERT_TRUE(fight_first_of_two_groups());
    const auto is_in = [](const auto& in_state) { return field().state_machine()->current_state() == &in_state; };
    const bool boss = is_boss_dungeon();
    const auto failing = [&] {
        return boss ? is_in(engine::instance<stages::boss_dungeon::state::result::state_dungeon_fail>())
                    : is_in(engine::instance<stages::fire_mountain::state::result::state_dungeon_fail>());
    };
    const auto at_result = [&] {
        return boss ? is_in(engine::instance<stages::boss_dungeon::state::result::state_result>())
                    : is_in(engine::instance<stages::fire_mountain::state::result::state_result>());
    };
    if (boss)
        field().state_machine()->change_state(
            &engine::instance<stages::boss_dungeon::state::result::state_dungeon_fail>());
    else
        field().state_machine()->change_state(
            &engine::instance<stages::fire_mountain::state::result::state_dungeon_fail>());
    // The wait for a revival that leads here has turned the clock to the result's pace.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH_SPEED);
    ASSERT_TRUE(failing());
    const obj::hero::hero& hero = *field().hero();
    EXPECT_FALSE(field().monster_list()->is_exist());
    EXPECT_EQ(hero.x(), stages::game::state::result::state_stage_clear::get_hero_base_pos(&hero)->x());
    EXPECT_EQ(hero.y(), game_enum::hero_btm_pos_y());
    game->run(1.5);
    EXPECT_TRUE(failing()) << "the team walks for two seconds";
    EXPECT_LT(hero.y(), game_enum::hero_btm_pos_y()) << "the hero walks up from below the screen";
    EXPECT_TRUE(game->run_until(at_result, 1.5));
}

// A new run after a result starts with the mode's own title again, then its lobby.
TEST_P(act_battle, a_run_after_a_result_starts_with_the_title_and_the_lobby_again) {
    drive::enter_side_mode(*game, GetParam(), 0);
    act_data_of(ten_act_stage())->wave_phase = logic::boss_dungeon::boss_dungeon_enum::MAX_ACT;
    refill_groups(ten_act_stage());
    const popup_manager& popups = popup_manager::getInstance();
    const auto at_result = [&] {
        if (is_fighting()) fell_monsters();
        return popups.is_show(mode_of(ten_act_stage()).result_popup);
    };
    ASSERT_TRUE(game->run_until(at_result, 300));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_NEXT_STAGE);
    const auto at_title = [this] {
        return is_boss_dungeon() ? (field().state_machine()->current_state() ==
                                    &engine::instance<stages::boss_dungeon::state::intro::state_intro_title_show>())
                                 : (field().state_machine()->current_state() ==
                                    &engine::instance<stages::fire_mountain::state::intro::state_intro_title_show>());
    };
    ASSERT_TRUE(game->run_until(at_title, 60));
    EXPECT_EQ(act_data_of(ten_act_stage())->wave_phase, 1);
    const auto at_lobby = [&] {
        if (field().controller()) field().controller()->gain_all_reward();
        return popups.is_show(mode_of(ten_act_stage()).lobby_popup);
    };
    ASSERT_TRUE(game->run_until(at_lobby, 60));
    EXPECT_TRUE(field().brain()->is_ready_mode());
}

INSTANTIATE_TEST_SUITE_P(modes, act_battle, testing::Values("boss_dungeon", "fire_mountain"));

class cube_battle : public journey_test {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }
};

// In the cube dungeon an enemy's summon left standing keeps the wave going after its last monster has fallen.
TEST_F(cube_battle, a_standing_enemy_summon_holds_the_clear_back) {
    drive::enter_side_mode(*game, "cube_dungeon", 0);
    ASSERT_TRUE(game->run_until(is_fighting, 120));
    summon_on_both_sides();
    game->run(1);
    ASSERT_EQ(std::ssize(field().enemy_game_obj_list()->data()), 1);
    fell_monsters();
    game->run(2);
    EXPECT_TRUE(is_fighting());
    EXPECT_EQ(field().game_data_abstract()->wave_phase, 1);

    for_each_unit(*field().enemy_game_obj_list(), [](obj::unit::unit& in_summon) { in_summon.dead(); });
    ASSERT_TRUE(game->run_until([] { return !is_fighting(); }, 5));
    EXPECT_EQ(field().game_data_abstract()->wave_phase, 2);
    EXPECT_EQ(std::ssize(field().my_game_obj_list()->data()), 0);
}

// The vault's pictures may come from the cache on a later visit; the stage still hears that they are in, and fights.
TEST_F(cube_battle, a_second_visit_loads_the_vault_again_and_fights) {
    drive::enter_side_mode(*game, "cube_dungeon", 0);
    ASSERT_TRUE(game->run_until(is_fighting, 120));
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(
        game->run_until([] { return stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD; }, 30));
    drive::enter_side_mode(*game, "cube_dungeon", 0);
    EXPECT_TRUE(game->run_until(is_fighting, 120));
}

// Each mode's stage answers the widgets of its own HUD, the HUD on the scene's top layer, and none once the visit
// has gone: a HUD kept past its visit would be answered disposed.
class stage_hud : public journey_test, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start({.profile = "late"}); }
};

TEST_P(stage_hud, answers_its_own_widgets_during_a_visit_and_none_after) {
    drive::enter_side_mode(*game, GetParam(), 0);
    ASSERT_TRUE(game->run_until([] { return field().visible(); }, 120));
    stages::stage_ingame_abstract* const stage = &field();
    const stages::hud_layer* const hud = stages::mode_rules::of(stage).shared_hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->parent(), stage->scene()->child_at(int(stages::scene_enum::SCENE_UI)));
    const std::vector<std::pair<const void*, const void*>> widgets{{stage->pet_pic(), hud->pet_pic()},
                                                                   {stage->revival_time(), hud->revival_time()},
                                                                   {stage->skill(), hud->skill()},
                                                                   {stage->potion(), hud->potion()},
                                                                   {stage->potion_select(), hud->potion_select()},
                                                                   {stage->gain_reward(), hud->gain_reward()}};
    for (const auto& [answered, own] : widgets) {
        EXPECT_NE(answered, nullptr);
        EXPECT_EQ(answered, own);
    }

    ASSERT_TRUE(stage_manager::getInstance().change_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    EXPECT_EQ(stages::mode_rules::of(stage).shared_hud(), nullptr);
    for (const void* const left : std::initializer_list<const void*>{
             stage->pet_pic(), stage->revival_time(), stage->skill(), stage->potion(), stage->potion_select(),
             stage->gold_ui(), stage->gain_reward(), stage->boss_info()})
        EXPECT_EQ(left, nullptr);
}

INSTANTIATE_TEST_SUITE_P(modes, stage_hud,
                         testing::Values("dungeon", "boss_dungeon", "fire_mountain", "cube_dungeon", "bridge"));

// Let go of its listeners, a mode's controller is heard on nothing of the hub, its own signals as much as the base's;
// heard again, it is back on both.
class stopped_controller : public journey_test, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { start({.profile = "late"}); }
};

TEST_P(stopped_controller, hears_nothing_between_its_remove_and_its_add) {
    drive::enter_side_mode(*game, GetParam(), 0);
    ASSERT_TRUE(game->run_until([] { return field().visible(); }, 120));
    stages::controller_abstract* const controller = field().controller();
    game_manager& hub = game_manager::getInstance();
    const auto heard = [&hub] {
        std::vector<std::string> names;
        for (const engine::event_name* const name : std::initializer_list<const engine::event_name*>{
                 &game_enum::EVENT_TOUCH_BACK_BTN, &game_enum::EVENT_INGAME_TOUCH_RESET,
                 &game_enum::EVENT_DUNGEON_START, &game_enum::EVENT_RETRY_STAGE, &game_enum::EVENT_START_CONSECUTIVELY,
                 &game_enum::EVENT_MOVE_BRIDGE_END})
            if (hub.has_event_listener(*name)) names.emplace_back(name->name);
        return names;
    };
    const std::vector<std::string> while_on = heard();
    ASSERT_TRUE(controller->remove_event());
    EXPECT_FALSE(controller->remove_event());
    EXPECT_EQ(heard(), std::vector<std::string>{});
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_BACK_BTN);
    EXPECT_FALSE(popup_manager::getInstance().is_show_anyting()) << "the back key opened the pause";

    ASSERT_TRUE(controller->add_event());
    EXPECT_EQ(heard(), while_on);
}

INSTANTIATE_TEST_SUITE_P(modes, stopped_controller,
                         testing::Values("dungeon", "boss_dungeon", "cube_dungeon", "bridge", "duel"));

// Stands in for the notice and notes every notice that is asked for.
struct noted_notice : popup_with<notice_arg, panel_popup> {
    // It keeps the base's end of a hide, as the notice does, so that it hears every notice of the run.
    void init() override { make_named_atlas(*this, "popups/notice/notice"); }
    void init_contents() override {
        init_panel(400, 200, " ");
        complete_init();
    }
    static inline std::vector<notice_arg> asked;

protected:
    void set_arg(const notice_arg& in_arg) override {
        popup_with::set_arg(in_arg);
        asked.push_back(in_arg);
    }
};

class bridge_waves : public journey_test {
protected:
    void SetUp() override { start({.profile = "mid", .server = "off"}); }
};

// The tenth floor's last wave, led by its boss: the bridge names the boss in red however the wave appears, startles
// nobody when some of it hides, and says nothing when the graves open.
TEST_F(bridge_waves, name_the_boss_in_red_whichever_way_its_wave_appears_and_say_nothing_else) {
    logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage(10);
    drive::enter_side_mode(*game, "bridge", 0);
    auto* const run = dynamic_cast<stages::infinite_bridge::stage_infinite_bridge&>(field()).game_data();
    const auto boss_wave_fights = [&] {
        if (!is_fighting()) return false;
        if (run->wave_phase == game_enum::MAX_WAVE) return true;
        fell_monsters();
        return false;
    };
    ASSERT_TRUE(game->run_until(boss_wave_fights, 180));
    ASSERT_TRUE(field().monster_list()->get_boss());
    make_monsters_endless();
    put_stand_in<noted_notice>(popup_enums::POPUP_NOTICE);
    int surprises = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_BUBBLE_SHOW, owner(), [&](int in_type) {
        if (in_type == 2) ++surprises;
    });

    // Every entry rolls the appearance afresh.
    int half_hidden = 0;
    for (int entry = 0; entry < 40; ++entry) {
        SCOPED_TRACE(entry);
        noted_notice::asked.clear();
        surprises = 0;
        field().state_machine()->change_state(&engine::instance<stages::infinite_bridge::state_idle>());
        field().monster_list()->disappear_hide_obj_force(false);
        field().state_machine()->change_state(&engine::instance<stages::infinite_bridge::state_monster_appear>());
        ASSERT_EQ(noted_notice::asked.size(), 1u);
        EXPECT_EQ(noted_notice::asked[0].txt_color, theme::NOTICE_ALERT);
        int hiding = 0;
        for_each_unit(*field().monster_list(),
                      [&](obj::monster::monster& in_monster) { hiding += in_monster.is_hiding(); });
        const bool some_hide = hiding > 0 && hiding < field().monster_list()->monster_count();
        half_hidden += some_hide;
        if (some_hide) EXPECT_EQ(surprises, 0);
        EXPECT_FALSE(run->did_appear_special_type()) << "the bridge keeps no mark of a hiding";
    }
    EXPECT_GT(half_hidden, 0);

    // All of them under graves, which then open.
    noted_notice::asked.clear();
    field().state_machine()->change_state(&engine::instance<stages::infinite_bridge::state_idle>());
    field().monster_list()->appear_hide_obj(true);
    field().state_machine()->change_state(&engine::instance<stages::infinite_bridge::state_monster_hiding>());
    // The wait after the graves open is the bridge's own.
    ASSERT_TRUE(game->run_until(
        [&] {
            return field().state_machine()->current_state() ==
                   &engine::instance<stages::infinite_bridge::state_bridge>();
        },
        10));
    ASSERT_TRUE(game->run_until(is_fighting, 10));
    EXPECT_TRUE(noted_notice::asked.empty());
}

// The wave maker draws each floor's wave from the floor alone: the level grows by one every ten floors and twice as
// fast beyond 400; every tenth floor's last wave is led by its boss, and from the hundredth a listed boss joins it.
TEST_F(bridge_waves, a_floors_wave_follows_its_level_and_its_tenth_floor_boss) {
    drive::enter_side_mode(*game, "bridge", 0);
    ASSERT_TRUE(game->run_until(is_fighting, 120));
    auto* const run = dynamic_cast<stages::infinite_bridge::stage_infinite_bridge&>(field()).game_data();
    const auto draw = [&](int in_floor, int in_wave) {
        run->stage_level = in_floor;
        run->wave_phase = in_wave;
        field().monster_list()->clear_reserve_data();
        // A state entered again from itself is not entered anew.
        field().state_machine()->change_state(&engine::instance<stages::infinite_bridge::state_idle>());
        field().state_machine()->change_state(
            &engine::instance<stages::infinite_bridge::state::battle::state_make_monster>());
        return field().monster_list()->reserve_data();
    };
    const stages::infinite_bridge::monster_appear_info_list lists;
    const auto is_listed_boss = [&](int in_band, int in_index) {
        const auto& bosses = lists.get_info(in_band)->boss_index_vec();
        return std::find(bosses.begin(), bosses.end(), in_index) != bosses.end();
    };

    const std::pair<int, int> levels[] = {{1, 6},    {10, 6},   {11, 7},   {400, 45},
                                          {401, 47}, {410, 47}, {411, 49}, {1000, 165}};
    for (const auto& [floor, level] : levels) {
        const auto wave = draw(floor, 1);
        ASSERT_FALSE(wave.empty()) << floor;
        EXPECT_EQ(wave[0].level(), level) << floor;
    }
    engine::clear_problems();
    EXPECT_TRUE(draw(0, 1).empty());
    EXPECT_EQ(engine::problems(), std::vector<std::string>{"[infinite bridge state_make_monster] make monster error!"});
    engine::clear_problems();

    for (int attempt = 0; attempt < 40; ++attempt) {
        SCOPED_TRACE(attempt);
        const auto plain = draw(10, 2);
        ASSERT_GE(plain.size(), 4u);
        for (int n = 0; n < 4; ++n) EXPECT_EQ(plain[n].type(), obj::monster_enum::TYPE_NORMAL);
        EXPECT_LE(plain.size(), 5u);

        const auto tenth = draw(10, 3);
        ASSERT_GE(tenth.size(), 4u);
        EXPECT_EQ(tenth[0].index(), obj::monster_enum::INDEX_PET_DARK_VARID);
        EXPECT_EQ(tenth[0].type(), obj::monster_enum::TYPE_BOSS);
        EXPECT_EQ(tenth[0].level(), 7);
        EXPECT_EQ(tenth[1].level(), 6);
        EXPECT_FALSE(is_listed_boss(0, tenth[1].index()) && tenth[1].level() == 7);

        const auto hundredth = draw(100, 3);
        ASSERT_GE(hundredth.size(), 4u);
        EXPECT_EQ(hundredth[0].index(), obj::monster_enum::INDEX_PET_DARK_VARID);
        EXPECT_TRUE(is_listed_boss(0, hundredth[1].index()));
        EXPECT_EQ(hundredth[1].level(), 16);
        EXPECT_EQ(hundredth[2].level(), 15);
        const std::size_t regulars =
            std::count_if(hundredth.begin(), hundredth.end(), [](const obj::monster_reserve_data& in_it) {
                return in_it.index() != obj::monster_enum::INDEX_MARTIN_MINI && in_it.level() == 15;
            });
        EXPECT_EQ(regulars, 2u);
    }
}

// The bridge, like the campaign, leaves its HUD lit through a change of form and begins the fight again afresh.
TEST_F(bridge_waves, a_change_of_form_leaves_the_hud_lit_and_the_fight_resumes_with_nothing_chosen) {
    drive::enter_side_mode(*game, "bridge", 0);
    ASSERT_TRUE(game->run_until(is_fighting, 120));
    make_monsters_endless();
    ASSERT_TRUE(has_enabled_button(field().potion()));
    field().game_data_abstract()->select_item_index = obj::item_enum::TYPE_HP_POTION;
    ASSERT_TRUE(field().brain()->set_change_mode_ready_state());
    EXPECT_TRUE(has_enabled_button(field().potion()));
    ASSERT_TRUE(game->run_until(is_fighting, 12));
    EXPECT_EQ(field().game_data_abstract()->select_item_index, -1);
}

// A pass-through asked for again while it runs is not entered anew: the running wait takes the new length and what
// follows it.
TEST_F(bridge_waves, a_pass_through_asked_for_again_while_it_runs_takes_the_new_wait) {
    drive::enter_side_mode(*game, "bridge", 0);
    ASSERT_TRUE(game->run_until(is_fighting, 120));
    make_monsters_endless();
    auto& wait = engine::instance<stages::infinite_bridge::state_bridge>();
    hand_over(wait, &field(), 100, stages::enter_idle);
    ASSERT_EQ(field().state_machine()->current_state(), &wait);
    hand_over(wait, &field(), 0.5, stages::resume_battle);
    EXPECT_TRUE(game->run_until(is_fighting, 5));
}

// The bridge's rest between floors greys the HUD and nothing more, as the act modes' does.
TEST_F(bridge_waves, the_idle_state_only_greys_the_hud) {
    drive::enter_side_mode(*game, "bridge", 0);
    ASSERT_TRUE(game->run_until(is_fighting, 120));
    ASSERT_TRUE(has_enabled_button(field().potion()));
    expect_idle_only_greys_the_hud(owner());
}

// A side mode's whole run, looked at twice a second as the player would see it.
struct watched_run {
    const char* mode;
    int index;
    int height;
};

class watched_runs : public journey_test, public testing::WithParamInterface<watched_run> {};

TEST_P(watched_runs, leave_no_text_covered_or_cut_from_the_entry_to_the_result) {
    start({.profile = "late", .device = {.screen_height = GetParam().height}});
    engine::clear_problems();
    game->watch_screen(0.5);
    const drive::side_run run = drive::fight_side_mode(*game, GetParam().mode, GetParam().index);
    EXPECT_TRUE(run.won);
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
}

// The act and boss names at the top, the gold counter, and what the drops show as they are taken.
INSTANTIATE_TEST_SUITE_P(modes, watched_runs,
                         testing::Values(watched_run{"dungeon", 0, 1024}, watched_run{"boss_dungeon", 0, 1707},
                                         watched_run{"fire_mountain", 0, 1365}),
                         [](const testing::TestParamInfo<watched_run>& in_case) {
                             return std::string(in_case.param.mode) + "_" + std::to_string(in_case.param.height);
                         });

} // namespace
} // namespace packbound
