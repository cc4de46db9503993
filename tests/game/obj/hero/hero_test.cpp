/*
 * Checks the hero inside a running fight: casting, being held by a stun or dazzle, dying and
 * coming back, the companions he wears, the tombs of the fallen and the figure that plays his
 * animations. The fixture lets him fight by himself with one skill taken and answers the revival
 * event as the game would. A case then puts him into a situation directly and runs frames, either
 * with fight() or with a single update where the exact length of a frame matters. Results are read
 * from his state, mana and hit points, from the hits on a dummy and from the events he sends.
 */
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/logic/game/save_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/state/my_team_states.h"
#include "game/obj/hero/state/states.h"
#include "game/obj/tomb/tomb_list.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/util/unit_states.h"
#include "tests/support/fight_test.h"
#include "tests/support/unit_probe.h"

namespace packbound::obj {
namespace {

// Shared setup for the hero's fights, with helpers that start a cast and kill him outright.
class hero_in_battle : public fight_test {
protected:
    hero_in_battle() {
        logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_AUTO);
        logic::skill::skill_manager::getInstance().take(skill_enum::INDEX_THUNDER);
        // The countdown's end is announced as an event and something has to answer it, or the hero
        // would stay dead in these tests. The leader is read when the event comes, so it also
        // works after a new fight has begun.
        game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL_HERO, owner(),
                                                       [this](double in_ratio) { leader->revival(in_ratio); });
    }

    // The skill has to be chosen before the state is entered, because the cast works with the
    // chosen index.
    void begin_cast() {
        leader->skill_index(skill_enum::INDEX_THUNDER);
        leader->set_skill_state();
    }
    // Deals far more damage than the hero has hit points. The killer is optional and matters for
    // effects that strike back at it.
    void kill(unit::unit* in_killer = nullptr) {
        leader->hurt(in_killer, 1'000'000, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    }
};

TEST_F(hero_in_battle, ACastSpendsManaThatComesBackByTheSecond) {
    monster::monster* dummy = add_dummy(100);
    begin_cast();
    // The screen is darkened as soon as the wind-up begins, before any frame has run, and cleared
    // again when the cast is over.
    EXPECT_EQ(darkness, 1);
    fight(1);
    EXPECT_EQ(hits_on(dummy), 1);
    // The cast costs 30 of the 100 mana. Two more seconds bring 72, so it returns one point a
    // second.
    EXPECT_EQ(leader->mp(), 70);
    EXPECT_EQ(darkness, 0);
    EXPECT_TRUE(leader->is_moving());
    fight(2);
    EXPECT_EQ(leader->mp(), 72);
}

TEST_F(hero_in_battle, ItsWindUpIsToldAsItStarts) {
    int told = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_ANI_READY_STATE_ENTER, owner(), [&] { ++told; });
    add_dummy(100);
    begin_cast();
    // No frame has run yet, so the event must have been sent while the state was being entered.
    EXPECT_EQ(told, 1);
}

TEST_F(hero_in_battle, ACounterAttackCutsTheWindUpShortWithoutLosingMana) {
    monster::monster* dummy = add_dummy(100);
    give(leader, {ability_enum::TYPE_COUNTER_ATTACK, 1, 1, -1, -1});
    begin_cast();
    // The counter-attack answers this hit at once and takes the place of the wind-up, so the hero
    // is already striking when the call returns.
    leader->hurt(dummy, 5, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    EXPECT_TRUE(leader->is_attack_ani_ing());
    fight(1);
    // Mana is paid when the skill goes off and not when the wind-up starts, so an interrupted cast
    // costs nothing.
    EXPECT_EQ(leader->mp(), 100);
    EXPECT_EQ(darkness, 0);
    EXPECT_TRUE(leader->is_moving());
    // A second cast has to work normally and cost its 30, which shows that the interruption left
    // nothing behind.
    begin_cast();
    fight(1);
    EXPECT_EQ(leader->mp(), 70);
}

TEST_F(hero_in_battle, AStunDuringTheWindUpFreesTheChoiceOfSkill) {
    add_dummy();
    begin_cast();
    afflict(leader, buff_enum::TYPE_STUN, 0.5);
    // The stun clears the chosen skill back to -1. If it stayed, the check for a free choice in
    // the listener below would block every later cast.
    EXPECT_EQ(leader->skill_index(), -1);
    EXPECT_EQ(darkness, 0);

    // The skill bar casts again the moment that it hears of the stun's end.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CHECK_USE_SKILL_HERO, owner(), [this] {
        // The event may come more than once. After the first cast the mana is no longer full, so
        // this condition also keeps a second cast from starting.
        if (leader->is_max_mp() && leader->skill_index() == -1) begin_cast();
    });
    // This covers the half second of the stun and one cast, but not yet a returned point of mana,
    // hence exactly 70.
    fight(1.4);
    EXPECT_EQ(leader->mp(), 70);
    EXPECT_EQ(darkness, 0);
}

