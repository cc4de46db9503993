/*
 * Casts skills in a simulated fight and checks what reaches the targets: hits, damage, buffs and
 * where the effect objects stand. make_skill() plays a whole skill, skills->make_item() puts an
 * effect object straight into the list, and do_effect() applies the outcome at once. The first two
 * need time to pass, so most of their tests run the fight until the skills list has no children
 * before they judge the result.
 */
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

class casts : public fight_test {
protected:
    // The hits on each of that many dummies, once the cast has played out.
    std::vector<int> hits_of(int in_skill_index, int in_target_count) {
        start_fight();
        leader->set_idle();
        unit_vec targets;
        // Targets run from right to left: 700, 600, 500 and so on. The hits are returned in this
        // same order.
        for (int made = 0; made < in_target_count; ++made) targets.push_back(add_dummy(700 - 100 * made));
        skill_obj_manager::getInstance().make_skill(in_skill_index, leader, targets, false, std::nullopt);
        EXPECT_TRUE(fight_until([this] { return skills->num_children() == 0; }, 5)) << in_skill_index;
        std::vector<int> hits;
        for (const unit::unit* target : targets) hits.push_back(hits_on(target));
        return hits;
    }
};

TEST_F(casts, EachKindHitsAsOftenAsItShows) {
    // The length of each list is also the number of targets. Pink flare spreads three hits over
    // them, so one target takes 3, two take 1 and 2, and the last of four takes none, while
    // PINK_FLARE_ALL gives three to each.
    const std::pair<int, std::vector<int>> examples[] = {
        {skill_enum::INDEX_THUNDER, {1, 1, 1}},        {skill_enum::INDEX_FIREBALL, {1, 1}},
        {skill_enum::INDEX_FIREBALL_RED, {2, 2}},      {skill_enum::INDEX_THUNDER_BLACK, {1}},
        {skill_enum::INDEX_DRAGON_FIRE, {1, 1}},       {skill_enum::INDEX_DRAGONS_CLAW, {4, 4}},
        {skill_enum::INDEX_PINK_FLARE, {3}},           {skill_enum::INDEX_PINK_FLARE, {1, 2}},
        {skill_enum::INDEX_PINK_FLARE, {1, 1, 1, 0}},  {skill_enum::INDEX_PINK_FLARE_ALL, {3, 3}},
        {skill_enum::INDEX_ATTACK_GUN_ALL, {1, 1, 1}}, {skill_enum::INDEX_FIREBALL_A_UNIT, {1}},
    };
    for (const auto& [skill, hits] : examples) EXPECT_EQ(hits_of(skill, static_cast<int>(hits.size())), hits) << skill;
}

TEST_F(casts, EverySkillPlaysOutAndLeavesNothing) {
    // The check is inside hits_of(), which expects the skills list to empty in time; the returned
    // hits are not used.
    for (const skill_data& skill : logic::skill::data::local_data::getInstance().data()) hits_of(skill.index(), 2);
}

TEST_F(casts, TheGunSweepReachesEveryTargetWhenEachShotEndsBeforeTheNext) {
    speed = 8;
    EXPECT_EQ(hits_of(skill_enum::INDEX_ATTACK_GUN_ALL, 4), (std::vector{1, 1, 1, 1}));
    // The four targets stand at 700, 600, 500 and 400, so the first number shown comes from the
    // leftmost, which is last in the list.
    EXPECT_EQ(numbers.front().x, 400);
}

TEST_F(casts, PinkFlareEndsWhenItsLastTargetIsAbsent) {
    leader->set_idle();
    monster::monster* dummy = add_dummy();
    // The null entry stands for a target that is gone. The cast must still finish, or the wait
    // below runs out.
    skill_obj_manager::getInstance().make_skill(skill_enum::INDEX_PINK_FLARE, leader, {dummy, nullptr}, false,
                                                std::nullopt);
    EXPECT_TRUE(fight_until([this] { return skills->num_children() == 0; }, 5));
    EXPECT_GT(hits_on(dummy), 0);
}

