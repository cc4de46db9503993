#pragma once

#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/family/twin_families.h"

// The pets' twins on the enemy side that fight in a way of their own. The others are plain monsters in a pet's figure.
namespace packbound::obj {

/// A pet's twin: a monster drawn from the pet's skeleton, with the stats and skill of its own row.
class monster_pet : public monster {
public:
    using monster::monster;

protected:
    /// Its skeleton is the pet's own, from the pets' folder.
    void init_armature_set(const monster_data& in_row) override { load_skeleton(in_row, "pet"); }
};

class monster_pet_akadi : public tower_builder<monster_pet> {
public:
    using tower_builder::tower_builder;
};
class monster_pet_arina : public ghost_caller<monster_pet> {
public:
    using ghost_caller::ghost_caller;
};
class monster_pet_lena : public slime_thrower<monster_pet> {
public:
    using slime_thrower::slime_thrower;
};
class monster_pet_dark_arron : public volley_shooter<monster_pet> {
public:
    using volley_shooter::volley_shooter;
};

/// They fight as plain twins.
class monster_pet_morgan : public monster_pet {
public:
    using monster_pet::monster_pet;
};
class monster_pet_miu : public monster_pet {
public:
    using monster_pet::monster_pet;
};

/// It borrows the pet's own ability, which raises the skeletons.
class monster_pet_skeleton_master : public skeleton_master<monster_pet> {
public:
    using skeleton_master::skeleton_master;

protected:
    bool reset_stat() override {
        const pet_data* twin = pet_table::getInstance().get_data_using_index(pet_enum::INDEX_SKELETON_MASTER);
        return monster::reset_stat() && twin && ability_data_.refresh_ability_using_ability_data(twin->ability_data);
    }
};

/// Unlike the pet, it spends a use only when its skill animation comes to the cast.
class monster_pet_mumu : public decoy<monster_pet> {
public:
    using decoy::decoy;

    bool reset() override {
        refill_skill_count(0);
        return monster::reset();
    }
    bool set_skill_state() override { return has_enough_skill_count() && monster::set_skill_state(); }

protected:
    bool use_skill() override { return !is_dead() && spend_skill_count(); }
};

/// Monsters leave no tombs, so it never casts.
class monster_pet_undertaker : public monster_pet {
public:
    using monster_pet::monster_pet;

    bool set_skill_state() override { return false; }

protected:
    bool use_skill() override { return !is_dead(); }
};

} // namespace packbound::obj
