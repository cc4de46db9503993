/*
 * Fights small staged battles and checks what a pet's abilities, attacks, casts and summons do in
 * them. Most cases field one pet at x 384 with the fixture's helper, shape it with a cube option
 * or a later give, and force its casts. Results are read from listeners on the shared managers,
 * from the objects left in my_objs, or from the pet's own state. Listeners must be in place before
 * the attack or cast they watch. Cases that loop over several pets start a new fight for each one
 * and clear what the last pass left behind.
 */
#include "engine/vexel/stage.h"
#include "game/logic/game/save_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/state/states.h"
#include "game/obj/pet/ui/type/skill_pets.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/sound/sound_manager.h"
#include "tests/support/ability_table_probe.h"
#include "tests/support/fight_test.h"
#include "tests/support/sound_probe.h"
#include "tests/support/unit_probe.h"

namespace packbound::obj {
namespace {

using namespace pet_enum;

class pet_families : public fight_test {
protected:
    // The pet as the only one of the team, standing idle beside an idle hero.
    pet::pet* field_pet(int in_index, const ability& in_cube_option = {-1, -1, -1, -1, -1}) {
        pet_info& owned = take_pet(in_index);
        // The default option has index -1 and means that no cube is put on. A real one goes on
        // before start_fight, and the fighting pet is fetched from pets only afterwards.
        if (in_cube_option.index() != -1) wear_cube(owned, {0, 1}, in_cube_option);
        pet_info_manager::getInstance().set_use_pet(0, in_index);
        start_fight();
        leader->set_idle();
        idle_pets();
        pet::pet* fielded = pets->get_pet(in_index);
        // places_of subtracts this same 384, so the two numbers must change together.
        fielded->set_x(384);
        return fielded;
    }
    // Clearing the cooldown lets casts follow one another directly. The result of set_skill_state
    // is not checked, and a caster that is not in state_use_skill already meets the wait
    // condition, so callers must prove the cast by its effects.
    void cast(unit::unit* in_caster) {
        in_caster->remove_cooltime(cooltime_enum::TYPE_SKILL);
        in_caster->set_skill_state();
        EXPECT_TRUE(fight_until([&] { return !is_in<pet_states::state_use_skill>(*in_caster); }));
        in_caster->set_idle();
    }
    // Where the player's objects of a kind stand, measured from the pet.
    std::vector<double> places_of(int in_obj_index) const {
        std::vector<double> places;
        // Offsets come out in the order of my_objs, so the expected vectors check the order of the
        // summons as well as their places. An object at 484 reads as 100, one at 284 as -100.
        for (const unit::unit* summoned : my_objs->data())
            if (summoned->index() == in_obj_index) places.push_back(summoned->x() - 384);
        return places;
    }
};

TEST_F(pet_families, AnAbilityTurnsASkillOnTheWholeSide) {
    pet::pet* caster = field_pet(INDEX_TIME_MASTER);
    add_dummy(200);
    add_dummy(500);
    // Asked before the ability is given, so the later widening can only come from it.
    EXPECT_FALSE(roll_skill_variant(*caster));
    give(caster, {ability_enum::TYPE_SKILL_TIME_TRAP_ALL, 1, 1, -1, -1});
    // Starting at 0 means that a cast which never raises EVENT_MAKE_SKILL fails the check as well.
    std::size_t target_count = 0;
    skill_obj_manager::getInstance().add_event_listener(
        skill_obj_manager::EVENT_MAKE_SKILL, owner(),
        [&](const skill_obj_data& in_cast) { target_count = in_cast.target_vec().size(); });
    cast(caster);
    EXPECT_EQ(target_count, 2U);
}

TEST_F(pet_families, ARolledWideningWaitsForItsChanceWhileTheEllysIsSure) {
    // The lance's shock widens only when its chance comes up, whatever the ability's value; the elly's needs no roll.
    take_pet(INDEX_LANCE);
    take_pet(INDEX_ELLY);
    // Both pets have to stand in the same fight, so the slots are filled by hand; field_pet fills
    // slot 0 only and starts the fight itself.
    pet_info_manager::getInstance().set_use_pet(0, INDEX_LANCE);
    pet_info_manager::getInstance().set_use_pet(1, INDEX_ELLY);
    start_fight();
    add_dummy(200);
    pet::pet* lance = pets->get_pet(INDEX_LANCE);
    pet::pet* elly = pets->get_pet(INDEX_ELLY);
    // The third number is the chance. Both pets get value 0.2 and chance 0, so the different
    // answers come from the kind of ability alone.
    give(lance, {ability_enum::TYPE_SKILL_SHOCK_ALL, 0.2, 0, -1, -1});
    give(elly, {ability_enum::TYPE_ELLY_SKILL_ALL_AND_DAMAGE_ADD, 0.2, 0, -1, -1});
    EXPECT_FALSE(roll_skill_variant(*lance));
    EXPECT_TRUE(roll_skill_variant(*elly));
}

TEST_F(pet_families, AWideningWithoutItsSkillCastsNothingAndManualControlRollsNothing) {
    pet::pet* lance = field_pet(INDEX_LANCE, {ability_enum::TYPE_SKILL_SHOCK_ALL, 1, 1, -1, -1});
    add_dummy(200);
    int casts = 0;
    skill_obj_manager::getInstance().add_event_listener(skill_obj_manager::EVENT_MAKE_SKILL, owner(),
                                                        [&](const skill_obj_data&) { ++casts; });
    // The widening has chance 1 and would be due, yet with skill index 999 no skill is made: the
    // ability does not cast by itself.
    lance->stat().skill_index = 999;
    cast(lance);
    EXPECT_EQ(casts, 0);

    lance->reset();
    // Under manual control the cast ends in a request, EVENT_USE_SKILL, and not in a skill. The
    // count of casts is still the 0 from the first half, although the cube's chance is 1.
    logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_MANUAL);
    int requests = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_USE_SKILL, owner(),
                                                   [&](unit::unit*) { ++requests; });
    cast(lance);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(casts, 0);
}

