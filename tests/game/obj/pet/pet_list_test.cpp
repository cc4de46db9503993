/*
 * Fights short battles with chosen teams and checks how the pet list keeps its members: who
 * stands, falls, returns, waits in reserve or stays unbuilt. field_team takes the pets and starts
 * the fight; the tests then change things through calls such as dead, revival, refresh or a direct
 * state entry, and advance time with step or fight. That advance matters, because a fallen pet is
 * taken off during a step and not inside dead. Listeners that must hear the start of a fight are
 * added before field_team.
 */
#include <algorithm>
#include <set>

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/logic/enums.h"
#include "game/logic/game/save_data.h"
#include "game/obj/hero/state/states.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/state/states.h"
#include "game/obj/pet/ui/pet_factory.h"
#include "game/obj/unit/model/unit_model.h"
#include "tests/support/fight_test.h"
#include "tests/support/kinemo_probe.h"
#include "tests/support/unit_probe.h"

namespace packbound::obj {
namespace {

using namespace pet_enum;

class pets_in_battle : public fight_test {
protected:
    // The game type is set and the pets are taken before the fight starts, so that the fight finds
    // both in place. Pets are taken in the order given: the first three stand in the team, and in
    // a boss dungeon a fourth lands in reserve slot 0.
    void field_team(std::initializer_list<int> in_pets, int in_game_type = game_enum::GAME_TYPE_NORMAL) {
        game_manager::getInstance().game_type(in_game_type);
        for (const int index : in_pets) take_pet(index);
        start_fight();
    }
};

TEST_F(pets_in_battle, TheRowsCloseUpWhenOneFallsAndOpenWhenItReturns) {
    field_team({INDEX_ROEN, INDEX_RON, INDEX_LUNA});
    EXPECT_DOUBLE_EQ(leader->home_x(), 153.6);
    EXPECT_DOUBLE_EQ(pets->get_pet(INDEX_LUNA)->home_x(), 614.4);

    // Both fall in the same turn, yet one step takes off one pet: the count goes from 3 to 2 after
    // the first step, and the second step brings the number of dead to 2.
    pets->get_pet(INDEX_ROEN)->dead();
    pets->get_pet(INDEX_RON)->dead();
    step();
    EXPECT_EQ(pets->pet_count(), 2);
    step();
    EXPECT_EQ(pets->dead_count(), 2);
    // With Roen and Ron gone, Luna's home moves from 614.4 to 512, so a home place follows from
    // who is standing and not from the slot alone.
    EXPECT_EQ(pets->get_pet(INDEX_LUNA)->home_x(), 512);

    // The second call finds Ron standing again and answers false. The revival at the game's result
    // then names Roen alone, since Ron is already back.
    EXPECT_TRUE(pets->revival(INDEX_RON));
    EXPECT_FALSE(pets->revival(INDEX_RON));
    EXPECT_EQ(pets->get_pet(INDEX_RON)->y(), game_enum::revival_pos_y());
    EXPECT_EQ(pets->revival_when_game_result(), std::vector{INDEX_ROEN});
}

// A fallen pet leaves the team and its row closes up before its puff, its notice and the news of its fall go out.
TEST_F(pets_in_battle, AFallenPetIsTakenOffBeforeItsFallIsTold) {
    field_team({INDEX_ROEN, INDEX_RON});
    // The pointer is taken now because get_pet answers null once Roen is off the team. His centre
    // and Ron's home are read before the fall for the same reason: the listener compares against
    // the old values.
    pet::pet* const falling = pets->get_pet(INDEX_ROEN);
    const engine::point center{falling->center_x(), falling->center_y()};
    const double ron_home = pets->get_pet(INDEX_RON)->home_x();
    std::vector<std::string> told;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_MAKE_EFFECT, owner(), [&](const effect_request& in_effect) {
        // Other effects may be sent too, so only the death puff is looked at. The checks run
        // inside step, at the moment of sending, and that is what proves the order of events.
        if (in_effect.type != effect_enum::TYPE_DEAD) return;
        EXPECT_EQ(pets->get_pet(INDEX_ROEN), nullptr);
        EXPECT_NE(pets->get_pet(INDEX_RON)->home_x(), ron_home);
        EXPECT_EQ(in_effect.x, center.x);
        EXPECT_EQ(in_effect.y, center.y);
        told.push_back("puff");
    });
    hub.add_event_listener(game_enum::EVENT_PET_DEAD, owner(), [&](const pet_death&) { told.push_back("fall"); });