// However the hero leaves a stun or a dazzle, the skill bar hears of it once.
TEST_F(hero_in_battle, EveryWayOutOfAHoldRefreshesTheSkillBarOnce) {
    add_dummy();
    int refreshes = 0;
    bool was_held_when_heard = false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CHECK_USE_SKILL_HERO, owner(), [&] {
        ++refreshes;
        // Records the state at the moment the event is heard, which can differ from the state once
        // the call has returned.
        was_held_when_heard = is_in<hero_states::state_stun>(*leader) || is_in<hero_states::state_dazzle>(*leader);
    });
    // The order matters: death comes last, so the hero has to be revived just once, at the start
    // of the second round.
    const std::vector<std::pair<const char*, std::function<void()>>> ways_out{
        {"move", [this] { leader->set_move(); }},
        {"idle", [this] { leader->set_idle(); }},
        {"home", [this] { leader->return_home(1); }},
        {"death", [this] { kill(); }},
    };
    for (const bool is_stun : {true, false}) {
        for (const auto& [way, leave] : ways_out) {
            SCOPED_TRACE(std::string(way) + (is_stun ? " from a stun" : " from a dazzle"));
            if (leader->is_dead()) leader->revival(1);
            ASSERT_TRUE(is_stun ? leader->set_stun() : leader->set_dazzle());
            // Makes sure that the hero is really held, as leaving a hold that never began would
            // say nothing.
            ASSERT_FALSE(leader->is_action_enable_state());
            // Reset after the setup, so that a refresh sent by the revival or by the start of the
            // hold is not counted.
            refreshes = 0;
            leave();
            EXPECT_EQ(refreshes, 1);
            // Out of a hold into a move, the bar is asked once the hero moves, so that it can cast.
            if (std::string_view(way) == "move") EXPECT_FALSE(was_held_when_heard);
        }
    }
}

TEST_F(hero_in_battle, APoisonTickThatKillsEndsTheFrameThere) {
    monster::monster* dummy = add_dummy();
    afflict(leader, buff_enum::TYPE_POISON, 5, 1'000'000);
    // Stops shortly before the first tick. The next update of 0.2 then holds both the deadly tick
    // and the chance to attack the dummy now in reach.
    fight(0.9);
    dummy->set_y(leader->y()); // within reach from now on
    leader->update(0.2, true);
    EXPECT_TRUE(leader->is_dead());
    // An attack state here would mean that the frame went on after the hero had died.
    EXPECT_FALSE(is_in<hero_states::state_attack>(*leader));
    // The usual countdown is 20 seconds, so 21 leave room for the revival.
    EXPECT_TRUE(fight_until([this] { return !leader->is_dead(); }, 21));
}

// Only a built hero holds a chosen skill; one never built, or disposed, answers -1 to whatever it is told.
TEST_F(hero_in_battle, OnlyABuiltHeroHoldsAChosenSkill) {
    leader->skill_index(skill_enum::INDEX_THUNDER);
    EXPECT_EQ(leader->skill_index(), skill_enum::INDEX_THUNDER);

    const auto unbuilt = engine::make<hero::hero>(false);
    // Choosing a skill on a hero that was not built must be ignored quietly.
    unbuilt->skill_index(skill_enum::INDEX_THUNDER);
    EXPECT_EQ(unbuilt->skill_index(), -1);

    leader->dispose();
    leader->skill_index(skill_enum::INDEX_THUNDER);
    EXPECT_EQ(leader->skill_index(), -1);
}