TEST_F(casts, AResetDropsWhatHasNotLanded) {
    leader->set_idle();
    monster::monster* dummy = add_dummy();
    for (const int skill : {skill_enum::INDEX_THUNDER, skill_enum::INDEX_THUNDER_BLACK})
        skill_obj_manager::getInstance().make_skill(skill, leader, {dummy}, false, std::nullopt);
    // Short enough that neither skill has landed. The 3 after the reset is time in which a
    // leftover hit would show as lost health.
    fight(0.1);
    skills->reset();
    fight(3);
    EXPECT_TRUE(dummy->is_max_hp());
}

TEST_F(casts, TheDuelHalvesTheRatioButNotAFixedDamage) {
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    monster::monster* dummy = add_dummy();
    leader->stat().set_origin_attack(2);
    const skill_obj_data cast{
        skill_enum::INDEX_THUNDER, skill_effect_data{skill_enum::INDEX_THUNDER, 0, 100, 1, -1, 0}, leader, {dummy}};
    skill_obj_manager::getInstance().do_effect(cast, true);
    // An attack of 2 with the ratio of 100 halved fits 2 * (50 + 1) = 102; the whole ratio would
    // give 202.
    EXPECT_EQ(numbers.back().damage, 102);
    // The added last value of 30 is a fixed damage, which takes the place of the ratio and is not
    // halved.
    skill_obj_manager::getInstance().do_effect(
        skill_obj_data{skill_enum::INDEX_THUNDER,
                       skill_effect_data{skill_enum::INDEX_THUNDER, 0, 100, 1, -1, 0, 30},
                       leader,
                       {dummy}},
        true);
    EXPECT_EQ(numbers.back().damage, 30);
}

TEST_F(casts, ARageForAllTakesTheCasterAndTheFavouredHeroForCertain) {
    monster::monster* caster = add_dummy(200);
    monster::monster* other = add_dummy(600);
    // The chance given is 0, so a rage here cannot come from the draw: it needs one of the rules
    // under test.
    const skill_obj_data cast{
        skill_enum::INDEX_BERSERKER_ALL,
        skill_effect_data{skill_enum::INDEX_BERSERKER_ALL, 5, 0.3, 0, buff_enum::TYPE_BERSERKER, 0},
        caster,
        {leader, caster, other}};
    give(caster, {ability_enum::TYPE_HERO_BERSERKER_100_PERCENT_WHEN_LENE_SKILL, 1, -1, -1, -1});
    skill_obj_manager::getInstance().do_effect(cast, true);
    EXPECT_TRUE(leader->is_berserker_mode() && caster->is_berserker_mode());
    EXPECT_FALSE(other->is_berserker_mode());

    give(caster, {ability_enum::TYPE_BERSERKER_PROB_ADD_WHEN_LENE_SKILL, 1, -1, -1, -1});
    skill_obj_manager::getInstance().do_effect(cast, true);
    EXPECT_TRUE(other->is_berserker_mode());
    // do_effect() writes the raised chance into the effect data the cast holds, although the cast
    // is const; a cast used again starts from the changed value.
    EXPECT_EQ(cast.skill_effect_data()->probability(), 1) << "the given values keep the last target's chance";
}

