/*
 * Plays out the fights of monsters with rules of their own: changes of form, revival, chained
 * blasts, summons, volleys and skills with a price. The fixture makes the hero a sturdy target,
 * and its helpers bring a monster to an exact health, let it cast a whole skill or record whom its
 * bullets aim at. A typical test sets the stats, triggers one hit or cast, lets the fight run
 * until a condition holds and then checks positions, counts or displayed numbers. Time passes only
 * through the stepping calls, so a check placed before them sees the immediate effect. Two figure
 * models are also tested by themselves, without a battle.
 */
#include <algorithm>
#include <memory>

#include "engine/kinemo/armature.h"
#include "engine/vexel/stage.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/bullet/bullet_manager.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero_enum.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/state/states.h"
#include "game/obj/monster/ui/type/dust_king/unit_model_dust_king.h"
#include "game/obj/monster/ui/type/form_changers.h"
#include "game/obj/monster/ui/type/judice/unit_model_judice.h"
#include "game/obj/monster/ui/type/varid/monster_varid.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/model/unit_model_angry.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/sound/sound_manager.h"
#include "tests/support/fight_test.h"
#include "tests/support/sound_probe.h"
#include "tests/support/unit_probe.h"

namespace packbound::obj {
namespace {

// How many monsters of a kind stand in the list, dead or alive.
long count_kind(const monster_list& in_list, int in_index) {
    return std::ranges::count_if(in_list.data(),
                                 [=](const auto& in_monster) { return in_monster->index() == in_index; });
}

class special_monsters : public fight_test {
protected:
    // The hero only stands there and takes it.
    special_monsters() {
        // Health and maximum are raised together, so the hero starts at full health and outlasts
        // long waits.
        leader->stat().hp = leader->stat().max_hp = 100'000'000;
        // A ratio below zero leaves no roll that could dodge, so hits on the hero do not depend on
        // chance.
        leader->stat().set_origin_dodge_ratio(-1);
        leader->stat().set_origin_attack(0);
    }