TEST_F(hero_in_battle, TheCountdownIsShortenedButAlwaysRuns) {
    // Pairs of a share taken off and the countdown left of 20 seconds: 0.25 leaves 15 and 0.975
    // leaves 0.5. A negative share does not lengthen it, and a full share, which would leave
    // nothing, gives 1 second.
    for (const auto& [share_off, seconds] :
         {std::pair{0.0, 20.0}, {0.25, 15.0}, {0.975, 0.5}, {-0.5, 20.0}, {1.0, 1.0}}) {
        give(leader, {ability_enum::TYPE_REVIVAL_TIME_REDUCE, share_off, -1, -1, -1});
        // Some mana is spent first, so that full mana after the revival is a real change.
        leader->use_mp(50);
        kill();
        EXPECT_FALSE(leader->visible());
        // The two waits end 0.1 before and 0.1 after the expected moment, so a countdown that is
        // too short fails as well as one that is too long.
        fight(seconds - 0.1);
        EXPECT_TRUE(leader->is_dead()) << seconds;
        fight(0.2);
        EXPECT_TRUE(leader->is_max_hp() && leader->is_max_mp() && leader->visible() && leader->is_moving()) << seconds;
    }
}

// The countdown shows what it hears and one more: a second that lands exactly on its mark still reads as the whole
// seconds left, down to 1.
TEST_F(hero_in_battle, TheRevivalCountdownReadsTheSecondsLeftHoweverTheFramesFall) {
    std::vector<int> heard;
    leader->add_event_listener(hero::hero::EVENT_REVIVAL_TIME_REFRESH, owner(),
                               [&heard](int in_seconds) { heard.push_back(in_seconds + 1); });
    // From 20 seconds, the update of 1.0 leaves 19 and reads 19. Then 0.5 leaves 18.5, which gives
    // no event of its own, and 0.75 leaves 17.75, which reads 18.
    kill();
    leader->update(1.0, true);
    leader->update(0.5, true);
    leader->update(0.75, true);
    ASSERT_EQ(heard, (std::vector<int>{19, 18}));
    while (leader->is_dead() && heard.size() < 30) leader->update(1.0, true);
    // The last value before the end reads 1. The end itself sends -1, which becomes 0 here.
    EXPECT_EQ(heard.end()[-2], 1);
    EXPECT_EQ(heard.back(), 0) << "the end hides it";
}

TEST_F(hero_in_battle, ItsStatesLeaveOtherFightersAlone) {
    monster::monster* dummy = add_dummy(100);
    // Gives the monster a running cooldown, a target and a way home, the very data that the hero's
    // states would act on if they took it for the hero.
    dummy->add_cooltime(cooltime_enum::TYPE_ATTACK, 5, false, false);
    dummy->data().target_id = leader->id();
    dummy->data().return_home_duration = 1;
    const double x = dummy->x(), y = dummy->y();
    // Each state is entered, run for half a second and left, so that none of the three steps can
    // touch the monster unnoticed.
    for (unit_state* each : std::initializer_list<unit_state*>{
             &hero_states::state_attack::getInstance(), &hero_states::state_move_short_range::getInstance(),
             &hero_states::state_return_home::getInstance(), &hero_states::state_dead::getInstance()}) {
        each->enter(dummy);
        each->execute(dummy, 0.5);
        each->exit(dummy);
    }
    EXPECT_TRUE(dummy->visible());
    // The cooldown set above must still be running, so no state has reset it.
    EXPECT_FALSE(dummy->is_attack_cooltime_ok());
    EXPECT_EQ(dummy->x(), x);
    EXPECT_EQ(dummy->y(), y);
}

// Its own entry to the walk: the fighters' shared one does nothing.
TEST_F(hero_in_battle, TheBattleStartSetsItWalkingUnlessItHasFallen) {
    add_dummy(100);
    // The hero is stopped first, so that the movement seen afterwards comes from start_move.
    leader->set_idle();
    ASSERT_FALSE(leader->is_moving());
    EXPECT_TRUE(leader->start_move());
    EXPECT_TRUE(leader->is_moving());
    kill();
    EXPECT_FALSE(leader->start_move());
}

TEST_F(hero_in_battle, InTheDuelItStaysDown) {
    // The game type is set before the fight starts, so the whole fight runs as a duel.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    start_fight();
    kill();
    // Longer than the normal 20 seconds, so a countdown that was running would have ended by now.
    fight(25);
    EXPECT_TRUE(leader->is_dead());
}

