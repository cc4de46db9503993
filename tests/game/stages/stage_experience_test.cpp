/*
 * Checks how the stage helper shares out experience among the hero's full set and the pets in use.
 * The fixture fills the singleton managers with a small team, and the tests call take_exp and read
 * the results back from those managers, comparing them with values noted beforehand.
 */
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/stages/ingame_abstract/util/stage_helper.h"
#include "tests/support/rules_test.h"

namespace packbound::stages {
namespace {

using obj::pet_enum::INDEX_ELLY;
using obj::pet_enum::INDEX_POCHI;

// The hero's first full set, and two pets in the first and third slots of the team with the middle one empty.
class stage_experience : public rules_test {
protected:
    // The helper, being a member, is made before this body runs, so it exists before the team
    // does. Pets are taken first and put in their slots afterwards; -1 marks an empty slot.
    stage_experience() {
        logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
        for (const int pet : {INDEX_ELLY, INDEX_POCHI}) obj::pet_manager::getInstance().take(pet);
        obj::pet_info_manager& pets = obj::pet_info_manager::getInstance();
        pets.set_use_pet(0, INDEX_ELLY);
        pets.set_use_pet(1, -1);
        pets.set_use_pet(2, INDEX_POCHI);
    }

    // The stage makes one at the start of a visit and drops it at its end.
    const engine::ref<stage_helper> helper_ = engine::make<stage_helper>();

    static double hero_exp() { return logic::dress::full_set::full_set_info_manager::getInstance().get_exp(0); }
    // The pet must have been taken already, since the item found is used without a null check.
    static double pet_exp(int in_pet) { return obj::pet_info_manager::getInstance().get_item(in_pet)->exp(); }
};

TEST_F(stage_experience, every_member_of_the_team_gets_the_whole_amount_and_the_doll_adds_half) {
    ASSERT_EQ(obj::pet_info_manager::getInstance().get_use_index(0), INDEX_ELLY);
    ASSERT_EQ(obj::pet_info_manager::getInstance().get_use_index(2), INDEX_POCHI);
    const double hero = hero_exp();
    const double elly = pet_exp(INDEX_ELLY);
    const double pochi = pet_exp(INDEX_POCHI);
    EXPECT_FALSE(helper_->take_exp(0.5, false)) << "less than one is nothing";
    EXPECT_EQ(hero_exp(), hero);

    ASSERT_TRUE(helper_->take_exp(100, false));
    EXPECT_EQ(hero_exp(), hero + 100);
    EXPECT_EQ(pet_exp(INDEX_ELLY), elly + 100);
    EXPECT_EQ(pet_exp(INDEX_POCHI), pochi + 100);

    ASSERT_TRUE(obj::item_manager::getInstance().take_item(obj::item_enum::TYPE_EXP_DOLL_1H, 1, false));
    ASSERT_GT(obj::item_manager::getInstance().exp_doll_remain_time(), 0);
    // An odd amount is needed to show the cut: 101 and its half make 151.5, paid as 151, while 100
    // would give an even 150.
    ASSERT_TRUE(helper_->take_exp(101, false));
    EXPECT_EQ(hero_exp(), hero + 100 + 151) << "151.5 cut to a whole number";
    EXPECT_EQ(pet_exp(INDEX_ELLY), elly + 100 + 151);
    EXPECT_EQ(pet_exp(INDEX_POCHI), pochi + 100 + 151);
}

TEST_F(stage_experience, experience_stops_at_the_top_of_the_curve) {
    // With 10 left to the top, 100 would overshoot by 90. The surplus is dropped and the call
    // still answers true.
    logic::dress::full_set::full_set_info_manager::getInstance().get_item(0)->exp(obj::unit_enum::MAX_EXP - 10);
    ASSERT_TRUE(helper_->take_exp(100, false));
    EXPECT_EQ(hero_exp(), obj::unit_enum::MAX_EXP);
}

} // namespace
} // namespace packbound::stages
