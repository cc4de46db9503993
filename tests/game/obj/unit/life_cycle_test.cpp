#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/unit/cooltime/cooltime_enum.h"
#include "game/obj/unit/deco/deco_scene.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/ui/ui_scene.h"
#include "tests/support/fight_test.h"

#include <typeinfo>

namespace packbound::obj {
namespace {

using fighter_life = fight_test;

TEST_F(fighter_life, a_fighter_makes_its_parts_when_it_first_joins_the_screen_and_starts_them_empty) {
    const engine::ref<unit::unit> fighter = engine::make<unit::unit>(5, 7);
    // Whatever it was told while it waited is not part of the fighter it becomes.
    fighter->add_cooltime(cooltime_enum::TYPE_ATTACK, 3, false, true);
    fighter->stat().hp = 50;
    EXPECT_FALSE(fighter->did_init());
    EXPECT_EQ(fighter->num_children(), 0);

    field->add_child(fighter);
    EXPECT_TRUE(fighter->did_init());
    EXPECT_EQ(fighter->id(), 5);
    EXPECT_EQ(fighter->index(), 7);
    EXPECT_TRUE(fighter->is_attack_cooltime_ok());
    EXPECT_EQ(fighter->hp(), 0);
    EXPECT_FALSE(unit::has_state(*fighter));
    EXPECT_EQ(fighter->add_cooltime(cooltime_enum::TYPE_SKILL, 3, false, true), 0);

    // From the bottom: the circle, the front view (hidden), the back view, the stone, the sub-equipment, the top
    // overlay.
    ASSERT_EQ(fighter->num_children(), 6);
    const std::vector<const std::type_info*> layers = {
        &typeid(unit::ui::ui_btm_scene), &typeid(unit_model),         &typeid(unit_model),
        &typeid(unit::deco::deco_scene), &typeid(equipment_sub_list), &typeid(unit::ui::ui_scene)};
    for (int i = 0; i < 6; ++i) {
        const auto& layer = *fighter->child_at(i);
        EXPECT_EQ(typeid(layer), *layers[i]) << i;
    }
    EXPECT_FALSE(fighter->child_at(1)->visible());
    EXPECT_TRUE(fighter->child_at(2)->visible());
    EXPECT_EQ(fighter->equipment_sub_list(), fighter->child_at(4));
}

} // namespace
} // namespace packbound::obj