    // Brings a unit to an exact health by dealing the difference: from 2000, a target of 1001
    // means 999 damage. The dodge ratio is lowered first because a dodged hit would miss the mark,
    // and it stays lowered afterwards. A target of 0 kills.
    static void wound(unit::unit* in_unit, int in_hp_left) {
        in_unit->stat().set_origin_dodge_ratio(-1);
        EXPECT_TRUE(
            in_unit->hurt(nullptr, in_unit->hp() - in_hp_left, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false));
    }
    // A monster that has come within reach and chosen the hero.
    monster::monster* add_attacker(int in_index) {
        monster::monster* attacker = add_monster(in_index);
        attacker->remove_cooltime(cooltime_enum::TYPE_SKILL);
        attacker->start_move();
        EXPECT_TRUE(fight_until([&] { return !attacker->is_moving(); }));
        return attacker;
    }
    // The targets of every bullet that the shooter fires from now on.
    std::shared_ptr<unit_vec> record_shots(const unit::unit* in_shooter) {
        // The listener shares ownership of the vector, so it can go on filling it after this
        // helper has returned, and the test sees later shots through the same pointer.
        auto hit = std::make_shared<unit_vec>();
        bullet_manager::getInstance().add_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner(),
                                                         [hit, in_shooter](const bullet_obj_data& in_it) {
                                                             if (in_it.from() == in_shooter)
                                                                 hit->push_back(in_it.target());
                                                         });
        return hit;
    }
    // The pets sit the fight out, and the player's side stands still.
    void sit_out() {
        pets->is_battle_enabled(false);
        leader->set_idle();
        idle_pets();
    }
    // Makes the skill ready, starts it and waits until the caster has left the skill state, so the
    // caller sees the effects of the whole cast. A refused cast satisfies the wait as well, which
    // is why the tests go on to check what the cast brought about.
    void cast(unit::unit* in_caster) {
        in_caster->remove_cooltime(cooltime_enum::TYPE_SKILL);
        in_caster->set_skill_state();
        EXPECT_TRUE(fight_until([&] { return !is_in<enemy_team::state_use_skill>(*in_caster); }));
    }
};

TEST_F(special_monsters, TheJudiceBacksOffAtExactlyHalfAndComesBackAngry) {
    monster::monster* judice = add_monster(monster_enum::INDEX_JUDICE, 384, 400);
    // With 2000 as the maximum, 1001 is just above half and must change nothing, while 1000 is
    // exactly half and must start the back step.
    judice->stat().hp = judice->stat().max_hp = 2000;
    // A copy taken before the change, because the angry form alters these stats in place.
    const unit_stat calm = judice->stat();
    wound(judice, 1001);
    EXPECT_FALSE(enemy_team::is_changing_mode(*judice));
    wound(judice, 1000);
    EXPECT_TRUE(is_in<enemy_team::state_back_step>(*judice));
    ASSERT_TRUE(fight_until([&] { return ani_name_of(*judice) == "normal_angry"; }));
    // It started at 400, so the back step covers 150.
    EXPECT_EQ(judice->y(), 250);
    // Asked again while the angry idle plays, the skeleton refuses it and the plain idle takes over.
    EXPECT_TRUE(judice->ani_idle());
    EXPECT_EQ(ani_name_of(*judice), "normal");
    EXPECT_TRUE(judice->ani_idle());
    EXPECT_EQ(ani_name_of(*judice), "normal_angry");
    // Attack speed is a time between blows, so half of it means striking twice as often.
    EXPECT_DOUBLE_EQ(judice->stat().attack_speed(), calm.attack_speed() / 2);
    EXPECT_DOUBLE_EQ(judice->move_vel(), calm.move_speed * 1.5);
    EXPECT_TRUE(fight_until([&] { return judice->is_moving(); }, 2));
    // The change happens once: at 10 health it is far below half, yet stays in its angry form
    // without backing off again.
    wound(judice, 10);
    EXPECT_FALSE(enemy_team::is_changing_mode(*judice));
}

TEST_F(special_monsters, TheKnifeBearTurnsOnTheSpotButNotWhileStunned) {
    auto* bear = static_cast<monster_knife_bear*>(add_monster(monster_enum::INDEX_KNIFE_BEAR));
    afflict(bear, buff_enum::TYPE_TIME_STOP, 1);
    // This hit comes during the one-second stun and must not anger the bear. Nor does the end of
    // the stun make up for it; the test strikes again to set off the change.
    wound(bear, 20);
    const auto is_angry = [bear] { return static_cast<unit_model_angry*>(model_of(*bear))->is_angry_mode(); };
    EXPECT_FALSE(is_angry());
    fight(1.1);
    wound(bear, 10);
    EXPECT_TRUE(is_angry());
    EXPECT_TRUE(bear->is_moving());
}

TEST_F(special_monsters, AKingGrowsTwiceAndCallsItsKin) {
    auto* king = static_cast<monster_king*>(add_monster(monster_enum::INDEX_DUST_KING, 384, 300, 5));
    // The odd looking 101 makes rounding visible: a fifth more is 121.2, and the attack checked
    // after the growth is 121.
    king->stat().set_origin_attack(101);
    king->start_move();
    // The count of 3 is the king and the two it called. They follow it in the list as items 1 and
    // 2, one level below its own 5.
    ASSERT_TRUE(fight_until([&] { return monsters->monster_count() == 3; }, 3));
    EXPECT_EQ(king->state(), unit_model_dust_king::STATE_BIG);
    EXPECT_EQ(monsters->get_item(1)->lv(), 4);
    EXPECT_EQ(monsters->get_item(2)->x(), 640);

    fight(0.3);
    wound(king, 5);
    ASSERT_TRUE(fight_until([&] { return king->state() == unit_model_dust_king::STATE_BIG_BIG; }, 5));
    EXPECT_EQ(king->stat().attack(), 121);
    // A hit during the change must not replace the animation of the change, not even a critical
    // one.
    king->ani_hurt(true, unit_enum::DAMAGE_TYPE_CRITICAL);
    EXPECT_EQ(ani_name_of(*king), "bridge02");
    ASSERT_TRUE(fight_until([&] { return king->is_moving(); }, 2));

    game_manager::getInstance().game_type(game_enum::GAME_TYPE_BOSS_DUNGEON);
    // One of the kin is taken away so that the next cast has room to call; the cast then has to
    // stop at two of them in all.
    monsters->remove_item(monsters->get_item(2));
    cast(king);
    EXPECT_EQ(count_kind(*monsters, monster_enum::INDEX_DUST), 2) << "the boss dungeon's limit";
}

TEST_F(special_monsters, TheRobotRevivesOnceAndTheBossPanelLearnsItAtTheNextHit) {
    // Starting below zero keeps the first check true if no report comes, and makes the later check
    // above zero prove that one did.
    double reported = -1;
    monsters->add_event_listener(monster_list::EVENT_BOSS_HP_REFRESH, owner(),
                                 [&](int, double in_ratio) { reported = in_ratio; });
    monster::monster* robot = add_monster(monster_enum::INDEX_SKELETON_ROBOT, 384, 300, 1, monster_enum::TYPE_BOSS);
    wound(robot, 0);
    fight(0.1);
    EXPECT_TRUE(robot->is_max_hp() && robot->is_moving());
    EXPECT_LE(reported, 0) << "the killing hit's report stands";
    // The maximum is read again here, after the revival, so the half refers to the health the
    // robot has in its second life.
    wound(robot, robot->stat().max_hp / 2);
    EXPECT_GT(reported, 0);
    EXPECT_DOUBLE_EQ(reported, hp_ratio(*robot));
    // The revived robot has the height of the plain skeleton, taken from that monster's row and
    // not from its own.
    EXPECT_EQ(
        robot->height(),
        monster_table::getInstance().get_data_using_index(monster_enum::INDEX_SKELETON)->base_stat().offset_height);
    // The second death is final: one step later the list is empty.
    wound(robot, 0);
    step();
    EXPECT_FALSE(monsters->is_exist());
}

// Every miguel keeps its look under a cloak and acts without its animations; any other monster fades and moves.
TEST_F(special_monsters, OnlyACloakedMiguelKeepsItsLookAndStandsStill) {
    struct row {
        int index;
        double alpha;
        bool walks;
    };
    for (const row& each : {row{monster_enum::INDEX_MIGUEL, 1, false}, row{monster_enum::INDEX_MIGUEL4, 1, false},
                            row{monster_enum::INDEX_SKELETON, 0.3, true}}) {
        monster::monster* cloaked = add_monster(each.index);
        ASSERT_TRUE(afflict(cloaked, buff_enum::TYPE_CLOCKING, 5));
        EXPECT_DOUBLE_EQ(model_of(*cloaked)->alpha(), each.alpha) << each.index;
        // The result of ani_walk() tells whether the walking animation was accepted, so false
        // stands for a figure that keeps still.
        EXPECT_EQ(cloaked->ani_walk(), each.walks) << each.index;
    }
}

TEST_F(special_monsters, TheVoicedMonstersSpeakSixToTenSecondsAfterAResetAndAgainAfterThat) {
    // Sounds play only once the game has a display.
    const auto screen = engine::make<engine::stage>(768, 1024);
    // The game manager gets a plain pointer, so the local variable has to keep the stage alive
    // while sounds are expected.
    game_manager::getInstance().vexel = screen.get();
    for (const int index : {monster_enum::INDEX_MIGUEL3, monster_enum::INDEX_SKELETON_ARCHER,
                            monster_enum::INDEX_BEAST_FIRE, monster_enum::INDEX_BRANNOX, monster_enum::INDEX_UMPARU}) {
        const bool speaks = index != monster_enum::INDEX_UMPARU;
        monster::monster* voiced = add_monster(index);
        voiced->update(0, true); // a frame that runs timers
        int before = effects_started();
        // 5.9 seconds lie below the shortest silence of 6, and 5.9 + 4.2 = 10.1 lies above the
        // longest of 10, so exactly one sound must fall in between.
        voiced->update_cooltime(5.9, cooltime_enum::TYPE_SOUND);
        EXPECT_EQ(effects_started(), before) << index;
        voiced->update_cooltime(4.2, cooltime_enum::TYPE_SOUND);
        EXPECT_EQ(effects_started(), before + (speaks ? 1 : 0)) << index;
        // The next silence is drawn anew, and is over within another ten seconds.
        before = effects_started();
        // 10.1 seconds are enough for one silence of any drawn length but too short for two, which
        // take at least 12, so the count rises by exactly one.
        voiced->update_cooltime(10.1, cooltime_enum::TYPE_SOUND);
        EXPECT_EQ(effects_started(), before + (speaks ? 1 : 0)) << index;
    }
}

TEST_F(special_monsters, BombsSetEachOtherOffAndLoseTheirShields) {
    // The gaps are 200 and 200.01. The first blast reaches the second bomb, whose own blast falls
    // just short of the third, so the reach includes exactly 200.
    monster::monster* first = add_monster(monster_enum::INDEX_BOMB_SHORT_RANGE, 100);
    monster::monster* second = add_monster(monster_enum::INDEX_BOMB_SHORT_RANGE, 300);
    monster::monster* third = add_monster(monster_enum::INDEX_BOMB_SHORT_RANGE, 500.01);
    afflict(first, buff_enum::TYPE_SHIELD, 1);
    afflict(first, buff_enum::TYPE_CLOCKING, 1);
    // Both effects were given for one second, and two seconds of fight outlast them.
    fight(2);
    EXPECT_FALSE(first->is_clocking());
    wound(first, 0);
    EXPECT_TRUE(second->is_dead());
    EXPECT_TRUE(third->is_max_hp());
}

// The first blast's list of fighters is taken before the second bomb goes off; one that the second killed is not
// struck again by the first, so no miss shows over it.
TEST_F(special_monsters, AFighterFelledInsideABlastChainTakesNothingMore) {
    int chains = 0;
    // Whether the bystander dodges is chance, so the scene is repeated and rounds that it survives
    // are skipped. The count of chains at the end makes sure that at least one round really tested
    // something.
    for (int round = 0; round < 20; ++round) {
        start_fight();
        monster::monster* first = add_monster(monster_enum::INDEX_BOMB_SHORT_RANGE, 100);
        add_monster(monster_enum::INDEX_BOMB_SHORT_RANGE, 200);
        monster::monster* bystander = add_dummy(250, 1);
        bystander->stat().set_origin_dodge_ratio(0.5);
        const double x = bystander->center_x();
        // Numbers left from an earlier round could stand at the same x and be mistaken for this
        // one's.
        numbers.clear();
        wound(first, 0);
        if (!bystander->is_dead()) continue;
        ++chains;
        // The search runs from the back to find the newest number over the bystander. Comparing
        // doubles with == works only if the number carries the very x that was read before the
        // blast. A miss shown after the fatal hit would come up here without damage.
        const auto last = std::find_if(numbers.rbegin(), numbers.rend(),
                                       [x](const effect_string_request& in_number) { return in_number.x == x; });
        ASSERT_NE(last, numbers.rend());
        EXPECT_GT(last->damage, 0) << "round " << round;
    }
    EXPECT_GT(chains, 0);
}

TEST_F(special_monsters, MiniMartinsAndMartinBombsDieOfTheirOwnAttack) {
    for (const auto& [caller, called, count] :
         {std::tuple(monster_enum::INDEX_MARTIN, monster_enum::INDEX_MARTIN_MINI, 4),
          {monster_enum::INDEX_ROI, monster_enum::INDEX_MARTIN_BOMB, 2}}) {
        monster::monster* boss = add_monster(caller, 384, 400, 30);
        cast(boss);
        // The second cast adds none while the first bombs live, so the count stays at 2 and does
        // not reach 4.
        if (caller == monster_enum::INDEX_ROI) cast(boss); // his bombs still live
        EXPECT_EQ(count_kind(*monsters, called), count);
        // The caller goes first; after that the list can become empty only when the called ones
        // are gone too.
        monsters->remove_item(boss);
        EXPECT_TRUE(fight_until([&] { return !monsters->is_exist(); })) << called;
    }
}

TEST_F(special_monsters, TheUmparusSkillIsSixCriticalHitsAndAStunEndsIt) {
    monster::monster* umparu = add_attacker(monster_enum::INDEX_UMPARU);
    // No blow can be critical by chance now, so the six critical numbers come from the skill
    // alone.
    umparu->stat().set_origin_critical_ratio(-1);
    cast(umparu);
    ASSERT_EQ(numbers.size(), 6U);
    for (const auto& number : numbers) EXPECT_EQ(number.damage_type, unit_enum::DAMAGE_TYPE_CRITICAL);
    // The end of the flurry ends its critical hits.
    EXPECT_FALSE(umparu->is_critical());

    umparu->remove_cooltime(cooltime_enum::TYPE_SKILL);
    umparu->set_skill_state();
    // The stun has to strike in the middle of the flurry, while the critical hits are switched on,
    // to show that it switches them off early.
    ASSERT_TRUE(fight_until([&] { return umparu->is_critical(); }));
    afflict(umparu, buff_enum::TYPE_TIME_STOP, 1);
    EXPECT_FALSE(umparu->is_critical());
}

TEST_F(special_monsters, TheSkeletonKingCastsFourTimesAndKeepsStriking) {
    monster::monster* king = add_attacker(monster_enum::INDEX_SKELETON_KING);
    int casts = 0;
    skill_obj_manager::getInstance().add_event_listener(skill_obj_manager::EVENT_MAKE_SKILL, owner(), [&] { ++casts; });
    cast(king);
    // One use of the skill makes four skill objects, each reported by its own event.
    EXPECT_EQ(casts, 4);
    fight(1);
    numbers.clear();
    // Four times the attack interval leaves room for late or missed blows; two numbers are enough
    // to show that the king has gone back to striking.
    fight(king->stat().attack_speed() * 4);
    EXPECT_GE(numbers.size(), 2U);
}

TEST_F(special_monsters, TheDuellistPaysForItsSkill) {
    // Declared before the fighter is made, because the fighter keeps a pointer to this very
    // object, as the address comparison below confirms.
    unit_inventory_data loadout;
    loadout.lv = 10;
    loadout.skill_index = skill_enum::INDEX_DRAGONS_CLAW;
    const int cost = skill_row(loadout.skill_index)->need_mp();
    monsters->reserve_item_to_make(monster_enum::INDEX_VARID, 10, monster_enum::TYPE_NORMAL, &loadout);
    monsters->make_reserved_item();
    monsters->clear_reserve_data();
    turn();
    auto* duellist = static_cast<monster_varid*>(monsters->get_item(0));
    duellist->set_position(384, 300);
    // The loadout stays the duel's: the fighter reads it where it is and lets go of it when it goes.
    EXPECT_EQ(duellist->inventory_data(), &loadout);
    EXPECT_EQ(duellist->mp(), 100);
    // One point short of the price is refused, and the refusal starts a wait of 3 seconds. The
    // cast further down works at once because cast() removes that wait first.
    duellist->stat().mp = cost - 1;
    EXPECT_FALSE(duellist->set_skill_state());
    EXPECT_EQ(duellist->skill_remain_cooltime(), 3);
    duellist->stat().mp = cost;
    cast(duellist);
    // It had exactly the price, so 0 shows that the skill was paid for once.
    EXPECT_EQ(duellist->mp(), 0);
    duellist->dispose();
    EXPECT_EQ(duellist->inventory_data(), nullptr);
}

// The head bone of the first figure under a unit that has one, or null while its skeleton loads.
const engine::kinemo::bone* head_under(const engine::display_object* in_node) {
    const std::string_view head = hero_enum::get_bone_name(hero_enum::BONE_TYPE_HEAD);
    // The cast takes const away because get_bone() is looked up on a mutable figure; nothing is
    // changed. A figure without that bone is not the end of the search, since its children are
    // tried next.
    if (auto* figure = dynamic_cast<engine::kinemo::armature*>(const_cast<engine::display_object*>(in_node))) {
        if (const engine::kinemo::bone* bone = figure->get_bone(head)) return bone;
    }
    const auto* holder = dynamic_cast<const engine::container*>(in_node);
    // Children are searched depth first in drawing order, and a node that is no container skips
    // the loop.
    for (int child = 0; holder && child < holder->num_children(); ++child) {
        if (const engine::kinemo::bone* bone = head_under(holder->child_at(child))) return bone;
    }
    return nullptr;
}

// Both wear an armour dress last, over which each puts on a head of its own. They are drawn with the shipped hero
// skeleton here, whose bones the puppet lacks.
TEST_F(special_monsters, TheFireLordAndRoiWearTheirOwnHeadsOverTheirArmour) {
    // Has to come before the monsters are made, so that they are built on the skeleton loaded
    // afterwards.
    kinemo_factory::getInstance().remove_data("hero_f", "hero_f", true);
    for (const auto& [index, head] : {std::pair{monster_enum::INDEX_DROY, "parts/head/h8_r"},
                                      std::pair{monster_enum::INDEX_ROI, "parts/head/h5_r"}}) {
        SCOPED_TRACE(index);
        monster::monster* lord = add_monster(index);
        ASSERT_TRUE(fight_until([&] { return head_under(lord) != nullptr; }));
        const engine::kinemo::bone* skull = head_under(lord);
        EXPECT_TRUE(skull->visible());
        EXPECT_EQ(skull->picture_name(), head);
    }
}

// The enemy's volley is its whole attack: with every fighter of the team out of sight it hits nobody, and is heard.
TEST_F(special_monsters, TheDarkArronsVolleyGoesOffWithNobodyInSight) {
    monster::monster* archer = add_monster(monster_enum::INDEX_PET_DARK_VARID);
    int shots = 0;
    bullet_manager::getInstance().add_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner(),
                                                     [&](const bullet_obj_data& in_it) {
                                                         if (in_it.from() == archer) ++shots;
                                                     });
    // Cloaking the whole side leaves the volley without a target, yet attack() must still succeed.
    for (unit::unit* mine : battlefield::my_side()) afflict(mine, buff_enum::TYPE_CLOCKING, 10);
    leader->set_idle();
    idle_pets();
    // Sounds play only once the game has a display.
    const auto screen = engine::make<engine::stage>(768, 1024);
    game_manager::getInstance().vexel = screen.get();
    // Counted only now that the stage is set, so the difference of 1 belongs to the volley.
    const int sounds = effects_started();
    ASSERT_TRUE(archer->attack(leader.get()));
    fight(ANI_SECONDS * 2);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(effects_started(), sounds + 1);
}