    falling->dead();
    step();
    // Comparing the whole list settles the order and the number at once: one puff, then one fall.
    EXPECT_EQ(told, (std::vector<std::string>{"puff", "fall"}));
}

// The pets walk with the hero's steps; their own states do not carry them.
template <class State>
concept offers_walk_steps = requires(unit::unit& in_unit) {
    // The concept holds when this static call compiles for State; nothing is run.
    State::find_target(in_unit, true);
};
template <class State>
concept offers_home_steps = requires(unit::unit& in_unit) {
    State::set_ready(in_unit);
};
template <class State>
concept offers_drift_check = requires(unit::unit& in_unit) {
    // One unit stands in for both arguments, because only the form of the call matters here.
    State::check_dist_x_interval_short_range(in_unit, in_unit);
};
// The positive half guards the negative one. If the helper were renamed, the concept would be
// false for both state classes, and the negation alone would still pass. A break here stops the
// build instead of failing a test.
static_assert(offers_walk_steps<hero_states::state_move_short_range> &&
              !offers_walk_steps<pet_states::state_move_short_range>);
static_assert(offers_home_steps<hero_states::state_return_home> && !offers_home_steps<pet_states::state_return_home>);
static_assert(offers_drift_check<hero_states::state_attack> && !offers_drift_check<pet_states::state_attack>);

// A hold with no status timer left frees the player's side to walk on but leaves a monster standing; on the way home
// the hero walks, a pet glides idle and a monster comes ready.
TEST_F(pets_in_battle, EachKindLeavesAHoldAndGoesHomeInItsOwnWay) {
    field_team({INDEX_ROEN});
    // One row for each kind of fighter: whether it walks on after a hold, and the motion it shows
    // on its way home.
    struct kind {
        unit::unit* fighter;
        bool walks_on;
        std::string_view home_motion;
    };
    // The list is built before the first round, so the dummy already stands in the field while the
    // leader and Roen are checked.
    for (const auto& [fighter, walks_on, home_motion] :
         {kind{leader, true, "walk"}, kind{pets->get_pet_using_list_index(0), true, "normal"},
          kind{add_dummy(), false, "ready"}}) {
        SCOPED_TRACE(fighter->unit_type());
        // With the timers cleared first, the stun that follows has none left to wait for, and a
        // single step ends it.
        fighter->reset_cooltime();
        ASSERT_TRUE(fighter->set_stun());
        step();
        EXPECT_EQ(fighter->is_moving(), walks_on);
        // This tells a monster that stands free from one that is still held: neither moves, but
        // only the free one can act.
        EXPECT_TRUE(fighter->is_action_enable_state());

        // Being 90 off its home gives the fighter a way to go, so that a homeward motion can show.
        fighter->set_x(fighter->home_x() + 90);
        ASSERT_TRUE(fighter->return_home(1));
        EXPECT_EQ(ani_name_of(*fighter), home_motion);
    }
}

// return_home answers true in both calls here, so the state has to be read to learn whether the
// pet set out. From the same 90 away, an argument of 1 starts the way home, while 0.05 leaves Roen
// idle at home_x + 90.
TEST_F(pets_in_battle, APetGoesHomeStandsAndIsHeldInItsOwnStates) {
    field_team({INDEX_ROEN});
    pet::pet* roen = pets->get_pet_using_list_index(0);
    const double home_x = roen->home_x();
    const double home_y = roen->home_y();

    roen->set_x(home_x + 90);
    ASSERT_TRUE(roen->return_home(1));
    EXPECT_TRUE(is_in<pet_states::state_return_home>(*roen));
    EXPECT_TRUE(fight_until([&] { return is_in<pet_states::state_idle>(*roen); }, 2));
    EXPECT_DOUBLE_EQ(roen->x(), home_x);
    EXPECT_DOUBLE_EQ(roen->y(), home_y);

    roen->set_x(home_x + 90);
    ASSERT_TRUE(roen->return_home(0.05));
    EXPECT_TRUE(is_in<pet_states::state_idle>(*roen)) << "too short a way home is not taken";
    EXPECT_DOUBLE_EQ(roen->x(), home_x + 90);

    EXPECT_TRUE(roen->is_action_enable_state());
    // Both holds go through the same checks by way of member pointers. set_move ends a hold at
    // once, with no step in between.
    for (const auto hold : {&pet::pet::set_stun, &pet::pet::set_dazzle}) {
        ASSERT_TRUE((roen->*hold)());
        EXPECT_FALSE(roen->is_action_enable_state());
        ASSERT_TRUE(roen->set_move());
        EXPECT_TRUE(roen->is_moving() && roen->is_action_enable_state());
    }
}

// The states are entered directly, so the outcome rests on the state and not on the kind of
// attacker Roen is.
TEST_F(pets_in_battle, OnlyAMeleeWalkStartsSidewaysAndOnlyTheHeroWalksOnFromATargetlessStrike) {
    field_team({INDEX_ROEN});
    pet::pet* roen = pets->get_pet_using_list_index(0);
    // Starting from 0 makes a write by either state visible: the ranged walk must leave the 0, the
    // melee walk must replace it with the pet's own speed.
    roen->data().move_horizontal_v = 0;
    enter_state(*roen, &pet_states::state_move::getInstance());
    EXPECT_EQ(roen->data().move_horizontal_v, 0) << "a ranged walk keeps its sideways speed";
    enter_state(*roen, &pet_states::state_move_short_range::getInstance());
    EXPECT_EQ(roen->data().move_horizontal_v, roen->move_vel());

    // With the targets dropped, both strikes begin with nothing to hit. No step is run afterwards,
    // so the hero's change to walking has to happen within the entry itself.
    for (unit::unit* fighter : unit_vec{leader.get(), roen}) fighter->reset_target();
    enter_state(*leader, &hero_states::state_attack::getInstance());
    enter_state(*roen, &pet_states::state_attack::getInstance());
    EXPECT_TRUE(leader->is_moving());
    EXPECT_TRUE(is_in<pet_states::state_attack>(*roen)) << "a pet stands until its next turn finds no target";
}

// The step that would take Roen off brings him back at full health instead. The second fall finds
// the ability used up, and as he is the only member, the list is then empty.
TEST_F(pets_in_battle, TheRevivalAbilityWorksOnce) {
    field_team({INDEX_ROEN}, game_enum::GAME_TYPE_BOSS_DUNGEON);
    pet::pet* roen = pets->get_pet_using_list_index(0);
    give(roen, {ability_enum::TYPE_REVIVAL, -1, -1, -1, -1});
    roen->dead();
    step();
    EXPECT_TRUE(roen->is_max_hp() && roen->is_moving());
    EXPECT_EQ(ani_name_of(*roen), std::string_view(unit_enum::ANI_NAME_WALK))
        << "it walks on, not glides in its idle pose";
    roen->dead();
    step();
    EXPECT_FALSE(pets->is_exist());
}

TEST_F(pets_in_battle, TheReserveFillsItselfAndNeverSharesAnIdWithTheTeam) {
    field_team({INDEX_ROEN, INDEX_RON, INDEX_LUNA, INDEX_LENE}, game_enum::GAME_TYPE_BOSS_DUNGEON);
    // The test sets no reserve slot itself; the fourth pet got there through field_team alone.
    EXPECT_EQ(pet_info_manager::getInstance().get_sub_use_index(0), INDEX_LENE);
    // Lene is waiting and has not fallen, so there is nothing to revive.
    EXPECT_FALSE(pets->revival(INDEX_LENE));

    pets->refresh(true, false, true);
    pets->get_pet(INDEX_ROEN)->dead();
    step();
    // Roen is back before the reserve is called, so Lene joins as a fourth member and does not
    // replace him.
    pets->revival(INDEX_ROEN);
    EXPECT_EQ(pets->participate_sub_pet(), INDEX_LENE);
    // The one waiting pet has been used, and an empty reserve answers -1.
    EXPECT_EQ(pets->participate_sub_pet(), -1);
    // A set keeps equal ids once, so a size of 4 means that Roen, Ron, Luna and Lene carry four
    // different ones.
    std::set<int> ids;
    for (const pet::pet* member : pets->items()) ids.insert(member->id());
    EXPECT_EQ(ids.size(), 4U);
}

// The reserve waits below the screen, off the field, and is built only as it steps into the fight.
TEST_F(pets_in_battle, TheReserveJoinsTheFieldOnlyWhenItStepsIn) {
    field_team({INDEX_ROEN, INDEX_RON, INDEX_LUNA, INDEX_LENE}, game_enum::GAME_TYPE_BOSS_DUNGEON);
    ASSERT_EQ(pets->sub_items().size(), 1U);
    // The same object is followed from waiting to fighting: stepping in must build and move this
    // pet, not put another in its place.
    pet::pet* const waiting = pets->sub_items().front();
    EXPECT_EQ(waiting->parent(), nullptr);
    EXPECT_FALSE(waiting->did_init());
    EXPECT_EQ(waiting->y(), enums::HEIGHT() + 200);

    pets->get_pet(INDEX_ROEN)->dead();
    step();
    ASSERT_EQ(pets->participate_sub_pet(), INDEX_LENE);
    EXPECT_NE(waiting->parent(), nullptr);
    EXPECT_TRUE(waiting->did_init());
    EXPECT_EQ(waiting->y(), game_enum::revival_pos_y());
    EXPECT_TRUE(waiting->is_moving());
}

// A cleared list has gone with its scene: it follows no slot and fields nobody again.
TEST_F(pets_in_battle, AClearedListFollowsNoSlotAndFieldsNobody) {
    field_team({INDEX_ROEN, INDEX_RON, INDEX_LUNA, INDEX_LENE}, game_enum::GAME_TYPE_BOSS_DUNGEON);
    // Without a reserve to begin with, its absence after clear would prove nothing.
    ASSERT_TRUE(pets->is_exist_sub());
    EXPECT_TRUE(pets->clear());
    EXPECT_FALSE(pets->is_exist());
    EXPECT_FALSE(pets->is_exist_sub());
    // Three ways back onto the field are tried in turn: a changed slot, a direct refresh and
    // make_item. The cleared list must refuse them all.
    pet_info_manager::getInstance().set_use_pet(0, INDEX_LENE);
    pets->refresh(true, true, false);
    EXPECT_FALSE(pets->is_exist());
    EXPECT_EQ(pets->make_item(INDEX_ROEN), nullptr);
}

// A pet the table does not know stands in the team unbuilt; the update passes it by and never takes it off.
TEST_F(pets_in_battle, APetTheTableDoesNotKnowStaysInTheTeamUnbuilt) {
    field_team({INDEX_ROEN});
    // Index 99 has no row, yet make_item still answers with a pet, and that pet counts as a
    // member: Roen and the stranger make 2. An index of -1 is refused outright with null.
    pet::pet* const stranger = pets->make_item(99);
    ASSERT_NE(stranger, nullptr);
    EXPECT_FALSE(stranger->did_init());
    step();
    EXPECT_EQ(pets->pet_count(), 2);
    EXPECT_EQ(pets->dead_count(), 0);
    EXPECT_EQ(pets->make_item(-1), nullptr);
}

// The marks are passed to every team pet: a fallen one shows none, yet the call is taken while the team stands.
TEST_F(pets_in_battle, TheSelectionMarksAreTakenByATeamWhoseOnlyPetHasFallen) {
    field_team({INDEX_ROEN});
    pet::pet* const fallen = pets->get_pet(INDEX_ROEN);
    // No step follows, so the fallen pet is still in the list and the call below has a member to
    // reach. After clear there is none, and the same call answers false.
    fallen->dead();
    EXPECT_TRUE(pets->set_visible_touch_point(true, true));
    EXPECT_FALSE(fallen->is_visible_point());
    EXPECT_FALSE(fallen->touchable());
    pets->clear();
    EXPECT_FALSE(pets->set_visible_touch_point(false, true));
}

TEST_F(pets_in_battle, APetInTwoReserveSlotsIsFieldedOnce) {
    field_team({INDEX_ROEN, INDEX_RON, INDEX_LUNA, INDEX_LENE}, game_enum::GAME_TYPE_BOSS_DUNGEON);
    // Lene already fills reserve slot 0, and the slot table accepts her a second time. The list
    // therefore has to drop the double itself when it builds the reserve.
    ASSERT_TRUE(pet_info_manager::getInstance().set_sub_use_pet(1, INDEX_LENE));
    pets->refresh(true, true, false);
    EXPECT_EQ(pets->sub_items().size(), 1U);
}

TEST_F(pets_in_battle, ASkillIsReadyAtHalfItsCooltimeAndWaitsUnderManualControl) {
    std::vector<double> told;
    // The listener comes before field_team because the first value is told as the fight begins.
    // Manual control is set before it too, so that the ready skill is not spent during the wait.
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_PET_SKILL_REMAIN_TIME, owner(),
        [&](const pet_skill_time& in_time) { told.push_back(in_time.remain_time); });
    logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_MANUAL);
    field_team({INDEX_ROEN});
    pet::pet* roen = pets->get_pet_using_list_index(0);
    // The fight lasts a full cooltime although the wait is only half of it. A cooltime of 10 would
    // be told first as 5 and reach 0 halfway through.
    fight(roen->skill_cooltime());
    EXPECT_EQ(told.front(), roen->skill_cooltime() * 0.5);
    EXPECT_EQ(told.back(), 0);
    EXPECT_TRUE(roen->is_skill_cooltime_ok());

    // Once control is no longer manual, check_use_skill lets the waiting skill go, and Roen's
    // raised attack shows that it was cast.
    logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_SEMI_AUTO);
    pets->check_use_skill();
    fight(1);
    EXPECT_GT(roen->stat().attack(), roen->stat().origin_attack());
}