TEST_F(hero_in_battle, TheUndertakersCubeLetsItTakeItsKillerAlong) {
    // The cube's share of 0.2 is what the killer loses if it is a boss: 10,000 becomes 8,000. An
    // ordinary monster dies outright.
    wear_cube(take_pet(pet_enum::INDEX_UNDERTAKER), {0, 1},
              {ability_enum::TYPE_HERO_KILL_MONSTER_WHEN_HERO_DEAD, 0.2, 1, -1, -1});
    start_fight();
    monster::monster* boss = add_monster(monster_enum::INDEX_BRANNOX);
    // A round number set by hand makes the share easy to check and does not depend on the boss's
    // table row.
    boss->stat().hp = 10'000;
    kill(boss);
    EXPECT_EQ(boss->hp(), 8'000);

    // The hero has to live again before a second killer can bring him down.
    leader->revival(1);
    monster::monster* minion = add_dummy();
    kill(minion);
    EXPECT_TRUE(minion->is_dead());
}

TEST_F(hero_in_battle, SubEquipmentFiresOnItsOwnTimerWhileItsWearerActs) {
    constexpr int TWIN_BOLTS = 6;
    monster::monster* dummy = add_dummy(100);
    // Without speed the hero keeps his distance, so the hits on the dummy come from the companion
    // and not from his own attack.
    leader->stat().move_speed = 0;
    EXPECT_TRUE(leader->equipment_sub_list()->add_item_using_index(TWIN_BOLTS));
    // The same companion cannot be worn twice; the second call is refused and must not double the
    // shots.
    EXPECT_FALSE(leader->equipment_sub_list()->add_item_using_index(TWIN_BOLTS));
    // The timer starts from the beginning, so that the number of periods in the 13 seconds is
    // known.
    leader->equipment_sub_list()->reset_cooltime();
    fight(13);
    EXPECT_EQ(hits_on(dummy), 4);
    // An idle wearer holds back his companion: another 13 seconds add nothing to the four hits.
    leader->set_idle();
    fight(13);
    EXPECT_EQ(hits_on(dummy), 4);
}

// The table's offsets place the picture itself inside the wearer's list, whatever holds it between.
TEST_F(hero_in_battle, ACompanionsPictureStandsAtItsRowsOffsetsInItsList) {
    constexpr int TWIN_BOLTS = 6;
    equipment_sub_list* companions = leader->equipment_sub_list();
    ASSERT_TRUE(companions->add_item_using_index(TWIN_BOLTS));
    const auto* item = dynamic_cast<const engine::container*>(companions->child_at(0));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->num_children(), 1);
    // Both points are taken in global coordinates and subtracted, so any container between the
    // list and the picture is included and the wearer's own place drops out.
    const engine::point origin = companions->local_to_global({0, 0});
    const engine::point picture = item->child_at(0)->local_to_global({0, 0});
    EXPECT_DOUBLE_EQ(picture.x - origin.x, -133);
    EXPECT_DOUBLE_EQ(picture.y - origin.y, -10);
}

// Its picture is the shipped skeleton here, which arrives a few frames after the companion is made.
TEST_F(hero_in_battle, AWindUpDueBeforeTheCompanionsPictureHasLoadedGivesNoShot) {
    constexpr int TWIN_BOLTS = 6;
    const std::string name = equipment_sub_table::getInstance().get_data_using_index(TWIN_BOLTS)->filename();
    // Takes the skeleton out of the cache. Otherwise it would be there at once and the wind-up
    // would not come before the picture.
    kinemo_factory::getInstance().remove_data(name, name, true);
    monster::monster* dummy = add_dummy(100);
    leader->stat().move_speed = 0;
    equipment_sub_list* companions = leader->equipment_sub_list();
    ASSERT_TRUE(companions->add_item_using_index(TWIN_BOLTS));
    companions->reset_cooltime();
    // Advances the companion's timer alone, without running frames in which the skeleton could
    // load, so the first shot falls due too early.
    companions->update_cooltime(6);
    fight(14);
    // Each shot lands two hits, so four stand for two shots.
    EXPECT_EQ(hits_on(dummy), 4) << "the two later periods fire, the first does not";
}