// Where an effect object stands once its animation has loaded, by skill and by the caster's side: below the
// record's offsets by that much. The dragon's opening stands at its own place inside the object.
TEST_F(casts, EffectsStandWhereTheirSkillPlacesThem) {
    const struct {
        unsigned skill;
        bool by_monster;
        double drop;
    } cases[] = {
        {skill_enum::INDEX_FIREBALL, false, 0},      {skill_enum::INDEX_FIREBALL, true, 400},
        {skill_enum::INDEX_THUNDER_BLACK, false, 0}, {skill_enum::INDEX_THUNDER_BLACK, true, 500},
        {skill_enum::INDEX_DRAGON_FIRE, true, 0},
    };
    for (const auto& [skill, by_monster, drop] : cases) {
        start_fight();
        leader->set_idle();
        monster::monster* dummy = add_dummy();
        unit::unit* caster = by_monster ? static_cast<unit::unit*>(add_dummy(200)) : leader.get();
        const skill_data& row = *logic::skill::data::local_data::getInstance().get_data_using_index(skill);
        ASSERT_TRUE(skills->make_item({static_cast<int>(skill), std::nullopt, caster, {dummy}})) << skill;
        const auto* made = static_cast<const engine::container*>(skills->child_at(0));
        if (skill == skill_enum::INDEX_DRAGON_FIRE) {
            fight(0.05);
            ASSERT_EQ(made->num_children(), 1);
            EXPECT_EQ(made->child_at(0)->x(), (packbound::enums::WIDTH() - 250) * 0.5 - 187);
            EXPECT_EQ(made->child_at(0)->y(), (packbound::enums::HEIGHT() - 200) * 0.5 - 268);
        }
        // The place is right only once the animation has loaded, so it is polled, and a child is
        // taken as the sign of loading. For a monster's fireball y must reach offset_y() + 400.
        EXPECT_TRUE(fight_until(
            [&] {
                return made->num_children() > 0 && made->x() == row.offset_x() && made->y() == row.offset_y() + drop;
            },
            3))
            << skill << " by a monster: " << by_monster << " at " << made->x() << ", " << made->y();
    }
}

TEST_F(casts, TheGunSweepSortsTheCastItself) {
    start_fight();
    leader->set_idle();
    monster::monster* right = add_dummy(700);
    monster::monster* left = add_dummy(300);
    const skill_obj_data cast{skill_enum::INDEX_ATTACK_GUN_ALL, std::nullopt, leader, {right, left}};
    // Copied before the object is made, yet its front target changes from right to left: both
    // copies share one target list, and the sweep sorts that list in place.
    const skill_obj_data held = cast;
    ASSERT_TRUE(skills->make_item(cast));
    EXPECT_EQ(held.target_vec().front().get(), left);
    EXPECT_TRUE(fight_until([this] { return skills->num_children() == 0; }, 5));
}

TEST_F(casts, DarkArronRaisesTheSkillsOfAHeroInTheWholeBloodSet) {
    take_pet(pet_enum::INDEX_DARK_ARRON);
    pet_info_manager::getInstance().set_use_pet(0, pet_enum::INDEX_DARK_ARRON);
    wear_set(logic::equipment::equipment_enum::SET_INDEX_BLOOD, 3);
    start_fight();
    leader->set_idle();
    idle_pets();
    leader->stat().set_origin_attack(10'000);
    monster::monster* dummy = add_dummy();
    const auto damage = [&] {
        skill_obj_manager::getInstance().do_effect({skill_enum::INDEX_THUNDER, std::nullopt, leader, {dummy}}, true);
        return static_cast<double>(numbers.back().damage);
    };

    // Three measures part the effects: without the ability, with it and three pieces, and with it
    // and four. The first ratio has to stay below 1.15 and the second above it, so the ability
    // counts only once the fourth piece is worn.
    const double plain = damage();
    give(pets->get_pet(pet_enum::INDEX_DARK_ARRON),
         {ability_enum::TYPE_SKILL_THUNDER_BLACK_DAMAGE_ADD_WHEN_BLOOD_4SET, 1, -1, -1, -1});
    const double three_pieces = damage();
    EXPECT_LT(three_pieces / plain, 1.15);
    wear_set(logic::equipment::equipment_enum::SET_INDEX_BLOOD, 4);
    EXPECT_GT(damage() / three_pieces, 1.15);
}

} // namespace
} // namespace packbound::obj