// Unlike a search for a target, the volley takes the pets even while they sit the fight out.
TEST_F(special_monsters, TheDarkArronsVolleyTakesTheHeroThenEveryPet) {
    take_pet(pet_enum::INDEX_ARINA);
    take_pet(pet_enum::INDEX_ELLY);
    pet_info_manager::getInstance().set_use_pet(0, pet_enum::INDEX_ARINA);
    pet_info_manager::getInstance().set_use_pet(1, pet_enum::INDEX_ELLY);
    // The fight is started anew after the pets are assigned, and the archer joins after that, so
    // all three targets stand in the battle it is added to.
    start_fight();
    monster::monster* archer = add_monster(monster_enum::INDEX_PET_DARK_VARID);
    const auto hit = record_shots(archer);
    sit_out();
    unit_vec expected{leader.get()};
    for (const auto& mate : pets->items()) expected.push_back(mate.get());
    ASSERT_EQ(expected.size(), 3U);
    ASSERT_TRUE(archer->attack(leader.get()));
    fight(ANI_SECONDS * 2);
    // Whole vectors are compared, so the order counts too: the hero first, then the pets as their
    // list has them, with no target hit twice.
    EXPECT_EQ(*hit, expected);
}

// A beast's sweep takes every pet of the row it strikes, even while the pets sit the fight out.
TEST_F(special_monsters, ABeastsSweepTakesThePetsOfItsRowOutOfBattleToo) {
    take_pet(pet_enum::INDEX_ARINA);
    pet_info_manager::getInstance().set_use_pet(0, pet_enum::INDEX_ARINA);
    start_fight();
    monster::monster* beast = add_monster(monster_enum::INDEX_BEAST);
    const auto hit = record_shots(beast);
    sit_out();
    unit::unit* mate = pets->items().front().get();
    // The row is named by the pet's own range. The check asks only that the pet is among the
    // targets, since the sweep may strike others as well.
    ASSERT_TRUE(beast->attack_same_line(mate->range()));
    fight(ANI_SECONDS * 2);
    EXPECT_NE(std::ranges::find(*hit, mate), hit->end());
}