TEST_F(pet_families, ThePinkFlareReplacesAlicesOwnSkillButNeedsHerToHaveOne) {
    pet::pet* alice = field_pet(INDEX_ALICE, {ability_enum::TYPE_SKILL_PINK_FLARE_ALL, 1, 1, -1, -1});
    add_dummy(200);
    std::vector<int> cast_skills;
    skill_obj_manager::getInstance().add_event_listener(
        skill_obj_manager::EVENT_MAKE_SKILL, owner(),
        [&](const skill_obj_data& in_cast) { cast_skills.push_back(in_cast.skill_index()); });
    cast(alice);
    // A single entry proves the replacement; if the flare came beside her own skill, the vector
    // would hold two.
    EXPECT_EQ(cast_skills, std::vector<int>{skill_enum::INDEX_PINK_FLARE_ALL});

    // Her skill is lost between the start of the cast and its skill point.
    alice->reset();
    alice->set_idle();
    alice->remove_cooltime(cooltime_enum::TYPE_SKILL);
    // The steps of cast are written out because the skill has to exist when the state begins and
    // be gone before the skill point, and cast leaves no gap between the two.
    ASSERT_TRUE(alice->set_skill_state());
    alice->stat().skill_index = -1;
    EXPECT_TRUE(fight_until([&] { return !is_in<pet_states::state_use_skill>(*alice); }));
    // The one entry is from the first cast, so the second made neither her skill nor the flare.
    EXPECT_EQ(cast_skills.size(), 1U);
}