// Equal counts mean that no wind-up is left open at the end. As the first word is an enter, at
// least one exit must have followed.
TEST_F(pets_in_battle, APetsWindUpIsToldAsItStartsAndAsItEnds) {
    std::vector<std::string> told;
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_ANI_READY_STATE_ENTER, owner(), [&] { told.emplace_back("enter"); });
    hub.add_event_listener(game_enum::EVENT_ANI_READY_STATE_EXIT, owner(), [&] { told.emplace_back("exit"); });
    field_team({INDEX_ROEN});
    fight(pets->get_pet_using_list_index(0)->skill_cooltime());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "enter");
    EXPECT_EQ(std::count(told.begin(), told.end(), "enter"), std::count(told.begin(), told.end(), "exit"));
}

// The darkness is counted over all casters: a cast given up before it darkened anything must not lighten another's.
TEST_F(pets_in_battle, ACastGivenUpAtItsStartLeavesTheDarknessAsItWas) {
    logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_AUTO);
    field_team({INDEX_SCARLET});
    pet::pet* scarlet = pets->get_pet_using_list_index(0);
    int sorts = 0;
    // Added after the team is fielded, so that sorting done while the fight is set up is not
    // counted.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CHARACTER_SORT_ALL, owner(), [&] { ++sorts; });
    // With the cooltime gone, the skill state can be entered. The cast is given up within the same
    // call, as no step runs before the checks.
    scarlet->remove_cooltime(cooltime_enum::TYPE_SKILL);
    scarlet->set_skill_state();
    EXPECT_FALSE(is_in<pet_states::state_use_skill>(*scarlet));
    EXPECT_TRUE(scarlet->is_moving());
    EXPECT_EQ(darkness, 0);
    EXPECT_EQ(sorts, 1);
}

