/*
 * Sets up fighters at chosen places, rows and hit points and checks whom each side aims at and how
 * far a fighter may step sideways. Skills pick through `find_target2`, plain attacks through the
 * `find_target` of either side, and steps go through `move_x_enemy_team` and `check_collision_x`.
 * The dummies differ in just the values a rule weighs, so that one rule decides each result. A
 * fighter's row is its `range`, and it matters both for who can be reached and for who stands in
 * the way.
 */
#include "game/obj/hero/state/my_team_states.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/logic/state/util/util_state.h"
#include "game/obj/pet/logic/state/util/util_state.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/obj/unit/util/util_unit.h"
#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

class aiming : public fight_test {
protected:
    // Asks for the leader's targets on the enemy side, so the tests vary only what the skill does
    // and how many it reaches.
    unit_vec enemies(int in_action_type, int in_target_type = skill_enum::TARGET_TYPE_ONE) {
        return util_skill::getInstance().find_target2(leader, -1, in_action_type, in_target_type,
                                                      skill_enum::TARGET_TEAM_ENEMY);
    }
};

TEST_F(aiming, ASkillOnOneChoosesByWhatItDoes) {
    monster::monster* front = add_dummy(100, 50);
    monster::monster* weak = add_dummy(200, 30, 2);
    monster::monster* twin = add_dummy(300, 30, 2);
    // An attack looks for the fewest hit points. The two with 30 tie, and the one added first wins
    // until the leader has the other as its attack target.
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK), unit_vec{weak});
    leader->set_attack_target(twin);
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK), unit_vec{twin});
    // Neither the lower hit points nor the leader's current target counts for this kind of skill.
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_SUB), unit_vec{front});
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_HEAL), unit_vec{});
    weak->stat().set_origin_attack(9999);
    // Here the highest attack decides.
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK_SUB), unit_vec{weak});

    give(front, {ability_enum::TYPE_AGRO, -1, -1, -1, -1});
    // Drawing attacks outweighs both the hit points and the leader's chosen target.
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK), unit_vec{front});

    // A front row that cannot be aimed at still shields the rows behind it.
    afflict(front, buff_enum::TYPE_CLOCKING, 5);
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK, skill_enum::TARGET_TYPE_LINE), unit_vec{});
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK, skill_enum::TARGET_TYPE_ALL), (unit_vec{weak, twin}));

    // Aiming at oneself needs no test of life, but a team that is neither side finds nobody at all.
    leader->stat().hp = 0;
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_HEAL, skill_enum::TARGET_TYPE_MYSELF), unit_vec{leader});
    // The 2 stands for neither team, and the check on it comes before the case of aiming at
    // oneself.
    EXPECT_EQ(util_skill::getInstance().find_target2(leader, -1, skill_enum::ACTION_TYPE_HEAL,
                                                     skill_enum::TARGET_TYPE_MYSELF, 2),
              unit_vec{});
}

TEST_F(aiming, AMeleeFighterTakesTheWeakestAloneAndTheNearestInCompany) {
    monster::monster* near = add_dummy(380, 500);
    monster::monster* weak = add_dummy(700, 100);
    // With 1 hit point this would be the weakest by far, but it stands in row 1, behind the other
    // two, and is passed over.
    add_dummy(384, 1, 1);
    // Alone, the leader goes for 100 hit points at 700 rather than 500 at 380. With a pet in the
    // team the nearer one wins.
    EXPECT_EQ(my_team::util_state::find_target(*leader, true), weak);
    EXPECT_EQ(my_team::util_state::find_target(*leader, false), nullptr);

    take_pet(pet_enum::INDEX_ROEN);
    pets->refresh(false, false, false);
    EXPECT_EQ(my_team::util_state::find_target(*leader, true), near);
    // A pet that sits the fight out still stands beside the hero.
    pets->is_battle_enabled(false);
    EXPECT_EQ(my_team::util_state::find_target(*leader, true), near);
}

TEST_F(aiming, MonstersGoForTheFrontRowUnlessSomeoneDrawsThem) {
    take_pet(pet_enum::INDEX_SCARLET);
    start_fight();
    pet::pet* behind = pets->get_pet_using_list_index(0);
    monster::monster* dummy = add_dummy();
    EXPECT_EQ(enemy_team::util_state::find_target(*dummy, true), leader);
    give(behind, {ability_enum::TYPE_AGRO, -1, -1, -1, -1});
    EXPECT_EQ(enemy_team::util_state::find_target(*dummy, true), behind);
    // A pet that sits the fight out no longer draws anyone, although it still has the ability.
    pets->is_battle_enabled(false);
    EXPECT_EQ(enemy_team::util_state::find_target(*dummy, true), leader);
}

