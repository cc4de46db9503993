#pragma once

#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/family/twin_families.h"

// The pets whose abilities widen, strengthen or replace their skill or their attack.
namespace packbound::obj {

/// A pet whose skill answers to abilities of its own, which one table lists for all such pets.
class pet_gifted : public pet {
public:
    using pet::pet;

    std::optional<skill_cast> roll_skill_variant() override;
    double skill_ratio() const override;

protected:
    void stat_buff_passive() override;
};

/// Its shield may bring a heal with it.
class pet_pochi : public pet {
public:
    using pet::pet;

protected:
    bool use_skill_auto() override;
};

/// Fire skills cannot touch her, and abilities turn her skill into a stunning one and her bullets into ice.
class pet_may : public pet_gifted {
public:
    using pet_gifted::pet_gifted;

protected:
    bool reset_stat() override;
    bool is_skill_immunity(int in_skill_index) const override;
};

/// A healer whose attack goes to two enemies, or twice to the only one.
class pet_miu : public pet_gifted {
public:
    using pet_gifted::pet_gifted;

protected:
    void stat_buff_passive() override;
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
};

/// The team's guard. It casts only when an enemy's skill makes it, and may throw that skill back.
class pet_mumu : public decoy<pet> {
public:
    using decoy::decoy;

    bool check_use_skill() override { return false; }
    bool set_skill_state() override { return spend_skill_count() && pet::set_skill_state(); }

protected:
    bool reset_stat() override;
    bool use_skill() override;
    bool check_skill_reflect(int in_skill_index, int in_damage, unit* in_from) override;

private:
    int skill_reflect_count_ = 0;
    double skill_reflect_ratio_ = 0;
};

/// A tower builder whose cube may add a double arrow launcher.
class pet_akadi : public tower_builder<pet> {
public:
    using tower_builder::tower_builder;

protected:
    bool refresh_equipment_sub() override;
};

using pet_arina = ghost_caller<pet>;
using pet_lena = slime_thrower<pet>;
using pet_skeleton_master = skeleton_master<pet>;
using pet_dark_arron = volley_shooter<pet>;

} // namespace packbound::obj