// The enemy slime thrower throws one slime a little in front of her hand and waits for it; her skill swaps it for
// three red ones in a row to its right, each a fifth stronger than she is.
TEST_F(special_monsters, TheEnemySlimeThrowerKeepsOneSlimeOutAndThrowsRedOnesInARow) {
    monster::monster* thrower = add_monster(monster_enum::INDEX_PET_LENA);
    game_obj_list_abstract* objs = battlefield::enemy_objs();
    ASSERT_NE(objs, nullptr);
    const auto swing = [&] {
        thrower->remove_cooltime(cooltime_enum::TYPE_ATTACK);
        // A failed ASSERT inside this lambda leaves the lambda and not the test, so the checks
        // after a swing still run.
        ASSERT_TRUE(thrower->attack(leader.get()));
    };
    swing();
    ASSERT_TRUE(fight_until([&] { return std::ssize(objs->data()) == 1; }));
    const unit::unit* thrown = objs->data().front().get();
    EXPECT_EQ(thrown->index(), game_obj_enum::INDEX_SLIME);
    // The place is copied now because the skill replaces this slime, after which the pointer to it
    // must not be used.
    const double spot_x = thrown->x();
    const double spot_y = thrown->y();
    swing();
    fight(ANI_SECONDS * 3);
    EXPECT_EQ(std::ssize(objs->data()), 1) << "no second slime while the first lives";

    const int expected_attack = static_cast<int>(thrower->stat().attack() * 1.2);
    // With a small attack the fifth would be lost in rounding, as 4 * 1.2 = 4.8 becomes 4, and the
    // check on the red slimes would prove nothing.
    ASSERT_GT(expected_attack, thrower->stat().attack());
    thrower->remove_cooltime(cooltime_enum::TYPE_SKILL);
    thrower->set_skill_state();
    ASSERT_TRUE(fight_until([&] { return objs->get_item_count(game_obj_enum::INDEX_SLIME_RED) == 3; }));
    std::vector<double> places;
    // Every object in the list must be red, which also shows that the first slime has gone. The
    // distances from its place grow in steps of 40.
    for (const auto& red : objs->data()) {
        EXPECT_EQ(red->index(), game_obj_enum::INDEX_SLIME_RED);
        EXPECT_EQ(red->y(), spot_y);
        EXPECT_EQ(red->stat().attack(), expected_attack);
        places.push_back(red->x() - spot_x);
    }
    EXPECT_EQ(places, (std::vector<double>{40, 80, 120}));
}