TEST_F(aiming, AMeleeMonsterTakesTheWeakestAloneAndTheNearestBesideAnotherOfItsRow) {
    take_pet(pet_enum::INDEX_SCARLET);
    start_fight();
    pet::pet* near = pets->get_pet_using_list_index(0);
    // Both are put in the same row. Otherwise the row would decide before hit points or distance
    // could.
    for (unit::unit* mine : {static_cast<unit::unit*>(leader.get()), static_cast<unit::unit*>(near)})
        mine->stat().range = game_enum::RANGE_TYPE_SHORT;
    leader->set_x(100);
    leader->stat().hp = 10;
    near->set_x(400);
    near->stat().hp = 1000;
    monster::monster* searcher = add_dummy(384);
    EXPECT_EQ(enemy_team::util_state::find_target(*searcher, true), leader);
    // A monster of another row is no company, nor is a dead one of its own.
    add_dummy(600, 1'000'000, game_enum::RANGE_TYPE_MID);
    add_dummy(700)->stat().hp = 0;
    EXPECT_EQ(enemy_team::util_state::find_target(*searcher, true), leader);
    // A living monster in the searcher's own row is company at last. The choice turns from the
    // weakest, 284 away with 10 hit points, to the nearest, 16 away with 1000.
    add_dummy(700);
    EXPECT_EQ(enemy_team::util_state::find_target(*searcher, true), near);
}

TEST_F(aiming, ASidestepStopsAtTheTargetAndAtAComradeOfItsRow) {
    monster::monster* walker = add_dummy(290);
    leader->set_x(300);
    walker->set_attack_target(leader);
    walker->data().move_horizontal_v = 190;
    // The longer step would carry the walker from 290 past the target at 300 and is refused. The
    // shorter one ends exactly on 300, so reaching the target is allowed and passing it is not.
    EXPECT_FALSE(util_unit::getInstance().move_x_enemy_team(*walker, 0.1, *leader));
    EXPECT_TRUE(util_unit::getInstance().move_x_enemy_team(*walker, 0.05, *leader));
    EXPECT_EQ(walker->x(), 300);

    leader->set_x(700);
    monster::monster* comrade = add_dummy(320, 100, 1);
    EXPECT_TRUE(util_unit::getInstance().move_x_enemy_team(*walker, 0.05, *leader));
    // In row 1 the comrade was no obstacle. Moved to row 0, it blocks the walker's next step.
    comrade->stat().range = 0;
    EXPECT_FALSE(util_unit::getInstance().move_x_enemy_team(*walker, 0.05, *leader));
}

// Only a heading to the left steps left: no heading, or the fresh record's -1, steps right.
TEST_F(aiming, ASidestepGoesLeftOnlyWhenHeadedLeft) {
    struct row {
        int dir;
        double target_x;
        double lands_at;
    };
    monster::monster* walker = add_dummy();
    // At the top speed 0.05 seconds are worth 10, so each row lands at 300 + 10 or 300 - 10. The
    // target lies well beyond that on the side of the step and cannot cut it short.
    for (const row& each : {row{unit_enum::DIR_NONE, 500, 310}, row{-1, 500, 310}, row{unit_enum::DIR_RIGHT, 500, 310},
                            row{unit_enum::DIR_LEFT, 100, 290}}) {
        // The previous row moved the walker, so it goes back to 300 each time.
        walker->set_x(300);
        leader->set_x(each.target_x);
        walker->data().target_dir = each.dir;
        walker->data().move_horizontal_v = unit_enum::MOVE_HORIZONTAL_VEL_MAX;
        EXPECT_TRUE(util_unit::getInstance().move_x_enemy_team(*walker, 0.05, *leader)) << each.dir;
        EXPECT_DOUBLE_EQ(walker->x(), each.lands_at) << each.dir;
    }

    // Its table gives it no speed either; the rule holds even when something lends it one.
    monster::monster* still = add_monster(monster_enum::INDEX_ANDURIEL, 300);
    // With a speed of its own, a refusal cannot be put down to having none.
    still->stat().move_speed = 150;
    leader->set_x(500);
    still->data().target_dir = unit_enum::DIR_RIGHT;
    still->data().move_horizontal_v = unit_enum::MOVE_HORIZONTAL_VEL_MAX;
    EXPECT_FALSE(util_unit::getInstance().move_x_enemy_team(*still, 0.05, *leader));
    EXPECT_EQ(still->x(), 300);
}

