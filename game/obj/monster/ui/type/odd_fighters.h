#pragma once

#include <vector>

#include "game/obj/monster/ui/monster.h"

// The monsters that strike, cast or take a hit in a way of their own.
namespace packbound::obj {

/// Every hit knocks a drop out of it.
class monster_chest : public monster::monster {
public:
    monster_chest(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster(in_id, monster_enum::INDEX_GOLD_CHEST, in_level, in_type, in_owner) {}

    bool hurt(unit* in_from, int in_damage, int in_damage_type, double in_damage_add_ratio, int in_skill_index,
              int in_dps_buff_type, bool in_is_enable_reflect) override;
};

/// Its every attack is a fireball.
class monster_melisa : public monster::monster {
public:
    monster_melisa(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster(in_id, monster_enum::INDEX_MELISA, in_level, in_type, in_owner) {}

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
};

/// It attacks with fireballs too, and draws each of its skills from nine.
class monster_anduriel : public monster::monster {
public:
    monster_anduriel(int in_id, int in_level, int in_type, monster_list* in_owner);

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
    bool use_skill() override;
    void on_dispose() override;

private:
    /// The indexes of the skills it draws from.
    std::vector<int> skill_vec_;
};

} // namespace packbound::obj