TEST_F(pet_families, APochisShieldBringsItsHealOnlyAsAShield) {
    pet::pet* pochi = field_pet(INDEX_POCHI, {ability_enum::TYPE_HEAL_WHEN_SHIELD_USE, 0.3, 1, -1, -1});
    // The heal depends on the skill being a shield, so the case stops here if the pet starts with
    // another one.
    ASSERT_EQ(pochi->skill_index(), skill_enum::INDEX_SHIELD);
    std::vector<int> cast_skills;
    skill_obj_manager::getInstance().add_event_listener(
        skill_obj_manager::EVENT_MAKE_SKILL, owner(),
        [&](const skill_obj_data& in_cast) { cast_skills.push_back(in_cast.skill_index()); });
    cast(pochi);
    // The order counts: the shield is made first and the heal follows it.
    EXPECT_EQ(cast_skills, (std::vector<int>{skill_enum::INDEX_SHIELD, skill_enum::INDEX_HEAL}));

    // Any other skill goes alone.
    add_dummy(200);
    // Emptied so that the next comparison sees the fireball cast alone. The cube is still worn
    // with chance 1, so a wrongly added heal would show up as a second entry.
    cast_skills.clear();
    pochi->stat().skill_index = skill_enum::INDEX_FIREBALL;
    cast(pochi);
    EXPECT_EQ(cast_skills, std::vector<int>{skill_enum::INDEX_FIREBALL});
}

TEST_F(pet_families, EachGiftedPetTakesItsOwnSkillBonus) {
    const struct {
        int pet_index, ability_index;
    } gifts[] = {{INDEX_SCARLET, ability_enum::TYPE_SKILL_FIREBALL_DAMAGE_ADD},
                 {INDEX_GUNBEAR, ability_enum::TYPE_SKILL_GUNBEAR_DAMAGE_ADD},
                 {INDEX_MAY, ability_enum::TYPE_SKILL_BLIZZARD_SKILL_DAMAGE_ADD},
                 {INDEX_MORGAN, ability_enum::TYPE_SKILL_JUDGE_SWORD_DAMAGE_ADD},
                 {INDEX_LANCE, ability_enum::TYPE_SKILL_SHOCK_DAMAGE_ADD},
                 {INDEX_ALICE, ability_enum::TYPE_SKILL_FIREBALL_DAMAGE_ADD}};
    for (const auto& gift : gifts) {
        pet::pet* gifted = field_pet(gift.pet_index, {gift.ability_index, 0.2, 1, -1, -1});
        // Alice is the counterexample. She wears the same fireball bonus as Scarlet, but it is not
        // her gift, so her total stays 0 where Scarlet's becomes 0.2.
        const double expected = gift.pet_index == INDEX_ALICE ? 0 : 0.2;
        // The bonus is read under the general TYPE_ATTACK_SKILL_DAMAGE_ADD and not under the index
        // the cube carries, which shows that the pet has converted it.
        EXPECT_DOUBLE_EQ(
            obj::ability_table_probe::number(gifted->ability_data(), ability_enum::TYPE_ATTACK_SKILL_DAMAGE_ADD),
            expected)
            << gift.pet_index << " with " << gift.ability_index;
        pet_info_manager::getInstance().set_use_pet(0, -1);
    }
    // Miu's gift ends up in another place: the cube's 0.7 becomes her skill_ratio.
    pet::pet* miu = field_pet(INDEX_MIU, {ability_enum::TYPE_SKILL_MIU_CUBE_HP, 0.7, 1, -1, -1});
    EXPECT_DOUBLE_EQ(miu->skill_ratio(), 0.7);
}

TEST_F(pet_families, MayChangesHerSkillAndShrugsOffFire) {
    pet::pet* may = field_pet(INDEX_MAY, {ability_enum::TYPE_BLIZZARD_SKILL_STUN, 0.25, 1, -1, -1});
    // The option changes both the skill index and the damage bonus. If a reset added the bonus on
    // top of an earlier one, 0.25 would grow to 0.5.
    may->reset();
    EXPECT_EQ(may->skill_index(), skill_enum::INDEX_BLIZZARD_STUN);
    EXPECT_DOUBLE_EQ(obj::ability_table_probe::number(may->ability_data(), ability_enum::TYPE_ATTACK_SKILL_DAMAGE_ADD),
                     0.25)
        << "resets must not stack";
    // The two blows differ only in their skill index, so that index alone decides what hurt
    // returns.
    const auto blow = [&](int in_skill_index) {
        return may->hurt(nullptr, 5, unit_enum::DAMAGE_TYPE_SKILL, 0, in_skill_index, -1, false);
    };
    EXPECT_FALSE(blow(skill_enum::INDEX_FIREBALL_RED));
    EXPECT_TRUE(blow(skill_enum::INDEX_THUNDER_QUEEN));
}

