/*
 * Runs the monster list and the enemy states inside a small battle: how a wave is reserved, made
 * and placed, how deaths are taken off the list, and how a monster passes from one state to the
 * next. Monsters come either from reservations that make_reserved_item() turns into one wave, or
 * singly from make_item(). Much of the outcome appears only at an update, so the tests call
 * step(), turn() or fight() between an action and its check. Events are counted through listeners
 * tied to owner().
 */
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/pet/logic/state/states.h"
#include "game/obj/unit/model/unit_model.h"
#include "tests/support/fight_test.h"
#include "tests/support/unit_probe.h"

namespace packbound::obj {
namespace {

using monsters_in_battle = fight_test;

TEST_F(monsters_in_battle, AWaveReportsOnceAndStandsItsBossInTheMiddle) {
    int reports = 0;
    monsters->add_event_listener(monster_list::EVENT_ALL_MONSTER_LOADED, owner(), [&] { ++reports; });
    // A level of -1 and an index that the table lacks are refused, so the wave below holds just
    // the four reservations that follow.
    EXPECT_FALSE(monsters->reserve_item_to_make(monster_enum::INDEX_SKELETON, -1, monster_enum::TYPE_NORMAL, nullptr));
    EXPECT_FALSE(monsters->reserve_item_to_make(5000, 1, monster_enum::TYPE_NORMAL, nullptr));
    for (const int type :
         {monster_enum::TYPE_BOSS, monster_enum::TYPE_NORMAL, monster_enum::TYPE_NORMAL, monster_enum::TYPE_NORMAL})
        monsters->reserve_item_to_make(monster_enum::INDEX_SKELETON, 100, type, nullptr);
    monsters->make_reserved_item();
    run(0.1);
    EXPECT_EQ(reports, 1);

    monsters->refresh_pos(true);
    monster::monster* boss = monsters->get_boss();
    EXPECT_DOUBLE_EQ(boss->x(), 460.8);
    EXPECT_EQ(boss->y(), -100);
    EXPECT_EQ(boss->hp(), 1982);
    // The boss waits above the field at -100, and return_home(1) brings it to its place within one
    // second, which the 1.1 seconds of fight cover.
    monsters->return_home(1);
    leader->set_idle();
    fight(1.1);
    EXPECT_EQ(boss->y(), enums::HEIGHT() / 2 - 92);

    // A newcomer finds its own place, sets off at once and is no wave.
    monsters->make_item(monster_enum::INDEX_SKELETON, 1, monster_enum::TYPE_NORMAL, -1, -1, true, nullptr);
    turn();
    EXPECT_EQ(monsters->data().back()->x(), 640);
    EXPECT_TRUE(monsters->data().back()->is_moving());
    EXPECT_EQ(reports, 1);
}

TEST_F(monsters_in_battle, AWaveIsPutOnTheLayerWholeAndAClearedListMakesNothing) {
    EXPECT_TRUE(
        monsters->make_item(monster_enum::INDEX_SKELETON, 1, monster_enum::TYPE_NORMAL, 100, 100, false, nullptr));
    const monster::monster* const waiting = monsters->data().back();
    EXPECT_EQ(waiting->parent(), nullptr);
    // With nothing reserved there is no wave to make. The monster made with false is in the list
    // but has no parent until a wave is put on the layer.
    EXPECT_FALSE(monsters->make_reserved_item());
    monsters->reserve_item_to_make(monster_enum::INDEX_MAGICIAN, 1, monster_enum::TYPE_NORMAL, nullptr);
    EXPECT_TRUE(monsters->make_reserved_item());
    // Every monster of the list goes on the layer, in the list's order.
    const engine::container* const layer = waiting->parent();
    ASSERT_NE(layer, nullptr);
    const monster::monster* const made = monsters->data().back();
    EXPECT_EQ(made->index(), monster_enum::INDEX_MAGICIAN);
    EXPECT_EQ(made->parent(), layer);
    EXPECT_EQ(layer->child_index(made), layer->child_index(waiting) + 1);

    EXPECT_TRUE(monsters->clear());
    EXPECT_FALSE(monsters->is_exist());
    EXPECT_TRUE(monsters->reserve_data().empty());
    // A cleared list refuses new monsters even when the index, level and place are valid.
    EXPECT_FALSE(
        monsters->make_item(monster_enum::INDEX_SKELETON, 1, monster_enum::TYPE_NORMAL, 100, 100, true, nullptr));
}

TEST_F(monsters_in_battle, DeathsAreHandledOneAFrameAndCallOutTheHidden) {
    std::vector<bool> was_last;
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD, owner(),
        [&](const reward_drop_request& in_drop) { was_last.push_back(in_drop.is_last_monster); });
    monster::monster* first = add_dummy();
    monster::monster* second = add_dummy();
    monster::monster* hidden = add_dummy();
    hidden->set_idle();
    model_of(*hidden)->ani_ready();
    hidden->appear_hide_obj(true);
    EXPECT_FALSE(hidden->start_move());
    // Called out mid walk-in, it comes out in the stance it had under its cover.
    EXPECT_TRUE(hidden->disappear_hide_obj_force());
    EXPECT_EQ(ani_name_of(*hidden), unit_enum::ANI_NAME_READY);
    hidden->appear_hide_obj(true);