// Any fallen slime, of either side, wakes the thrower only once none of its own side is left.
TEST_F(special_monsters, TheEnemySlimeThrowerWaitsAFullSwingOnceItsLastSlimeFalls) {
    monster::monster* thrower = add_monster(monster_enum::INDEX_PET_LENA);
    game_obj_list_abstract* objs = battlefield::enemy_objs();
    ASSERT_NE(objs, nullptr);
    game_manager& hub = game_manager::getInstance();
    // The wait starts out cleared, so a later false from is_attack_cooltime_ok() can come only
    // from an event that set the wait again.
    thrower->remove_cooltime(cooltime_enum::TYPE_ATTACK);
    ASSERT_TRUE(objs->make_item(game_obj_enum::INDEX_SLIME, 300, 300, 1, 1, 1));
    hub.dispatch_event(game_enum::EVENT_GAME_OBJ_DEAD, game_obj_enum::INDEX_SLIME_RED);
    EXPECT_TRUE(thrower->is_attack_cooltime_ok()) << "one of its slimes still stands";

    // With the list empty only the kind of the fallen object still matters: the ghost changes
    // nothing, and the slime starts the wait.
    objs->clear_items(false);
    hub.dispatch_event(game_enum::EVENT_GAME_OBJ_DEAD, game_obj_enum::INDEX_GHOST);
    EXPECT_TRUE(thrower->is_attack_cooltime_ok()) << "not a slime";
    hub.dispatch_event(game_enum::EVENT_GAME_OBJ_DEAD, game_obj_enum::INDEX_SLIME);
    EXPECT_FALSE(thrower->is_attack_cooltime_ok());
}