TEST_F(pet_families, SpreadAttacksShootAtMoreThanTheirTarget) {
    std::vector<double> shots;
    bullet_manager::getInstance().add_event_listener(
        bullet_manager::EVENT_MAKE_BULLET, owner(),
        [&](const bullet_obj_data& in_it) { shots.push_back(in_it.target()->x()); });
    // The target is the dummy at 400, and the one at 200 is hidden. Miu shoots her target first
    // and then adds 100, not the nearer 300; the dark arron shoots at everyone in sight, in list
    // order.
    const std::pair<int, std::vector<double>> cases[] = {{INDEX_MIU, {400, 100}}, {INDEX_DARK_ARRON, {100, 300, 400}}};
    for (const auto& [index, expected] : cases) {
        pet::pet* shooter = field_pet(index);
        for (const double x : {100, 200, 300, 400}) add_dummy(x);
        // Item 1 is the dummy at 200 and item 3 the one at 400. These positions hold in the second
        // pass only if the new fight begins with no monsters.
        afflict(monsters->get_item(1), buff_enum::TYPE_CLOCKING, 10);
        shots.clear();
        shooter->attack(monsters->get_item(3));
        // Long enough for the swing to reach its attack point, while the exact comparison also
        // demands that no second volley falls within this time.
        fight(ANI_SECONDS * 2);
        EXPECT_EQ(shots, expected);
    }
}

// The second target joins her own list: an attack point that keeps the list keeps both, and the next one widens it
// again from there.
TEST_F(pet_families, TheMiusSecondTargetJoinsHerTargetList) {
    std::vector<double> shots;
    bullet_manager::getInstance().add_event_listener(
        bullet_manager::EVENT_MAKE_BULLET, owner(),
        [&](const bullet_obj_data& in_it) { shots.push_back(in_it.target()->x()); });
    pet::pet* miu = field_pet(INDEX_MIU);
    monster::monster* chosen = add_dummy(300);
    add_dummy(100);
    ASSERT_TRUE(miu->attack(chosen));
    // Attack points are dispatched by hand, so the case decides when each one falls and whether it
    // keeps the target list, which is what true asks for.
    model_of(*miu)->dispatch_event(unit_enum::EVENT_ATTACK, false);
    add_dummy(500);
    // The first point shot at 300 and 100. This one keeps both and adds the newcomer at 500, so
    // three more shots make five.
    model_of(*miu)->dispatch_event(unit_enum::EVENT_ATTACK, true);
    EXPECT_EQ(shots, (std::vector<double>{300, 100, 300, 100, 500}));
}

// Unlike its twin on the enemy side, the pet keeps its swing, silent, when every monster is out of sight. The emptied
// volley is its own list, so a later attack point of that swing shoots nobody, even one who has come into sight.
TEST_F(pet_families, TheDarkArronHoldsItsFireWithNobodyInSight) {
    pet::pet* shooter = field_pet(INDEX_DARK_ARRON);
    monster::monster* target = add_dummy(300);
    afflict(target, buff_enum::TYPE_CLOCKING, 10);
    int shots = 0;
    bullet_manager::getInstance().add_event_listener(bullet_manager::EVENT_MAKE_BULLET, owner(),
                                                     [&](const bullet_obj_data&) { ++shots; });
    // Sounds play only once the game has a display.
    const auto screen = engine::make<engine::stage>(768, 1024);
    // The manager gets a plain pointer, so screen has to stay alive while the fight runs.
    game_manager::getInstance().vexel = screen.get();
    // Counted before the attack, so an equal count at the end means that the swing itself was
    // silent.
    const int sounds = effects_started();
    ASSERT_TRUE(shooter->attack(target));
    model_of(*shooter)->dispatch_event(unit_enum::EVENT_ATTACK, false);
    // This dummy is in sight, but it arrives after the dispatched point has emptied the volley.
    // The swing's own attack point, reached during the fight below, must still shoot nobody.
    add_dummy(500);
    fight(ANI_SECONDS * 2);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(effects_started(), sounds);
}

