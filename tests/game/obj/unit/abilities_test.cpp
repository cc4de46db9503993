/*
 * Gives fighters abilities and checks when they fire and what they do to health, place, attack and
 * bullets. An ability is given straight to a fighter or worn as an equipment option before the
 * fight starts. It then fires through ability_triggers called directly, or through hurt(),
 * attack() and the time that fight() lets pass. Two small structs derived from the fighter class
 * reach its timers and their arming, which are closed to the tests otherwise.
 */
#include "engine/runtime/random.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "tests/support/ability_table_probe.h"
#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

using abilities_in_battle = fight_test;

/// Reads a fighter's running timer, which only the fighters themselves may ask for.
struct timer_reader : unit::unit {
    // Naming the member through the derived struct satisfies protected access and gives a pointer
    // to a member of the base, which works on any fighter. No timer_reader object is needed. The
    // result is null when that timer is not running.
    static const cooltime_info* running(const obj::unit::unit& in_unit, int in_type) {
        return (in_unit.*&timer_reader::get_cooltime)(in_type);
    }
};

TEST_F(abilities_in_battle, TheEmergencyHealFiresOnceAtItsThreshold) {
    // Threshold 0.5, chance 1. With 1000 health the first loss of 499 leaves 501, just above half,
    // and nothing happens. Losing 1 more reaches 500 and heals a fifth: 700. The last loss of 500
    // leaves 200, since the heal is spent. The sums need an even full health.
    give(leader, {ability_enum::TYPE_HEAL_SELF, 0.5, 1, -1, -1});
    const int full = leader->hp();
    const auto lose = [&](int in_hp) {
        leader->hurt(nullptr, in_hp, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
        fight(1);
    };
    lose(full / 2 - 1);
    EXPECT_EQ(leader->hp(), full / 2 + 1);
    lose(1);
    EXPECT_EQ(leader->hp(), full / 2 + full / 5);
    lose(full / 2);
    EXPECT_EQ(leader->hp(), full / 5);
}

TEST_F(abilities_in_battle, AHitAnswersWhetherAnAbilityFired) {
    EXPECT_FALSE(ability_triggers::use_ability_when_hurt(*leader, nullptr, 1, -1));
    // Health drops to a quarter before the ability is given, so this blow cannot spend the heal
    // and the direct call below is the first to fire it.
    leader->hurt(nullptr, leader->hp() * 3 / 4, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    give(leader, {ability_enum::TYPE_HEAL_SELF, 0.5, 1, -1, -1});
    EXPECT_TRUE(ability_triggers::use_ability_when_hurt(*leader, nullptr, 1, -1));
    EXPECT_FALSE(ability_triggers::use_ability_when_hurt(*leader, nullptr, 1, -1)) << "it was spent";
}

// An ability whose test passes but whose effect does not begin has not fired.
TEST_F(abilities_in_battle, AStepBackCountsOnlyWhereTheFighterStepsBack) {
    monster::monster* dummy = add_dummy();
    give(leader, {ability_enum::TYPE_ELLY_SKILL_BACKSTEP, 1, 1, -1, -1});
    give(dummy, {ability_enum::TYPE_ELLY_SKILL_BACKSTEP, 1, 1, -1, -1});
    // Skill index -1 is a hit without a skill, which does not cause a step back even though the
    // victim holds the ability.
    const struct {
        unit::unit* victim;
        unit::unit* attacker;
        int skill_index;
        bool fired;
    } cases[] = {
        {dummy, leader.get(), skill_enum::INDEX_BIG_SWORD, true},
        {dummy, leader.get(), -1, false},
        {leader.get(), dummy, skill_enum::INDEX_BIG_SWORD, false}, // the hero holds its ground
    };
    for (const auto& hit : cases) {
        const double y = hit.victim->y();
        EXPECT_EQ(ability_triggers::use_ability_when_hurt(*hit.victim, hit.attacker, 7, hit.skill_index), hit.fired)
            << hit.skill_index;
        // A step back lowers y. The y > 0 part expects no movement from a victim that already
        // stands at 0 or less.
        EXPECT_EQ(hit.victim->y() < y, hit.fired && y > 0);
    }
}

TEST_F(abilities_in_battle, OneHitCanBeCounteredAndReflectedWhileAReflectionIsNeither) {
    monster::monster* attacker = add_dummy();
    give(leader, {ability_enum::TYPE_COUNTER_ATTACK, 0, 1, -1, -1});
    // A reflection of 0.3 on a hit of 7 gives 2.1, taken as 2. The attacker reflects with a full
    // 1, so a reflection that could itself be reflected would cost the leader health.
    give(leader, {ability_enum::TYPE_REFLECT, 0.3, 1, -1, -1});
    give(attacker, {ability_enum::TYPE_REFLECT, 1, 1, -1, -1});
    const int attacker_hp = attacker->hp();
    const int leader_hp = leader->hp();
    EXPECT_TRUE(ability_triggers::use_ability_when_hurt(*leader, attacker, 7, -1));
    EXPECT_EQ(attacker->hp(), attacker_hp - 2);
    EXPECT_EQ(leader->hp(), leader_hp) << "the reflection itself is not reflected back";
    EXPECT_TRUE(leader->is_attack_ani_ing()) << "and the leader strikes back as well";

    // Without the ability the same hit is not answered.
    monster::monster* other = add_dummy(500);
    EXPECT_FALSE(ability_triggers::use_ability_when_hurt(*other, leader.get(), 7, -1));
    EXPECT_FALSE(other->is_attack_ani_ing());
}

TEST_F(abilities_in_battle, ACounterAttackHeldAtNoChanceStillTakesItsDraw) {
    monster::monster* attacker = add_dummy();
    give(leader, {ability_enum::TYPE_COUNTER_ATTACK, 0, 0, -1, -1});
    // Notes the second number that seed 7 gives, then seeds again and fires. The next number
    // matches only if the trigger took exactly one draw; skipping the draw at chance 0 would shift
    // the random results after it.
    engine::seed_random(7);
    engine::random();
    const double after_one_draw = engine::random();
    engine::seed_random(7);
    ability_triggers::use_ability_when_hurt(*leader, attacker, 7, -1);
    EXPECT_EQ(engine::random(), after_one_draw);
}

TEST_F(abilities_in_battle, AOnceABattleAbilityWhoseEffectCannotBeginIsKept) {
    give(leader, {ability_enum::TYPE_SHIELD, 0.5, 1, -1, 0}); // a shield of no length cannot be raised
    give(leader, {ability_enum::TYPE_CLOCKING, 0.5, 1, -1, 5});
    leader->hurt(nullptr, leader->hp() * 3 / 4, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    fight(1);
    // A missing record means the ability was spent. The shield's record remains because nothing
    // was raised.
    EXPECT_TRUE(obj::ability_table_probe::record(leader->ability_data(), ability_enum::TYPE_SHIELD));
    EXPECT_FALSE(obj::ability_table_probe::record(leader->ability_data(), ability_enum::TYPE_CLOCKING));
    EXPECT_TRUE(leader->is_clocking());
}

TEST_F(abilities_in_battle, TheNextRageIsCountedFromTheEndOfTheLast) {
    // The rage adds 0.5 to attack, waits 2 and is given a length of 15, which is cut to 10. It
    // begins at 2, still runs at 11.7 and is over at 13.2. The wait of 2, counted from its end at
    // 12, brings the next one by 14.7.
    wear({.option = {ability_enum::TYPE_BERSERKER_MODE, 0.5, 1, 2, 15}});
    start_fight();
    const int attack = leader->stat().attack();
    fight(2.2);
    EXPECT_EQ(leader->stat().attack(), attack * 3 / 2);
    fight(9.5);
    EXPECT_TRUE(leader->is_berserker_mode());
    fight(1.5); // a rage lasts ten seconds at most
    EXPECT_EQ(leader->stat().attack(), attack);
    EXPECT_EQ(leader->filter().value_or(engine::color_filter{}), engine::color_filter{}) << "its own colours again";
    fight(1.5);
    EXPECT_TRUE(leader->is_berserker_mode());
}

TEST_F(abilities_in_battle, SummonsStandWhereTheirAbilitiesPutThem) {
    const auto columns = [](const game_obj_list_abstract& in_list) {
        std::vector<double> xs;
        for (const unit::unit* summoned : in_list.data()) xs.push_back(summoned->x());
        return xs;
    };
    add_dummy();
    give(leader, {ability_enum::TYPE_SKELETON_APPEAR, 1, 1, -1, -1});
    EXPECT_TRUE(ability_triggers::use_ability_skeleton_appear(*leader));
    EXPECT_FALSE(ability_triggers::use_ability_skeleton_appear(*leader));
    // The pairs stand evenly about 384: 100 to each side here, then 130, 200 and 270 for the minis
    // below.
    EXPECT_EQ(columns(*my_objs), (std::vector<double>{284, 484}));

    my_objs->clear_items(false);
    give(leader, {ability_enum::TYPE_MARTIN_MINI_APPEAR, 1, 0.000001, -1, -1});
    give(leader, {ability_enum::TYPE_MARTIN_MINI_ADD, 1, 1, -1, -1});
    ability_triggers::use_timed_ability(*leader, ability_enum::TYPE_MARTIN_MINI_APPEAR);
    EXPECT_EQ(columns(*my_objs), (std::vector<double>{254, 514, 184, 584}));
    give(leader, {ability_enum::TYPE_MARTIN_MINI_ADD2, 1, 1, -1, -1});
    bool did_see_sixth = false;
    // The sixth comes by chance, so one cast proves little. Twenty are made, each is checked for
    // its own count, and at least one must show six.
    for (int cast = 0; cast < 20; ++cast) {
        my_objs->clear_items(false);
        ability_triggers::use_timed_ability(*leader, ability_enum::TYPE_MARTIN_MINI_APPEAR);
        const std::vector<double> xs = columns(*my_objs);
        // The chance one on the left comes before the right one, which always comes last.
        if (xs.size() == 6)
            EXPECT_EQ(xs, (std::vector<double>{254, 514, 184, 584, 114, 654}));
        else
            EXPECT_EQ(xs, (std::vector<double>{254, 514, 184, 584, 654}));
        did_see_sixth |= xs.size() == 6;
    }
    EXPECT_TRUE(did_see_sixth);

    give(leader, {ability_enum::TYPE_BOMB_APPEAR, 2.7, 1, -1, -1});
    ability_triggers::use_timed_ability(*leader, ability_enum::TYPE_BOMB_APPEAR);
    EXPECT_EQ(columns(*enemy_objs), (std::vector<double>{250, 550}));

    // A monster that holds it, as the duel's opponent may, plants none.
    enemy_objs->clear_items(false);
    unit::unit* const opponent = add_dummy(300);
    give(opponent, {ability_enum::TYPE_BOMB_APPEAR, 1, 1, -1, -1});
    EXPECT_FALSE(ability_triggers::use_timed_ability(*opponent, ability_enum::TYPE_BOMB_APPEAR));
    EXPECT_TRUE(columns(*enemy_objs).empty());
}

/// Arms a fighter's ability timers, as a battle's start does.
struct arming : unit::unit {
    static void arm(obj::unit::unit& in_unit) { (in_unit.*&arming::ability_cooltime_add)(); }
};

TEST_F(abilities_in_battle, TheAbilityTimersAreArmedInTheirOwnOrder) {
    start_fight();
    // Given in another order than they are armed in.
    const int order[] = {ability_enum::TYPE_BOMB_APPEAR, ability_enum::TYPE_SKILL_TIME_STOP_ALL,
                         ability_enum::TYPE_SKILL_DRAGONS_CLAW_ALL, ability_enum::TYPE_BERSERKER_MODE,
                         ability_enum::TYPE_SKILL_ATTACK_SPEED_UP_ALL};
    for (const int index : {order[2], order[4], order[3], order[0], order[1]}) give(leader, {index, 1, 1, 5, 1});
    // The fight started before the abilities were given, so the timers are armed by hand.
    arming::arm(*leader);
    int last_id = -1;
    for (const int index : order) {
        const cooltime_info* timer = timer_reader::running(*leader, ability_enum::convert_to_cooltime_type(index));
        ASSERT_NE(timer, nullptr) << index;
        // Ids grow as timers are made, so rising ids show the order of arming. Starting from -1
        // admits an id of 0.
        EXPECT_GT(timer->id(), last_id) << index;
        last_id = timer->id();
    }
}

TEST_F(abilities_in_battle, EveryTimedAbilityIsArmedFiresAndIsArmedAgain) {
    for (const auto& timed : ability_triggers::timed_abilities()) {
        wear({.option = {timed.index, 2, 1, 1, 0.5}});
        start_fight();
        add_dummy();
        // This ability acts on skeletons and needs one on the field to fire.
        if (timed.index == ability_enum::TYPE_SKELETON_BERSERKER_MODE)
            my_objs->make_item(game_obj_enum::INDEX_SKELETON, 99, 900, 1, 1, 99);
        EXPECT_TRUE(ability_triggers::use_timed_ability(*leader, timed.index)) << timed.index;
        // Longer than the wait of 1, so the timer has run out once and must be running again. A
        // raging leader is excepted, because the next rage is counted only from the end of the
        // current one.
        fight(1.2);
        EXPECT_TRUE(timer_reader::running(*leader, ability_enum::convert_to_cooltime_type(timed.index)) ||
                    leader->is_berserker_mode())
            << timed.index;
    }
}

TEST_F(abilities_in_battle, OnlyTheFirstBulletOfAVolleyCarriesTheEffect) {
    std::vector<bullet_obj_data> fired;
    bullet_manager::getInstance().add_event_listener(
        bullet_manager::EVENT_MAKE_BULLET, owner(),
        [&](const bullet_obj_data& in_bullet) { fired.push_back(in_bullet); });
    // Both effects are certain, and the shock is the one chosen. The second bullet must carry
    // neither, shown by -1.
    give(leader, {ability_enum::TYPE_SHOCK, 0.1, 1, -1, 3});
    give(leader, {ability_enum::TYPE_FIREBALL, 2, 1, -1, -1});
    unit_base_stat two_bullets;
    two_bullets.push_bullet_info(6, 0, 0);
    two_bullets.push_bullet_info(6, 10, 0);
    leader->stat().set_using_base_stat(two_bullets);
    leader->attack(add_dummy());
    // Just past one attack animation, so that a second attack does not add bullets to the count.
    fight(ANI_SECONDS + 0.05);
    ASSERT_EQ(fired.size(), 2U);
    EXPECT_EQ(fired[0].skill_index(), skill_enum::INDEX_SHOCK);
    EXPECT_EQ(fired[1].skill_index(), -1);
    EXPECT_EQ(fired[1].delay(), 0.2);
}

// A bullet is announced before the shot goes on, so a hit can start the shooter's next attack meanwhile (a
// counter-attack does): the shot must not empty the targets that attack has just taken.
TEST_F(abilities_in_battle, AnAttackStartedDuringAShotKeepsItsTarget) {
    monster::monster* first = add_dummy(300);
    monster::monster* second = add_dummy(500);
    std::vector<unit::unit*> hit;
    bullet_manager::getInstance().add_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner(),
                                                     [&](const bullet_obj_data& in_bullet) {
                                                         // Bullets of other shooters are left out. The nested
                                                         // attack starts on the first bullet alone; starting
                                                         // one on each would have the leader attack again and
                                                         // again.
                                                         if (in_bullet.from() != leader.get()) return;
                                                         hit.push_back(in_bullet.target());
                                                         if (hit.size() == 1) leader->attack(second);
                                                     });
    ASSERT_TRUE(leader->attack(first));
    fight(2 * ANI_SECONDS + 0.1);
    EXPECT_EQ(hit, (std::vector<unit::unit*>{first, second}));
}

TEST_F(abilities_in_battle, AnAttackCarriesTheFirstEffectThatComesUp) {
    const auto carried = [&] {
        const optional_effect effect = ability_triggers::use_ability_attack(*leader);
        return effect ? effect->index() : -1;
    };
    EXPECT_EQ(carried(), -1);
    // The abilities pile up from here on, so each new one has to outrank those already held:
    // fireball before dazzle, shock before both.
    give(leader, {ability_enum::TYPE_DAZZLE_ATTACK, 1, 1, -1, 2});
    EXPECT_EQ(carried(), skill_enum::INDEX_SONATA);
    give(leader, {ability_enum::TYPE_FIREBALL, 2, 1, -1, -1});
    EXPECT_EQ(carried(), skill_enum::INDEX_FIREBALL_A_UNIT);
    leader->berserker_mode_start(5, 0, 0, 0);
    // The berserker fireball needs both the rage and the short range. Switching to long range
    // while the rage still runs brings the plain one back.
    leader->stat().range = game_enum::RANGE_TYPE_SHORT;
    EXPECT_EQ(carried(), skill_enum::INDEX_FIREBALL_BERSERKER);
    leader->stat().range = game_enum::RANGE_TYPE_LONG;
    EXPECT_EQ(carried(), skill_enum::INDEX_FIREBALL_A_UNIT);
    give(leader, {ability_enum::TYPE_SHOCK, 0.1, 1, -1, 3});
    EXPECT_EQ(carried(), skill_enum::INDEX_SHOCK);
}

} // namespace
} // namespace packbound::obj