TEST_F(pets_in_battle, APetLeavesItsSkeletonsInTheCacheOnlyWhileItStandsInTheTeam) {
    field_team({INDEX_ROEN, INDEX_RON, INDEX_LUNA, INDEX_LENE});
    const std::string roen = pet_table::getInstance().get_data_using_index(INDEX_ROEN)->armature_name_back();
    const std::string ron = pet_table::getInstance().get_data_using_index(INDEX_RON)->armature_name_back();
    // Users are compared with a starting count because others may share a skeleton. The count must
    // be above 0 for the loss of one to mean anything.
    const int roen_users = kinemo_probe::user_count(roen);
    const int ron_users = kinemo_probe::user_count(ron);
    ASSERT_GT(roen_users, 0);

    // Roen leaves the team after his figure was made, and the list lets his figure go: his skeleton goes with him.
    ASSERT_TRUE(pet_info_manager::getInstance().set_use_pet(0, INDEX_LENE));
    ASSERT_EQ(pets->get_pet(INDEX_ROEN), nullptr);
    // Ron's figure is disposed while his slot still names him, so his skeleton keeps its users;
    // Roen's has lost one.
    pets->get_pet(INDEX_RON)->dispose();
    EXPECT_EQ(kinemo_probe::user_count(roen), roen_users - 1);
    EXPECT_EQ(kinemo_probe::user_count(ron), ron_users);
}

