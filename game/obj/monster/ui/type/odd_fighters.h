#pragma once

#include "game/obj/monster/ui/monster.h"

// The monsters that strike, cast or take a hit in a way of their own.
namespace packbound::obj {

/// Every hit knocks a drop out of it.
class monster_chest : public monster::monster {
public:
    explicit monster_chest(const monster_args& in_args) : monster(in_args.of_row(monster_enum::INDEX_GOLD_CHEST)) {}

    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;
};

/// Its every attack is a fireball.
class monster_melisa : public monster::monster {
public:
    explicit monster_melisa(const monster_args& in_args) : monster_melisa(in_args, monster_enum::INDEX_MELISA) {}

protected:
    monster_melisa(const monster_args& in_args, int in_index) : monster(in_args.of_row(in_index)) {}
    virtual skill_effect_data attack_effect() const;
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
};

/// It attacks with fireballs too, and draws each of its skills from nine.
class monster_anduriel : public monster_melisa {
public:
    explicit monster_anduriel(const monster_args& in_args) : monster_melisa(in_args, monster_enum::INDEX_ANDURIEL) {}

protected:
    skill_effect_data attack_effect() const override;
    bool use_skill() override;
};

} // namespace packbound::obj
