/*
 * Keeps the adjustable odds of the grade draws in one shared object. The values start at built-in
 * constants and can be replaced at run time. The random shop reads its three through the singleton
 * at each draw, so a new value counts from the next draw on, while pieces already on offer stay as
 * they are.
 */
#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment {

/// The thresholds of the grade rolls, each tested in this order on one draw.
class equipment_prob_manager : public engine::singleton<equipment_prob_manager> {
public:
    // Getter and setter share a name and differ only by the argument; the setter stores the value
    // as given, neither clamped nor compared with its neighbours.
    double normal_prob_a() const { return normal_prob_a_; }
    void normal_prob_a(double in_prob) { normal_prob_a_ = in_prob; }
    double normal_prob_b() const { return normal_prob_b_; }
    void normal_prob_b(double in_prob) { normal_prob_b_ = in_prob; }
    double normal_prob_c() const { return normal_prob_c_; }
    void normal_prob_c(double in_prob) { normal_prob_c_ = in_prob; }
    double premium_prob_a() const { return premium_prob_a_; }
    void premium_prob_a(double in_prob) { premium_prob_a_ = in_prob; }
    double premium_prob_b() const { return premium_prob_b_; }
    void premium_prob_b(double in_prob) { premium_prob_b_ = in_prob; }
    // Tested as A, then B, then C; a draw that meets none of them gives GRADE_D, which therefore
    // has no threshold here.
    double shop_random_prob_a() const { return shop_random_prob_a_; }
    void shop_random_prob_a(double in_prob) { shop_random_prob_a_ = in_prob; }
    double shop_random_prob_b() const { return shop_random_prob_b_; }
    void shop_random_prob_b(double in_prob) { shop_random_prob_b_ = in_prob; }
    double shop_random_prob_c() const { return shop_random_prob_c_; }
    void shop_random_prob_c(double in_prob) { shop_random_prob_c_ = in_prob; }

private:
    // Each starts at its constant of equipment_enum.
    double normal_prob_a_ = equipment_enum::PICK_NORMAL_PROB_A, normal_prob_b_ = equipment_enum::PICK_NORMAL_PROB_B,
           normal_prob_c_ = equipment_enum::PICK_NORMAL_PROB_C, premium_prob_a_ = equipment_enum::PICK_PREMIUM_PROB_A,
           premium_prob_b_ = equipment_enum::PICK_PREMIUM_PROB_B,
           shop_random_prob_a_ = equipment_enum::SHOP_RANDOM_PROB_A,
           shop_random_prob_b_ = equipment_enum::SHOP_RANDOM_PROB_B,
           shop_random_prob_c_ = equipment_enum::SHOP_RANDOM_PROB_C;
};

} // namespace packbound::logic::equipment