// The gap is rounded, halves up, not cut.
TEST_F(aiming, TheGapBetweenTwoCentresIsRoundedHalvesUp) {
    monster::monster* other = add_dummy(110);
    // 110 - 100.5 = 9.5 gives 10, and 110 - 100.6 = 9.4 gives 9. The last pair has the leader on
    // the other side: the sign is dropped before rounding, since -9.5 rounded up would give 9.
    for (const auto& [x, gap] : {std::pair(100.4, 10), {100.5, 10}, {100.6, 9}, {119.5, 10}}) {
        leader->set_x(x);
        EXPECT_EQ(util_unit::getInstance().calc_dist_x_interval(*leader, *other), gap) << x;
    }
}

TEST_F(aiming, APetThatSitsTheFightOutStillStandsInTheHerosWay) {
    take_pet(pet_enum::INDEX_ROEN);
    pets->refresh(false, false, false);
    pet::pet* mate = pets->get_pet_using_list_index(0);
    leader->set_x(300);
    mate->set_x(320);
    leader->data().target_dir = unit_enum::DIR_RIGHT;
    pets->is_battle_enabled(false);
    // The pet at 320 is ahead of a leader at 300 that heads right. Once it heads left the pet is
    // behind it and no longer counts.
    EXPECT_TRUE(my_team::util_state::check_collision_x(*leader, -1));
    leader->data().target_dir = unit_enum::DIR_LEFT;
    EXPECT_FALSE(my_team::util_state::check_collision_x(*leader, -1));
}

TEST_F(aiming, ABossShrugsOffMostAilments) {
    monster::monster* boss = add_monster(monster_enum::INDEX_BRANNOX, 384, 300, 1, monster_enum::TYPE_BOSS);
    int poisoned = 0;
    for (int tries = 0; tries < 1000; ++tries) {
        poisoned += util_skill::getInstance().is_skill_effect_enable(*boss, {-1, 3, 1, 0.5, buff_enum::TYPE_POISON, 0});
        // Refused in every one of the tries, not just in most of them.
        ASSERT_FALSE(
            util_skill::getInstance().is_skill_effect_enable(*boss, {-1, 3, 1, 9, buff_enum::TYPE_BUBBLE_PRISON, 0}));
    }
    // 150 of 1000 is a share of 0.15. Chance spreads such a count by about 11, the root of 1000 *
    // 0.15 * 0.85, so a margin of 40 rarely fails by bad luck.
    EXPECT_NEAR(poisoned, 150, 40);
}

TEST_F(aiming, OnlyTheFirstMumuOfASideStandsInForIt) {
    monster::monster* first = add_monster(monster_enum::INDEX_PET_MUMU);
    monster::monster* second = add_monster(monster_enum::INDEX_PET_MUMU, 500);
    // The list keeps one entry per monster, but the second's entry names the first, which takes
    // that hit too.
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK, skill_enum::TARGET_TYPE_ALL), (unit_vec{first, first}));
    // Uses up the first one's skill. Looking for targets is what spends a use, so the result of
    // the call is ignored, and the limit of 10 ends the loop even if no use is ever spent.
    for (int casts = 0; casts < 10 && first->has_enough_skill_count(); ++casts) {
        first->reset_cooltime(); // its skill is ready at once
        enemies(skill_enum::ACTION_TYPE_ATTACK, skill_enum::TARGET_TYPE_ALL);
        fight(1);
    }
    ASSERT_FALSE(first->has_enough_skill_count());
    // The second could still stand in, which shows that its turn does not come when the first runs
    // out.
    ASSERT_TRUE(second->has_enough_skill_count());
    // The first one has no uses left, so the whole side is hit.
    EXPECT_EQ(enemies(skill_enum::ACTION_TYPE_ATTACK, skill_enum::TARGET_TYPE_ALL), (unit_vec{first, second}));
}

} // namespace
} // namespace packbound::obj
