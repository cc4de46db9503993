#pragma once

#include <initializer_list>

#include "game/obj/unit/unit.h"

namespace packbound::obj {

/// What the dark arron in the team's slots adds to its teammates' skill damage ratio; 0 in the duel or without it.
double dark_arron_skill_damage_ratio();

/// An ability on a pet's cube and the ability that it gives a teammate.
struct lent_ability {
    int on_cube;
    int given;
};
/// Adds to those abilities the first of these that the cube of that pet in the team's slots carries; none in the duel.
bool borrow_from_cube(unit_ability_data& io_abilities, int in_pet_index,
                      std::initializer_list<lent_ability> in_abilities);

/// The hero or a pet: they walk and strike alike, and gain from the pets beside them.
class unit_my_team : public unit::unit {
public:
    using unit::unit;

protected:
    // Passives from pets in the team's slots. None applies in the duel.
    bool stat_buff_passive_using_may();
    bool stat_buff_passive_using_lene();

public:
    int get_cooltime_reduce_sec() const override;

protected:
    bool check_reflect_attack_when_shield(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                                          int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) override;
};

} // namespace packbound::obj
