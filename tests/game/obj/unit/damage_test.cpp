/*
 * Stages small fights and checks what a hit does: how much it takes, what stops it, and how timed
 * statuses take hold and let go. A status has a timer, which `fight` runs down, and may have an
 * icon that fades for a while after the timer has ended; several tests turn on the gap between
 * those two ends. The tests read the outcome from hit points, from the return value of `hurt` and
 * from the `numbers` shown for the hits. Where chance would blur a result, the dodge ratio is set
 * to -1 or the fight is repeated.
 */
#include <set>

#include "engine/runtime/numbers.h"

#include "game/obj/unit/util/util_hurt.h"
#include "game/obj/unit/util/util_splash.h"
#include "tests/support/fight_test.h"
#include "tests/support/unit_probe.h"

namespace packbound::obj {
namespace {

using namespace unit_enum;
using damage = fight_test;

// The first row works out as 100 - 30 = 70, times 1.2 = 84, times 0.9 = 75.6, cut to 75.
// Reductions that apply are added up before use: 0.25 and 0.25 leave 50 of 100, not 56. A skill
// heeds the skill reduction and ignores the one for attacks, so 150 * 2.5 * 0.8 gives 300.
TEST_F(damage, FollowsTheFormulaStepByStep) {
    struct example {
        int damage, defence, type;
        double add_ratio;
        std::vector<std::pair<int, double>> reductions;
        int expected;
    };
    // The later rows hold the edges. Reductions above 1 in total still leave 1 damage, defence
    // equal to or above the damage leaves a small remainder instead of nothing, and 0 damage stays
    // 0. SKILL_DPS skips defence and the added ratio but not the reduction (50 * 0.75, cut to 37),
    // while REFLECT and SKILL_DIRECT pass through unchanged.
    const example examples[] = {
        {100, 30, DAMAGE_TYPE_NORMAL, 0.2, {{ability_enum::TYPE_ATTACK_DAMAGE_REDUCE, 0.1}}, 75},
        {100, 30, DAMAGE_TYPE_CRITICAL, 0.2, {{ability_enum::TYPE_ATTACK_DAMAGE_REDUCE, 0.1}}, 98},
        {200,
         50,
         DAMAGE_TYPE_SKILL,
         1.5,
         {{ability_enum::TYPE_SKILL_DAMAGE_REDUCE, 0.2}, {ability_enum::TYPE_ATTACK_DAMAGE_REDUCE, 0.5}},
         300},
        {100,
         0,
         DAMAGE_TYPE_NORMAL,
         0,
         {{ability_enum::TYPE_ATTACK_DAMAGE_REDUCE_AT_BOSS, 0.25}, {ability_enum::TYPE_ALL_ATTACK_DAMAGE_REDUCE, 0.25}},
         50},
        {100,
         0,
         DAMAGE_TYPE_BOMB,
         0,
         {{ability_enum::TYPE_ATTACK_DAMAGE_REDUCE, 0.7}, {ability_enum::TYPE_ALL_ATTACK_DAMAGE_REDUCE, 0.7}},
         1},
        {100, 200, DAMAGE_TYPE_NORMAL, 0, {}, 2},
        {100, 100, DAMAGE_TYPE_NORMAL, 0, {}, 4},
        {101, 100, DAMAGE_TYPE_NORMAL, 0, {}, 1},
        {100, 150, DAMAGE_TYPE_CRITICAL, 0, {}, 4},
        {15, 20, DAMAGE_TYPE_NORMAL, 0, {}, 1},
        {50, 500, DAMAGE_TYPE_SKILL_DPS, 1, {{ability_enum::TYPE_SKILL_DAMAGE_REDUCE, 0.25}}, 37},
        {10, 500, DAMAGE_TYPE_REFLECT, 1, {{ability_enum::TYPE_ALL_ATTACK_DAMAGE_REDUCE, 0.5}}, 10},
        {500, 900, DAMAGE_TYPE_SKILL_DIRECT, 1, {{ability_enum::TYPE_SKILL_DAMAGE_REDUCE, 0.5}}, 500},
        {0, 0, DAMAGE_TYPE_NORMAL, 0, {}, 0},
    };
    monster::monster* boss = add_monster(monster_enum::INDEX_BRANNOX);
    for (const example& row : examples) {
        // Abilities add up on the leader, so the previous row's reductions must go before this
        // row's are given.
        leader->ability_data() = {};
        for (const auto& [index, ratio] : row.reductions) give(leader, {index, ratio, -1, -1, -1});
        leader->stat().set_origin_defence(row.defence);
        // The boss is passed as the attacker, which is what makes the AT_BOSS reduction count.
        EXPECT_EQ(util_hurt::getInstance().calc_damage(leader, row.damage, row.type, row.add_ratio, boss), row.expected)
            << row.damage << " of type " << row.type << " against " << row.defence;
    }
}

TEST_F(damage, ABareHeroFellsASkeletonInThreeOrFourHits) {
    std::set<int> seen;
    for (int round = 0; round < 30; ++round) {
        start_fight();
        monster::monster* skeleton = add_monster(monster_enum::INDEX_SKELETON, 300);
        skeleton->stat().set_origin_attack(0);
        ASSERT_TRUE(fight_until([&] { return !monsters->is_exist(); }));
        // A blow that takes nothing, such as a dodged one, also leaves a number. Those zeros must
        // go before the hits are counted.
        std::erase_if(numbers, [](const effect_string_request& in_number) { return in_number.damage == 0; });
        EXPECT_TRUE(numbers.size() == 3 || numbers.size() == 4) << numbers.size();
        for (const effect_string_request& number : numbers) {
            // Critical hits count towards the three or four but would stretch the range checked
            // below.
            if (number.damage_type == DAMAGE_TYPE_NORMAL) seen.insert(number.damage);
        }
    }
    // The set is ordered, so its ends are the weakest and strongest normal hit. Both are checked
    // exactly, which is why the fight is repeated 30 times: the rolls have to reach both ends.
    EXPECT_EQ(*seen.begin(), 57);
    EXPECT_EQ(*seen.rbegin(), 73);
}

TEST_F(damage, ACloakDodgesBlowsButNotSkills) {
    monster::monster* dummy = add_dummy();
    afflict(dummy, buff_enum::TYPE_CLOCKING, 5);
    // SKILL_DIRECT falls on the side that is dodged, SKILL on the side that lands. A dodge makes
    // `hurt` return false and still reports a number, with damage 0.
    EXPECT_FALSE(dummy->hurt(nullptr, 10, DAMAGE_TYPE_SKILL_DIRECT, 0, -1, -1, false));
    EXPECT_EQ(numbers.back().damage, 0);
    EXPECT_TRUE(dummy->hurt(nullptr, 10, DAMAGE_TYPE_SKILL, 0, -1, -1, false));
}

// A reset drops the timers alone; the battle's reset drops the statuses with `reset_buff` as well.
TEST_F(damage, AShieldOutlastsItsTimerByTheFadeButNeverABattleReset) {
    // Reflected damage ignores defence and reductions, as the formula's table shows, so the result
    // tells whether the shield stopped it.
    const auto blow = [&] { return leader->hurt(nullptr, 10, DAMAGE_TYPE_REFLECT, 0, -1, -1, false); };
    leader->unbeatable_start(1);
    // The timer is over after 1 second, but the shield holds until its icon has faded as well.
    fight(1.1);
    EXPECT_FALSE(blow());
    fight(ANI_SECONDS);
    EXPECT_TRUE(blow());

    leader->unbeatable_start(5);
    leader->reset();
    EXPECT_FALSE(blow()) << "its icon stays over the fighter until the statuses are dropped";
    leader->reset_buff();
    EXPECT_TRUE(blow());
}

TEST_F(damage, AShieldRenewedWhileItFadesStaysUp) {
    const auto blow = [&] { return leader->hurt(nullptr, 10, DAMAGE_TYPE_REFLECT, 0, -1, -1, false); };
    leader->unbeatable_start(1);
    fight(1 + ANI_SECONDS * 0.5);
    // The renewal falls in the middle of the fade. The wait that follows is far longer than the
    // half fade that was left, so a fade that went on regardless would have taken the shield down
    // by then.
    leader->unbeatable_start(3);
    fight(ANI_SECONDS * 4);
    EXPECT_FALSE(blow()) << "the icon that was fading came back";
    fight(3);
    EXPECT_TRUE(blow());
}

TEST_F(damage, PoisonTicksOnEveryWholeSecondButTheLast) {
    // The 7.9 is cut to 7 per tick. Seconds 1 to 5 each tick and the sixth coincides with the end,
    // which gives 5 * 7 = 35.
    afflict(leader, buff_enum::TYPE_POISON, 6, 7.9);
    fight(8);
    EXPECT_EQ(leader->hp(), leader->stat().max_hp - 5 * 7);
}

TEST_F(damage, ACureEndsTheAilmentsAndSendsTheFighterOnItsWay) {
    afflict(leader, buff_enum::TYPE_POISON, 5, 10);
    afflict(leader, buff_enum::TYPE_SONATA, 5);
    // The sonata is what holds the fighter still, so the cure has to set it moving again as well
    // as end the status.
    EXPECT_FALSE(leader->is_moving());
    EXPECT_TRUE(leader->recover_status());
    EXPECT_TRUE(leader->is_moving());
    const int hp = leader->hp();
    // The poison had 5 seconds to run, so an uncured fighter would lose hit points in these 3.
    fight(3);
    EXPECT_EQ(leader->hp(), hp);

    leader->set_idle();
    EXPECT_TRUE(leader->recover_status());
    EXPECT_TRUE(leader->is_moving()) << "also without an ailment";
}

TEST_F(damage, BoostsStackAndEndOneByOne) {
    const int attack = leader->stat().attack();
    afflict(leader, buff_enum::TYPE_ATTACK_UP, 1);
    afflict(leader, buff_enum::TYPE_ATTACK_UP, 3);
    // Each boost adds half of the base attack: two give 1 + 0.5 + 0.5 = 2 times, not 1.5 * 1.5 =
    // 2.25.
    EXPECT_EQ(leader->stat().attack(), attack * 2);
    fight(2);
    EXPECT_EQ(leader->stat().attack(), attack * 3 / 2);
    fight(2);
    EXPECT_EQ(leader->stat().attack(), attack);

    EXPECT_TRUE(afflict(leader, buff_enum::TYPE_ATTACK_SPEED_DOWN, 1));
    // Unlike the attack boost, this status is refused while one of its kind is running.
    EXPECT_FALSE(afflict(leader, buff_enum::TYPE_ATTACK_SPEED_DOWN, 1));
}

TEST_F(damage, ARageLastsTenSecondsAtMostAndARestartAddsNothing) {
    const int attack = leader->stat().attack();
    EXPECT_TRUE(leader->berserker_mode_start(15, 0.5, 0, 0));
    fight(4);
    // The restart is accepted and begins a new ten seconds, but the attack stays at 1.5 times
    // instead of stacking. Raging on after another 9.9 seconds, 13.9 from the first start, proves
    // the new count; ending by 10.1 proves that the 15 asked for is capped.
    EXPECT_TRUE(leader->berserker_mode_start(15, 0.5, 0, 0));
    EXPECT_EQ(leader->stat().attack(), engine::to_int(attack * 1.5));
    fight(9.9);
    EXPECT_TRUE(leader->is_berserker_mode());
    fight(0.2);
    EXPECT_FALSE(leader->is_berserker_mode());
    EXPECT_EQ(leader->stat().attack(), attack);
}

// The end of a rage is refused to the fallen, so a fighter that fell raging would fight its next run dark.
TEST_F(damage, AFighterThatFellRagingComesBackInItsOwnColours) {
    // A fighter may have no filter at all, which counts as its own colours.
    const auto brightness = [&] { return leader->filter() ? leader->filter()->brightness : 0.0; };
    ASSERT_TRUE(leader->berserker_mode_start(5, 0.5, 0, 0));
    EXPECT_LT(brightness(), 0);
    leader->hurt(nullptr, 1'000'000, DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    ASSERT_TRUE(leader->is_dead());
    EXPECT_FALSE(leader->berserker_mode_end(-1));
    leader->reset();
    EXPECT_FALSE(leader->is_berserker_mode());
    EXPECT_EQ(brightness(), 0);
}

// The rage's timer ends through the rage's own end, which alone would leave its icon over the fighter for good.
TEST_F(damage, ARageStatusTakesItsIconWithItWhenItEnds) {
    ASSERT_TRUE(afflict(leader, buff_enum::TYPE_BERSERKER, 2));
    const buff_list* const icons = unit_probe::buffs(*leader);
    ASSERT_TRUE(icons && icons->get_buff(buff_enum::TYPE_BERSERKER));
    // Allows for the 2 seconds of the status and then for the icon's fade.
    fight(2.1 + ANI_SECONDS * 2);
    EXPECT_FALSE(leader->is_berserker_mode());
    EXPECT_EQ(icons->get_buff(buff_enum::TYPE_BERSERKER), nullptr);
}

// Dropping the timers skips the cloak's end, which would leave a fighter that no longer dodges drawn see-through.
TEST_F(damage, ABuffResetUncloaksOnlyAFighterWhoseCloakTimerIsGone) {
    const auto alpha = [&] { return model_of(*leader)->alpha(); };
    ASSERT_TRUE(afflict(leader, buff_enum::TYPE_CLOCKING, 5));
    ASSERT_DOUBLE_EQ(alpha(), 0.2);
    leader->reset_buff();
    EXPECT_DOUBLE_EQ(alpha(), 0.2) << "the cloak still runs";
    // This drops the cloak's timer without running its end, so the fighter is still drawn at 0.2
    // until the next `reset_buff` finds no cloak running and restores it.
    leader->reset_cooltime();
    leader->reset_buff();
    EXPECT_FALSE(leader->is_clocking());
    EXPECT_DOUBLE_EQ(alpha(), 1);
}

TEST_F(damage, AReflectedHitIsNotAnsweredInTurn) {
    monster::monster* dummy = add_dummy();
    for (unit::unit* fighter : unit_vec{leader, dummy}) give(fighter, {ability_enum::TYPE_REFLECT, 0.3, 1, -1, -1});
    give(leader, {ability_enum::TYPE_BLOOD_SUCKING, 0.01, 1, -1, -1});
    // The dummy loses 7 and throws back 7 * 0.3 = 2.1, cut to 2. Had the leader's own reflection
    // answered that, the dummy would have lost more than 7. The leader's 1 percent of 7 is only
    // 0.07 but still heals 1.
    dummy->hurt(leader, 7, unit_enum::DAMAGE_TYPE_NORMAL, 0, -1, -1, false);
    EXPECT_EQ(dummy->hp(), dummy->stat().max_hp - 7);
    EXPECT_EQ(leader->hp(), leader->stat().max_hp - 2 + 1);
}

TEST_F(damage, ASplashReachesExactlyItsRadiusOnBothSides) {
    // Seen from the bomb at 300, the dummy at 500 is exactly 200 away and is hit, while the one at
    // 99.5 is 200.5 away and is spared. The blast takes in the bomb's own side as well as the
    // leader, but not the bomb itself.
    monster::monster* bomb = add_dummy(300);
    monster::monster* near = add_dummy(500);
    monster::monster* far = add_dummy(99.5);
    leader->set_position(300, 350);
    leader->stat().set_origin_dodge_ratio(-1);
    EXPECT_TRUE(util_splash().splash_attack(*bomb));
    EXPECT_FALSE(near->is_max_hp());
    EXPECT_FALSE(leader->is_max_hp());
    EXPECT_TRUE(far->is_max_hp());
    EXPECT_TRUE(bomb->is_max_hp());
}

TEST_F(damage, ADisposedFighterStaysReadableAndInert) {
    // The reference keeps the object alive after the list has let go of it, so its answers can
    // still be read.
    const engine::ref<monster::monster> gone = add_dummy();
    monsters->remove_item(gone);
    turn();
    EXPECT_TRUE(gone->is_dead());
    EXPECT_EQ(gone->id(), -1);
    EXPECT_FALSE(gone->is_max_hp());
    EXPECT_EQ(gone->skill_ratio(), -1);
    // One true answer makes the whole chain true, so each of these calls has to refuse.
    EXPECT_FALSE(gone->hurt(nullptr, 5, unit_enum::DAMAGE_TYPE_NORMAL, 0, -1, -1, false) || gone->attack(leader) ||
                 gone->reset() || gone->set_idle() || gone->return_home(1) || gone->is_ani_ing() ||
                 afflict(gone, buff_enum::TYPE_SHIELD, 1));

    // Its bullet still lands; its cast, whose values are read from it, does not.
    leader->stat().set_origin_dodge_ratio(-1);
    bullet_manager::getInstance().attack(
        {gone, leader, 500, false, buff_enum::TYPE_NONE, -1, 0, 0, -1, std::nullopt, 0, 0});
    EXPECT_FALSE(skill_obj_manager::getInstance().do_effect({skill_enum::INDEX_THUNDER, {}, gone, {leader}}, true));
    EXPECT_EQ(hits_on(leader), 1);
}

// A swing asked for while the last one still plays strikes at once and leaves the figure idle, also when the striker
// has fallen meanwhile: its own end takes the figure away.
TEST_F(damage, ASwingThatCannotStartStrikesAtOnceAndStandsIdle) {
    int fired = 0;
    bullet_manager::getInstance().add_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner(),
                                                     [&](const bullet_obj_data&) { ++fired; });
    monster::monster* const target = add_dummy();
    ASSERT_TRUE(leader->attack(target));
    EXPECT_TRUE(leader->is_attack_ani_ing());
    // The bullet belongs to a later moment of the swing, so starting the swing fires nothing yet.
    EXPECT_EQ(fired, 0);

    leader->dead();
    ASSERT_TRUE(leader->attack(target));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(leader->is_attack_ani_ing());
}

// Clearing the brain leaves its state without a word: no exit runs and the machine is gone, so nothing runs either.
TEST_F(damage, AClearedBrainForgetsItsStateWithoutLeavingIt) {
    struct counting : unit_state {
        int exits = 0, runs = 0;
        void execute(unit::unit*, double) override { ++runs; }
        void exit(unit::unit*) override { ++exits; }
    };
    // Held here as well, so that the counters can still be read once the machine is gone.
    const engine::ref<counting> state = engine::make<counting>();
    brain held(leader);
    ASSERT_TRUE(held.state_machine()->change_state(state.get()));
    EXPECT_TRUE(held.clear());
    EXPECT_EQ(held.state_machine(), nullptr);
    // Both counters only ever go up, so a sum of 0 means that neither call happened.
    EXPECT_EQ(state->exits + state->runs, 0);
}

TEST_F(damage, AFighterNotYetOnTheFieldHasNoIconsToClear) {
    const engine::ref<obj::hero::hero> waiting = engine::make<obj::hero::hero>(false);
    // The status is taken while the hero waits, before it has the overlay that would carry an
    // icon, so `reset_buff` has nothing to clear and says so.
    afflict(waiting, buff_enum::TYPE_ATTACK_UP, 5);
    EXPECT_FALSE(waiting->reset_buff());
    // A cure finds no icon to fade, and nothing breaks.
    waiting->recover_status();
}

} // namespace
} // namespace packbound::obj
