#pragma once

#include "game/ui/util/kinemo/body_abstract.h"

namespace packbound::logic::dress {
class dress_data;
}

namespace packbound::obj {

struct unit_inventory_data;

/// Plays a fighter's animations by the names its skeletons share. Only a figure of the hero's build wears anything:
/// here dressing does nothing and answers false.
class body_unit : public body_abstract {
public:
    body_unit(::packbound::armature_set* in_set, kinemo_factory* in_factory,
              engine::callback<const std::string&> in_on_ani_complete);

    virtual bool ani_idle();
    virtual bool ani_walk();
    virtual bool ani_attack_start();
    virtual bool ani_attack_end();
    virtual bool ani_skill();
    virtual bool ani_skill_point();
    virtual bool ani_hurt();
    virtual bool ani_ready();
    virtual bool ani_equip() { return false; }
    virtual bool ani_equip_point() { return false; }
    virtual bool set_equip(const logic::dress::dress_data* /*in_dress*/) { return false; }
    virtual bool reset_equip(const unit_inventory_data* /*in_loadout*/) { return false; }
    virtual bool reset_texture() { return false; }
};

} // namespace packbound::obj