// The list takes a fallen monster off the field only at its next update, and a skill point that comes first still
// summons.
TEST_F(special_monsters, AnEnemySummonerStruckDownAtItsSkillPointStillSummons) {
    game_obj_list_abstract* objs = battlefield::enemy_objs();
    ASSERT_NE(objs, nullptr);
    const std::pair<int, int> summoners[] = {{monster_enum::INDEX_PET_AKADI, game_obj_enum::INDEX_AKADI_OBJ_RIGHT},
                                             {monster_enum::INDEX_PET_ARINA, game_obj_enum::INDEX_GHOST},
                                             {monster_enum::INDEX_PET_RIA, game_obj_enum::INDEX_SKELETON_ARCHER},
                                             {monster_enum::INDEX_PET_LENA, game_obj_enum::INDEX_SLIME_RED}};
    for (const auto& [index, summoned] : summoners) {
        // Emptied for each summoner, so what is counted afterwards was called by this one and not
        // by the one before.
        objs->clear_items(false);
        fall_at_skill_point(add_monster(index));
        EXPECT_GT(objs->get_item_count(summoned), 0) << index;
    }
    monster::monster* martin = add_monster(monster_enum::INDEX_MARTIN);
    // Counted before the fall, so the check measures the four that this skill point adds.
    const long minis = count_kind(*monsters, monster_enum::INDEX_MARTIN_MINI);
    fall_at_skill_point(martin);
    EXPECT_EQ(count_kind(*monsters, monster_enum::INDEX_MARTIN_MINI), minis + 4);
}