// A fighter builds its parts the first time it joins the screen, and only then; what a screen asks for before is done
// once it stands built. A pet of no known row stays unbuilt even there, and the list passes over it.
TEST_F(pets_in_battle, APetBuildsOnceWhenItFirstJoinsTheScreen) {
    // The reference keeps the pet alive while it is off the field between remove_child and the
    // second add_child.
    const engine::ref<pet::pet> known = pet_factory().make(2, INDEX_ROEN);
    EXPECT_FALSE(known->did_init());
    EXPECT_EQ(model_of(*known), nullptr);
    EXPECT_EQ(known->state_machine(), nullptr) << "its brain is one of the parts it builds";
    EXPECT_FALSE(known->reset());
    std::vector<bool> dressed;
    // The callback records whether the parts stood when it ran, so the single true further down
    // proves both that it waited and that it came after the build.
    when_built(*known, {known.get(), [&] { dressed.push_back(known->did_init() && model_of(*known)); }});
    EXPECT_TRUE(dressed.empty());

    field->add_child(known);
    EXPECT_TRUE(known->did_init());
    EXPECT_NE(known->state_machine(), nullptr);
    EXPECT_EQ(dressed, std::vector<bool>{true});
    unit_model* const model = model_of(*known);
    // Leaving and joining again must keep the same model and must not run the callback a second
    // time.
    field->remove_child(known);
    field->add_child(known);
    EXPECT_EQ(model_of(*known), model);
    EXPECT_EQ(dressed.size(), 1u);
    // On a pet that is already built, the callback runs at once instead of waiting for another
    // join.
    when_built(*known, {known.get(), [&] { dressed.push_back(true); }});
    EXPECT_EQ(dressed.size(), 2u);
    known->dispose();
    EXPECT_EQ(known->state_machine(), nullptr) << "disposed, its brain has dropped the machine";

    // Index 30 has no row, so joining the field builds nothing, and calls that need the parts
    // answer false.
    const engine::ref<pet::pet> stray = pet_factory().make(1, 30);
    field->add_child(stray);
    EXPECT_FALSE(stray->did_init());
    EXPECT_FALSE(stray->set_move());
    EXPECT_FALSE(stray->reset());
    stray->dispose();
}

} // namespace
} // namespace packbound::obj
