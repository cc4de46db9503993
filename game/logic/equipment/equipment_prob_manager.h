#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment {

/// The thresholds of the grade rolls, each tested in this order on one draw.
struct equipment_prob_manager : engine::singleton<equipment_prob_manager> {
    double normal_prob_a = equipment_enum::PICK_NORMAL_PROB_A;
    double normal_prob_b = equipment_enum::PICK_NORMAL_PROB_B;
    double normal_prob_c = equipment_enum::PICK_NORMAL_PROB_C;
    double premium_prob_a = equipment_enum::PICK_PREMIUM_PROB_A;
    double premium_prob_b = equipment_enum::PICK_PREMIUM_PROB_B;
    double shop_random_prob_a = equipment_enum::SHOP_RANDOM_PROB_A;
    double shop_random_prob_b = equipment_enum::SHOP_RANDOM_PROB_B;
    double shop_random_prob_c = equipment_enum::SHOP_RANDOM_PROB_C;
};

} // namespace packbound::logic::equipment