TEST_F(pet_families, TheGuardTakesTwoSkillsAndThrowsOneBack) {
    pet::pet* guard = field_pet(INDEX_MUMU, {ability_enum::TYPE_SKILL_REFLECT_100_PERCENT, 1, 1, -1, -1});
    monster::monster* caster = add_dummy();
    // The same search runs three times. In the first two the guard takes the leader's place as
    // well as its own; by the third its two are used up and the leader is a target again.
    for (const unit_vec& expected : {unit_vec{guard, guard}, {guard, guard}, {leader, guard}})
        EXPECT_EQ(util_skill::getInstance().find_target2(caster, -1, skill_enum::ACTION_TYPE_ATTACK,
                                                         skill_enum::TARGET_TYPE_ALL, skill_enum::TARGET_TEAM_ENEMY),
                  expected);

    // Two blows of 7 land, but the caster loses 7 and not 14, so only one is thrown back.
    for (int blow = 0; blow < 2; ++blow)
        guard->hurt(caster, 7, unit_enum::DAMAGE_TYPE_REFLECT, 0, skill_enum::INDEX_THUNDER_QUEEN, -1, true);
    fight(2);
    EXPECT_EQ(caster->stat().max_hp - caster->hp(), 7);
}

TEST_F(pet_families, TowersFillTheirPlacesUpToTheLimit) {
    pet::pet* akadi = field_pet(INDEX_AKADI);
    for (int casts = 0; casts < 3; ++casts) cast(akadi);
    // Three casts still leave four towers, the limit without the added ability.
    EXPECT_EQ(std::ssize(my_objs->data()), 4);

    // Standing towers would keep their places, so the second half starts from an empty field.
    my_objs->clear_items(false);
    give(akadi, {ability_enum::TYPE_AKADI_SKILL_TOWER_ADD, 0.1, 1, -1, -1});
    for (int casts = 0; casts < 3; ++casts) cast(akadi);
    // With the ability the limit rises to six, three on each side, filled outwards in steps of
    // 100.
    EXPECT_EQ(places_of(game_obj_enum::INDEX_AKADI_OBJ_RIGHT), (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(places_of(game_obj_enum::INDEX_AKADI_OBJ_LEFT), (std::vector<double>{-100, -200, -300}));
}

TEST_F(pet_families, SkeletonsComeOnceAndArchersReplaceTheLast) {
    pet::pet* master = field_pet(INDEX_SKELETON_MASTER, {ability_enum::TYPE_SKELETON_APPEAR, 1, 1, -1, -1});
    EXPECT_EQ(std::ssize(my_objs->data()), 2);
    // The two skeletons came with the start of the fight, before any cast. With them removed,
    // setting off again must not bring new ones.
    my_objs->clear_items(false);
    master->start_move();
    EXPECT_EQ(std::ssize(my_objs->data()), 0);

    add_dummy();
    give(master, {ability_enum::TYPE_SKELETON_ARCHER_COUNT_ADD, 1, 1, -1, -1});
    for (int casts = 0; casts < 2; ++casts) cast(master);
    // This is what remains after two casts: the second set stands alone, in the same places, and
    // the first has not stayed beside it.
    EXPECT_EQ(places_of(game_obj_enum::INDEX_SKELETON_ARCHER), (std::vector<double>{-100, 100, -200}));
}

TEST_F(pet_families, ArinasGhostsHitOnlyWithTheirAbility) {
    pet::pet* arina = field_pet(INDEX_ARINA);
    cast(arina);
    EXPECT_EQ(places_of(game_obj_enum::INDEX_GHOST), (std::vector<double>{-100, 100}));
    for (const unit::unit* ghost : my_objs->data()) EXPECT_EQ(ghost->stat().attack(), 0);

    give(arina, {ability_enum::TYPE_GHOST_ATK_ADD, 1, 1, -1, -1});
    give(arina, {ability_enum::TYPE_SKILL_SILHOUETTE, 1, 1, -1, -1});
    bool did_see_fourth = false;
    // The fourth ghost depends on chance, so a single cast proves nothing. Each cast may give
    // three or four, and at least one of the twenty must give four.
    for (int casts = 0; casts < 20; ++casts) {
        cast(arina);
        const std::vector<double> places = places_of(game_obj_enum::INDEX_GHOST);
        ASSERT_TRUE(places.size() == 3 || places.size() == 4) << "the earlier ghosts make way";
        // The chance one on the left comes before the right one, which always comes last.
        if (places.size() == 4)
            EXPECT_EQ(places, (std::vector<double>{-100, 100, -200, 200}));
        else
            EXPECT_EQ(places, (std::vector<double>{-100, 100, 200}));
        did_see_fourth |= places.size() == 4;
    }
    EXPECT_TRUE(did_see_fourth);
    // Only the last cast's ghosts are still here; without the abilities their attack was 0.
    for (const unit::unit* ghost : my_objs->data()) EXPECT_GT(ghost->stat().attack(), 0);
}

TEST_F(pet_families, LenaHasOneSlimeOutAtATime) {
    pet::pet* lena = field_pet(INDEX_LENA);
    monster::monster* dummy = add_dummy();
    for (int swing = 0; swing < 2; ++swing) {
        lena->attack(dummy);
        fight(ANI_SECONDS * 3);
    }
    ASSERT_EQ(std::ssize(my_objs->data()), 1);
    // The cooldown is cleared before the slime dies. Finding it running again one step later shows
    // that the wait starts anew with the death and does not count from the throw.
    lena->remove_cooltime(cooltime_enum::TYPE_ATTACK);
    my_objs->data().front().get()->dead();
    step();
    EXPECT_FALSE(lena->is_attack_cooltime_ok()) << "the next throw waits a whole interval";
    give(lena, {ability_enum::TYPE_SLIME_RED_COUNT_ADD, 2, 1, -1, -1});
    cast(lena);
    EXPECT_EQ(my_objs->get_item_count(game_obj_enum::INDEX_SLIME_RED), 5);
}

// The list takes a fallen pet off the field only at its next update, and a skill point that comes first still
// summons.
TEST_F(pet_families, ASummonerStruckDownAtItsSkillPointStillSummons) {
    const std::pair<int, int> summoners[] = {{INDEX_AKADI, game_obj_enum::INDEX_AKADI_OBJ_RIGHT},
                                             {INDEX_ARINA, game_obj_enum::INDEX_GHOST},
                                             {INDEX_SKELETON_MASTER, game_obj_enum::INDEX_SKELETON_ARCHER},
                                             {INDEX_LENA, game_obj_enum::INDEX_SLIME_RED}};
    for (const auto& [index, summoned] : summoners) {
        pet::pet* summoner = field_pet(index);
        // Anything that came with the fight is removed, so what is counted below was summoned at
        // the skill point.
        my_objs->clear_items(false);
        fall_at_skill_point(summoner);
        EXPECT_GT(my_objs->get_item_count(summoned), 0) << index;
        // Owned pets are reset as a whole between rows, not just taken out of slot 0.
        pet_info_manager::getInstance().reset();
    }
}

TEST_F(pet_families, ReviversWaitForAFall) {
    int requests = 0;
    // Both kinds of revival request feed one counter, so either pet may use either kind as long as
    // it asks exactly once.
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL_HERO, owner(), [&] { ++requests; });
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL_ONE, owner(), [&] { ++requests; });
    for (const int index : {INDEX_MOMO, INDEX_UNDERTAKER}) {
        // Momo dies of its own cast, so a counted reference keeps the pet readable for the is_dead
        // check after the fight has moved on.
        const engine::ref<pet::pet> reviver = field_pet(index);
        requests = 0;
        reviver->remove_cooltime(cooltime_enum::TYPE_SKILL);
        // With the cooldown cleared, the refusal can only mean that nobody has fallen yet.
        EXPECT_FALSE(reviver->set_skill_state());
        leader->dead();
        EXPECT_TRUE(reviver->set_skill_state());
        fight(2);
        EXPECT_EQ(requests, 1);
        EXPECT_EQ(reviver->is_dead(), index == INDEX_MOMO);
    }
}