TEST_F(hero_in_battle, ATombRisesOnceAndIsThenRemoved) {
    tomb_list* tombs = field->add_child(engine::make<tomb_list>());
    // The list removes a tomb when the end of the rising animation is announced, so it has to be
    // connected here as a listener.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL_ANI_END, tombs, &tomb_list::check_remove);
    EXPECT_TRUE(tombs->add_tomb(unit_enum::UNIT_TYPE_HERO, -1, 10, 20));
    // The hero has one tomb whatever index is given: -1 and 0 mean the same one, so the second is
    // refused.
    EXPECT_FALSE(tombs->add_tomb(unit_enum::UNIT_TYPE_HERO, 0, 10, 20));
    tombs->add_tomb(unit_enum::UNIT_TYPE_PET, 3, 0, 0);

    tombs->ani_rebirth(unit_enum::UNIT_TYPE_HERO, -1); // even before its skeleton has loaded
    EXPECT_TRUE(tombs->is_playing_revival_ani());
    // The hero's tomb came first but is already rising, so the next one to choose is the pet's.
    EXPECT_EQ(tombs->get_first_item_for_rebirth()->unit_index(), 3);
    fight(1);
    EXPECT_FALSE(tombs->is_playing_revival_ani());
    // The risen tomb has gone and the pet's is still there.
    EXPECT_EQ(tombs->num_children(), 1);
}

// The earliest and the latest fall that is not rising yet, in the order of falling; the ground carries them all.
TEST_F(hero_in_battle, TombsAreChosenByTheirFallAndScrollWithTheGround) {
    tomb_list* tombs = field->add_child(engine::make<tomb_list>());
    EXPECT_FALSE(tombs->move(12)) << "nothing to move";
    tombs->add_tomb(unit_enum::UNIT_TYPE_PET, 3, 0, 100);
    tombs->add_tomb(unit_enum::UNIT_TYPE_HERO, -1, 0, 200);
    tombs->add_tomb(unit_enum::UNIT_TYPE_PET, 5, 0, 300);
    // The falls were pet 3, the hero and pet 5, so the first and the last are the two pets.
    EXPECT_EQ(tombs->get_first_item_for_rebirth()->unit_index(), 3);
    EXPECT_EQ(tombs->get_last_item_for_rebirth()->unit_index(), 5);

    tombs->ani_rebirth(unit_enum::UNIT_TYPE_PET, 3);
    tombs->ani_rebirth(unit_enum::UNIT_TYPE_PET, 5);
    // With both pets rising, only the hero's tomb can still be chosen, so it is the first and the
    // last at once. The 7 is ignored, as the index does not count for the hero.
    EXPECT_EQ(tombs->get_first_item_for_rebirth(), tombs->get_item(unit_enum::UNIT_TYPE_HERO, 7));
    EXPECT_EQ(tombs->get_last_item_for_rebirth(), tombs->get_item(unit_enum::UNIT_TYPE_HERO, 7));

    EXPECT_TRUE(tombs->move(12));
    // Tombs that are already rising move along too: 100 and 300 each gain the 12 of the ground.
    EXPECT_EQ(tombs->get_tomb_pos(unit_enum::UNIT_TYPE_PET, 3)->y(), 112);
    EXPECT_EQ(tombs->get_tomb_pos(unit_enum::UNIT_TYPE_PET, 5)->y(), 312);
}

} // namespace
} // namespace packbound::obj

