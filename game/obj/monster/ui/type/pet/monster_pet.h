#pragma once

#include <optional>

#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"

// The pets' twins on the enemy side that fight in a way of their own. The others are plain monsters in a pet's figure.
namespace packbound::obj {

class obj_slime;

/// A pet's twin: a monster drawn from the pet's skeleton, with the stats and skill of its own row.
class monster_pet : public monster::monster {
public:
    using monster::monster;

protected:
    /// Its skeleton is the pet's own, from the pets' folder.
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override {
        return obj::monster::load_skeleton(model_.get(), "pet", in_file, in_offset_x, in_offset_y, width(), height());
    }
};

/// Its skill builds towers to its right and left.
class monster_pet_akadi : public monster_pet {
public:
    monster_pet_akadi(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_AKADI, in_level, in_type, in_owner) {}

protected:
    bool use_skill() override;

public:
    bool ani_skill() override;
};

/// Its skill calls two ghosts in its own look.
class monster_pet_arina : public monster_pet {
public:
    monster_pet_arina(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_ARINA, in_level, in_type, in_owner) {}

protected:
    bool use_skill() override;

public:
    bool ani_skill() override;
};

/// It hits nobody itself: its attack throws the slime that it carries, and its skill a pack of red ones.
class monster_pet_lena : public monster_pet {
public:
    monster_pet_lena(int in_id, int in_level, int in_type, monster_list* in_owner);
    ~monster_pet_lena() override;

protected:
    void init() override;
    /// Also the word that a slime fell, on either side.
    bool add_event() override;
    bool remove_event() override;

public:
    bool show_back() override;
    bool show_front() override;
    bool attack(unit* in_target) override;

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
    bool use_skill() override;
    void on_dispose() override;

public:
    bool ani_skill() override;

private:
    engine::ref<obj_slime> slime_;
};

/// Its every attack is a bullet at each fighter of the player's side.
class monster_pet_dark_arron : public monster_pet {
public:
    monster_pet_dark_arron(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_DARK_VARID, in_level, in_type, in_owner) {}

protected:
    bool attack_internal(bool in_need_remove_target, int in_skill_index) override;
};

/// They fight as plain twins.
class monster_pet_morgan : public monster_pet {
public:
    monster_pet_morgan(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_MORGAN, in_level, in_type, in_owner) {}
};
class monster_pet_miu : public monster_pet {
public:
    monster_pet_miu(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_MIU, in_level, in_type, in_owner) {}
};

/// It borrows the pet's own ability, which raises the skeletons as it first sets off; its skill raises archers.
class monster_pet_skeleton_master : public monster_pet {
public:
    monster_pet_skeleton_master(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_RIA, in_level, in_type, in_owner) {}

protected:
    bool reset_stat() override;

public:
    bool reset() override;
    bool start_move() override;

protected:
    bool use_skill() override;
    void on_dispose() override;

private:
    bool did_make_skeleton_ = false;
};

/// While it has uses left, it takes every hit of a skill that is aimed at its whole side. Unlike the pet, it spends a
/// use only when its skill animation comes to the cast.
class monster_pet_mumu : public monster_pet {
public:
    monster_pet_mumu(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_MUMU, in_level, in_type, in_owner) {}

    bool reset() override {
        skill_remain_count_ = SKILL_COUNT;
        return monster::monster::reset();
    }
    bool set_skill_state() override { return has_enough_skill_count() && monster::monster::set_skill_state(); }

protected:
    bool use_skill() override {
        if (is_dead() || !has_enough_skill_count()) return false;
        --skill_remain_count_;
        return true;
    }

public:
    bool has_enough_skill_count() const override { return skill_remain_count_ >= 1; }

private:
    static constexpr int SKILL_COUNT = 2;

    int skill_remain_count_ = 0;
};

/// Monsters leave no tombs, so it never casts.
class monster_pet_undertaker : public monster_pet {
public:
    monster_pet_undertaker(int in_id, int in_level, int in_type, monster_list* in_owner)
        : monster_pet(in_id, monster_enum::INDEX_PET_UNDERTAKER, in_level, in_type, in_owner) {}

    bool set_skill_state() override { return false; }

protected:
    bool use_skill() override { return !is_dead(); }
};

} // namespace packbound::obj