TEST_F(pet_families, TheEndOfMorgansRageDoesNotCostHimHisCast) {
    pet::pet* morgan = field_pet(INDEX_MORGAN, {ability_enum::TYPE_BERSERKER_MODE_PROB_ADD, 1, 1, -1, -1});
    const monster::monster* dummy = add_dummy();
    // The rage is short enough to run out while the cast is still playing, which is the moment
    // under test.
    morgan->berserker_mode_start(ANI_SECONDS / 2, 0, 0, 0);
    morgan->remove_cooltime(cooltime_enum::TYPE_SKILL);
    ASSERT_TRUE(morgan->set_skill_state());
    ASSERT_TRUE(fight_until([&] { return !morgan->is_berserker_mode(); }));
    EXPECT_TRUE(morgan->is_skill_ani_ing());
    // The dummy's loss shows that the cast still reached its skill point after the rage had ended.
    EXPECT_TRUE(fight_until([&] { return dummy->hp() < dummy->stat().max_hp; }, 2));

    // Once the cast has landed, the end of a rage stands him at rest at once.
    morgan->remove_cooltime(cooltime_enum::TYPE_SKILL);
    ASSERT_TRUE(morgan->set_skill_state());
    ASSERT_TRUE(fight_until([&] { return ani_name_of(*morgan) == unit_enum::ANI_NAME_SKILL_POINT; }));
    // This rage is ended by hand on the next line and not by its time, so he is still in the skill
    // point animation when it stops.
    morgan->berserker_mode_start(ANI_SECONDS, 0, 0, 0);
    EXPECT_TRUE(morgan->berserker_mode_end(-1));
    EXPECT_EQ(ani_name_of(*morgan), std::string_view(unit_enum::ANI_NAME_IDLE));
}