    first->dead();
    second->dead();
    // Two have fallen, but one frame takes just one of them out, so 2 of the 3 remain, and the
    // same frame calls out the hidden one. When that one falls too, its reward is the one marked
    // as the last.
    step();
    EXPECT_EQ(monsters->monster_count(), 2);
    EXPECT_TRUE(hidden->is_moving());
    hidden->dead();
    fight(0.1);
    EXPECT_EQ(was_last, (std::vector{false, false, true}));
}

TEST_F(monsters_in_battle, AKnockBackIdlesAMonsterButNeverPushesItOffTheField) {
    monster::monster* dummy = add_dummy();
    dummy->start_move();
    // The monster has to be attacking first, or finding it idle after the push would show nothing.
    ASSERT_TRUE(fight_until([&] { return is_in<enemy_team::state_attack>(*dummy); }));
    const double y = dummy->y();
    EXPECT_TRUE(dummy->set_backstep());
    EXPECT_EQ(dummy->y(), y - 50);
    EXPECT_TRUE(is_in<enemy_team::state_idle>(*dummy));

    // Thirty pushes of 50 would carry it 1500 further up, so ending at 0 shows the limit and not
    // the distance.
    for (int pushes = 0; pushes < 30; ++pushes) dummy->set_backstep();
    EXPECT_EQ(dummy->y(), 0);
    dummy->dead();
    EXPECT_FALSE(dummy->set_backstep());
}

TEST_F(monsters_in_battle, ACasterThatFallsLiftsTheDarkness) {
    leader->set_idle();
    monster::monster* caster = add_monster(monster_enum::INDEX_BRANNOX);
    caster->start_move();
    ASSERT_TRUE(fight_until([&] { return darkness == 1; }));
    caster->dead();
    // The darkness is read after a step, because the list deals with a fallen monster at its next
    // update and not inside dead().
    step();
    EXPECT_EQ(darkness, 0);
}

// Unlike the hero, a fallen monster is not kept from its skill; the list takes it away with its darkness.
TEST_F(monsters_in_battle, AFallenMonsterWhoseSkillIsReadyLeavesNoDarkness) {
    leader->set_idle();
    monster::monster* caster = add_monster(monster_enum::INDEX_BRANNOX);
    // The skill must be ready before the fall, since the test needs set_skill_state() to succeed
    // on a dead monster while set_move() refuses.
    caster->reset_cooltime();
    caster->dead();
    EXPECT_FALSE(caster->set_move());
    EXPECT_TRUE(caster->set_skill_state());
    step();
    EXPECT_EQ(darkness, 0);
}

TEST_F(monsters_in_battle, EveryWindUpButTheMartinsIsToldAsItStarts) {
    // The counter is not set back between casters, so the expected numbers are running totals that
    // depend on the order: 0 after the first caster, then 1 after the second.
    int told = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_ANI_READY_STATE_ENTER, owner(), [&] { ++told; });
    leader->set_idle();
    for (const auto& [index, told_after] :
         {std::pair{monster_enum::INDEX_MARTIN, 0}, {monster_enum::INDEX_BRANNOX, 1}}) {
        monster::monster* caster = add_monster(index);
        caster->reset_cooltime();
        ASSERT_TRUE(caster->set_skill_state());
        EXPECT_TRUE(is_in<enemy_team::state_use_skill>(*caster)) << index;
        EXPECT_EQ(told, told_after) << index;
    }
}

