#pragma once

#include <initializer_list>

#include "game/obj/unit/unit.h"
#include "game/obj/unit/util/unit_states.h"

namespace packbound::obj {

/// What the dark arron in the team's slots adds to its teammates' skill damage ratio; 0 in the duel or without it.
double dark_arron_skill_damage_ratio();

/// The hero or a pet: they walk and strike alike, and gain from the pets beside them.
class unit_my_team : public unit::unit {
public:
    using unit::unit;

    bool reset() override;
    bool announces_skill() const override { return true; }
    int get_cooltime_reduce_sec() const override;

protected:
    /// An ability on a pet's cube and the ability that it gives a teammate.
    struct lent_ability {
        int on_cube;
        int given;
    };

    /// The HP gauge, any gauge under it, then the selection marks and the speech bubble above them.
    void init_overlays() {
        init_gauges();
        init_marks();
    }
    void init_gauges();
    void init_marks();
    /// The gauges under the HP gauge; none of a pet's.
    virtual void init_lower_gauges() {}
    void onLoadedArmatureSet() override;
    void onLoadedFrontArmatureSet() override;
    bool check_reflect_attack_when_shield(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio,
                                          int in_skill_index, int in_dps_buff_type, bool in_is_enable_reflect) override;
    /// What coming back to life takes, short of showing up and moving.
    void restore(double in_hp_ratio);

    // Passives from pets in the team's slots. None applies in the duel.
    /// Takes the first of these abilities that the pet's cube carries.
    bool borrow_from_cube(int in_pet_index, std::initializer_list<lent_ability> in_abilities);
    bool stat_buff_passive_using_may();
    bool stat_buff_passive_using_lene();
};

} // namespace packbound::obj