TEST_F(pet_families, MorganRagesOnceAndOnlyWhenBadlyHurt) {
    pet::pet* morgan = field_pet(INDEX_MORGAN, {ability_enum::TYPE_BERSERKER_MODE_PROB_ADD, 1, 1, -1, -1});
    // With 1000 hp the level is easy to follow: 650 damage leaves 350 and no rage, 100 more leaves
    // 250 and sets him off.
    morgan->stat().hp = morgan->stat().max_hp = 1000;
    const auto rages_after = [&](int in_damage) {
        morgan->hurt(nullptr, in_damage, unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
        return morgan->is_berserker_mode();
    };
    EXPECT_FALSE(rages_after(650));
    EXPECT_TRUE(rages_after(100));
    // Asked again while the angry idle plays, he stays angry.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_TRUE(morgan->ani_idle());
        EXPECT_EQ(ani_name_of(*morgan), "normal_angry");
    }
    morgan->ani_attack_start();
    EXPECT_EQ(ani_name_of(*morgan), "attack_angry");
    morgan->set_move();
    ASSERT_TRUE(fight_until([&] { return !morgan->is_berserker_mode(); }, 11));
    // One more point takes him from 250 to 249, still low enough to rage, so the refusal comes
    // from his having raged before.
    EXPECT_FALSE(rages_after(1));
}

} // namespace
} // namespace packbound::obj