TEST_F(monsters_in_battle, ABackStepHoldsTheBattleUntilTheChange) {
    int holds = 0;
    monsters->add_event_listener(monster_list::EVENT_CHANGE_MODE_READY, owner(), [&] { ++holds; });
    monster::monster* dummy = add_dummy();
    leader->set_idle();
    enter_state(*dummy, &engine::instance<enemy_team::state_back_step>());
    EXPECT_FALSE(monsters->is_battle_enable_state());
    ASSERT_TRUE(fight_until([&] { return is_in<enemy_team::state_change_mode>(*dummy); }));
    EXPECT_EQ(dummy->y(), 150);
    EXPECT_EQ(holds, 2);
    // The bridge state holds the monster for one second and then hands it to state_battle_resume,
    // so 1.1 seconds later it is walking again.
    dummy->set_bridge_state(1, &enemy_team::state_battle_resume::getInstance());
    fight(1.1);
    EXPECT_TRUE(dummy->is_moving());
}

TEST_F(monsters_in_battle, EachKindsStatesLeaveOtherFightersAlone) {
    int holds = 0;
    int resumes = 0;
    monsters->add_event_listener(monster_list::EVENT_CHANGE_MODE_READY, owner(), [&] { ++holds; });
    game_manager::getInstance().add_event_listener(game_enum::EVENT_BATTLE_START, owner(), [&] { ++resumes; });
    const double y = leader->y();
    // A state is one shared instance that is handed a plain unit, so it has to recognise its own
    // kind. The hero is put through enter, execute and exit of six enemy states and must neither
    // move nor set off either event.
    for (unit_state* state : std::initializer_list<unit_state*>{
             &enemy_team::state_back_step::getInstance(), &enemy_team::state_bridge::getInstance(),
             &enemy_team::state_change_mode::getInstance(), &enemy_team::state_battle_resume::getInstance(),
             &enemy_team::state_move::getInstance(), &enemy_team::state_attack::getInstance()}) {
        state->enter(leader);
        state->execute(leader, 1);
        state->exit(leader);
    }
    EXPECT_EQ(leader->y(), y);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(resumes, 0);

    // Nor do a pet's states move a monster.
    monster::monster* dummy = add_dummy();
    // Only a monster that is able to move proves something by staying put. Its horizontal speed is
    // set to 0 first, so that a pet state writing to it would show.
    ASSERT_GT(dummy->move_vel(), 0);
    dummy->data().move_horizontal_v = 0;
    const double dummy_y = dummy->y();
    for (unit_state* state : std::initializer_list<unit_state*>{&pet_states::state_move::getInstance(),
                                                                &pet_states::state_move_short_range::getInstance()}) {
        state->enter(dummy);
        state->execute(dummy, 1);
        state->exit(dummy);
    }
    EXPECT_EQ(dummy->y(), dummy_y);
    EXPECT_EQ(dummy->data().move_horizontal_v, 0);
}

} // namespace
} // namespace packbound::obj