namespace packbound::obj {
namespace {

TEST_F(hero_in_battle, EachFighterAsksItsModelForOneBodyOnceItsSkeletonHasLoaded) {
    EXPECT_TRUE(is_model_loaded(*leader));
    // The model already has its body and answers false to another request. The monster's model
    // below refuses in the same way even when asked with null.
    EXPECT_FALSE(model_of(*leader)->init_body(leader.get())) << "a second body";
    const monster::monster* dummy = add_dummy();
    EXPECT_TRUE(is_model_loaded(*dummy));
    EXPECT_FALSE(model_of(*dummy)->init_body(nullptr));
}

// A skeleton that is not cached yet arrives after the battle has set the hero going: standing it idle then would leave
// it standing for good, and would stand up a hero that had already fallen.
// A standing figure flinches only at a critical or skill hit, a moving one at any; none while it strikes, casts or
// flinches already.
TEST_F(hero_in_battle, AFigureFlinchesAtAHeavyHitOrOnTheMoveUnlessBusy) {
    using namespace unit_enum;
    const monster::monster* dummy = add_dummy();
    unit_model& figure = *model_of(*dummy);
    // One hit on a figure: the animation it is playing, whether the fighter is moving, the kind of
    // damage and whether the figure should flinch.
    const struct {
        std::string_view playing;
        bool is_moving;
        int damage_type;
        bool flinches;
    } hits[] = {
        {ANI_NAME_IDLE, false, DAMAGE_TYPE_NORMAL, false},
        {ANI_NAME_IDLE, false, DAMAGE_TYPE_REFLECT, false},
        {ANI_NAME_IDLE, false, DAMAGE_TYPE_CRITICAL, true},
        {ANI_NAME_IDLE, false, DAMAGE_TYPE_SKILL, true},
        {ANI_NAME_WALK, true, DAMAGE_TYPE_NORMAL, true},
        {ANI_NAME_ATTACK_START, false, DAMAGE_TYPE_SKILL, false},
        {ANI_NAME_ATTACK_POINT, true, DAMAGE_TYPE_CRITICAL, false},
        {ANI_NAME_SKILL, false, DAMAGE_TYPE_CRITICAL, false},
        {ANI_NAME_SKILL_POINT, true, DAMAGE_TYPE_SKILL, false},
        {ANI_NAME_HURT, false, DAMAGE_TYPE_CRITICAL, false},
    };
    for (const auto& hit : hits) {
        // The figure is stopped before each row, so that the animation left by the previous hit
        // cannot affect the next.
        figure.stop();
        ASSERT_TRUE(figure.start_ani(hit.playing)) << hit.playing;
        EXPECT_EQ(figure.ani_hurt(hit.is_moving, hit.damage_type), hit.flinches) << hit.playing << hit.damage_type;
        // A refused flinch must leave the running animation alone. In the last row both names are
        // the same, so there the return value is what tells.
        EXPECT_EQ(unit_probe::ani_name(figure), hit.flinches ? ANI_NAME_HURT : hit.playing) << hit.playing;
    }
}

TEST_F(hero_in_battle, ASkeletonThatArrivesLateLeavesTheStateTheBattleSet) {
    ASSERT_TRUE(leader->is_moving());
    // Sends the loaded event by hand, which stands for a skeleton that arrives while the hero is
    // already walking.
    model_of(*leader)->dispatch_event(unit_enum::EVENT_LOADED_ARMATURE_SET);
    EXPECT_TRUE(leader->is_moving());
    // The figure's animation and the hero's state are separate: the one reads idle while the other
    // is still a move.
    EXPECT_EQ(ani_name_of(*leader), unit_enum::ANI_NAME_IDLE);
    kill();
    // The same event must not bring a fallen hero out of his dead state.
    model_of(*leader)->dispatch_event(unit_enum::EVENT_LOADED_ARMATURE_SET);
    EXPECT_TRUE(is_in<hero_states::state_dead>(*leader));
}

TEST_F(hero_in_battle, AHiddenFigureIgnoresTheEndsOfItsAnimations) {
    unit_model& figure = *model_of(*leader);
    int shots = 0;
    figure.add_event_listener(unit_enum::EVENT_ATTACK, owner(), [&shots](bool) { ++shots; });
    figure.hide();
    figure.stop();
    figure.ani_attack_start();
    // Five seconds run well past the end of the attack animation, so the shot would have been
    // announced if the figure were visible.
    figure.update(5);
    EXPECT_EQ(shots, 0);
    // The same steps on the shown figure announce exactly one shot, so the silence before was due
    // to the hiding.
    figure.show();
    figure.stop();
    figure.ani_attack_start();
    figure.update(5);
    EXPECT_EQ(shots, 1);
}

TEST_F(hero_in_battle, AChangeOfDressEndsOnItsPointAndThenStands) {
    unit_model& figure = *model_of(*leader);
    figure.stop();
    ASSERT_TRUE(figure.ani_equip());
    const std::string_view expected[] = {unit_enum::ANI_NAME_EQUIP_POINT, unit_enum::ANI_NAME_IDLE};
    for (const std::string_view name : expected) {
        // Each update goes just past the end of one animation and not as far as the end of the
        // next, so the sequence is seen one step at a time.
        figure.update(ANI_SECONDS + 0.01);
        EXPECT_EQ(unit_probe::ani_name(figure), name);
    }
}

} // namespace
} // namespace packbound::obj