TEST_F(special_monsters, TheEnemyGuardDrawsSkillsUntilItHasCastTwice) {
    monster::monster* guard = add_monster(monster_enum::INDEX_PET_MUMU);
    monster::monster* other = add_dummy();
    const auto targets = [&] {
        return util_skill::getInstance().find_target2(leader, -1, skill_enum::ACTION_TYPE_ATTACK,
                                                      skill_enum::TARGET_TYPE_ALL, skill_enum::TARGET_TEAM_ENEMY);
    };
    // The guard fills both places before the first and the second cast. After two casts the choice
    // spreads over the two monsters again, so the expected pair changes to guard and other.
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(targets(), (unit_vec{guard, guard}));
        cast(guard);
    }
    EXPECT_EQ(targets(), (unit_vec{guard, other}));
}

// A cleared figure forgets its form, so that a figure made again starts small and calm.
TEST(changing_figures, ClearingAFigureTakesItBackToItsFirstForm) {
    const auto king = engine::make<unit_model_dust_king>();
    king->state(unit_model_dust_king::STATE_BIG_BIG);
    EXPECT_TRUE(king->clear(true));
    EXPECT_EQ(king->state(), unit_model_dust_king::STATE_SMALL);
    const auto judice = engine::make<unit_model_judice>();
    judice->is_angry_mode(true);
    EXPECT_TRUE(judice->clear(true));
    EXPECT_FALSE(judice->is_angry_mode());
}

} // namespace
} // namespace packbound::obj
