/*
 * Checks that clear() leaves a unit_data inert: its name is emptied, its fields take rest values
 * that differ from those of a fresh record, and damage over time set afterwards still reads 0.
 */
#include "game/obj/unit/data/unit_data.h"

#include <gtest/gtest.h>

namespace packbound::obj {
namespace {

TEST(unit_data, a_cleared_record_keeps_no_damage_over_time) {
    unit_data data("Luna", 1);
    EXPECT_EQ(data.target_dir, -1);
    EXPECT_EQ(data.move_horizontal_a, 0);
    data.set_hurt_skill_dps(12);
    EXPECT_EQ(data.hurt_skill_dps(), 12);

    EXPECT_TRUE(data.clear());
    EXPECT_EQ(data.name(), "");
    EXPECT_EQ(data.target_dir, 0);
    EXPECT_EQ(data.move_horizontal_a, 400);
    data.set_hurt_skill_dps(7);
    EXPECT_EQ(data.hurt_skill_dps(), 0);
    EXPECT_EQ(data.hurt_skill_dps_buff_type, -1);
}

} // namespace
} // namespace packbound::obj
