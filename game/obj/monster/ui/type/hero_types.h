#pragma once

#include "game/obj/monster/ui/monster.h"
#include "game/obj/unit/data/unit_inventory_data.h"

// The enemies of the hero's build, dressed in equipment as the hero is.
namespace packbound::obj {

class monster_hero_type : public monster {
public:
    using monster::monster;

protected:
    /// Takes a skill as the skill table has it; answers its row, or null when there is none.
    const skill_data* learn_skill(int in_skill_index);
    /// Takes off all its sub-equipment, for a new set to be added.
    void reset_equipment_sub();
};

/// The duel's opponent: another player's hero, rebuilt from a loadout. It pays for its skill with mana.
class monster_varid : public monster_hero_type {
public:
    explicit monster_varid(const monster_args& in_args);

    const std::optional<unit_inventory_data>& inventory_data() const { return inventory_data_; }
    bool reset() override;
    bool set_skill_state() override;

protected:
    void init() override;
    engine::ref<unit_model> init_model() const override;
    /// Dressed in the loadout once the monster's own load handling is done.
    void on_loaded_armature_set() override;
    bool reset_stat() override;
    bool use_skill() override;
    bool refresh_mp_gauge() override;

private:
    std::optional<unit_inventory_data> inventory_data_;
    int need_mp_ = -1;
};

/// The keeper of the bridge's rebirth, whose look, name, stats and skill come from the bridge's record.
class monster_rebirth_keeper : public monster_hero_type {
public:
    using monster_hero_type::monster_hero_type;

protected:
    engine::ref<unit_model> init_model() const override;
    void init_data(const std::string& in_name, int in_name_sub_type) override;
    bool reset_stat() override;
};

/// The lord of the fire mountain.
class monster_droy : public monster_hero_type {
public:
    using monster_hero_type::monster_hero_type;

protected:
    void init() override;
    engine::ref<unit_model> init_model() const override;
};

/// A martin ball fights beside him, and his skill throws two martin bombs.
class monster_roi : public monster_hero_type {
public:
    using monster_hero_type::monster_hero_type;

    bool reset() override;

protected:
    engine::ref<unit_model> init_model() const override;
    bool use_skill() override;
};

} // namespace packbound::obj
