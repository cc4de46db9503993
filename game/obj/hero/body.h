#pragma once

#include "game/obj/hero/hero.h"
#include "game/obj/unit/model/body_hero_type.h"

namespace packbound::obj {

/// The hero's body: dressed in the current full set and its weapon, shield and armour at once, then standing.
class hero::hero::body : public body_hero_type {
public:
    /// A duel body wears the duel loadout's pieces.
    body(::packbound::armature_set* in_set, kinemo_factory* in_factory,
         engine::callback<const std::string&> in_on_ani_complete, bool in_is_pvp_mode);

    /// The loadout is ignored: the full set in use says what to wear. False without it.
    bool reset_equip(const unit_inventory_data* in_loadout) override;
    bool ani_equip() override;
    bool ani_equip_point() override;

private:
    bool is_pvp_mode_;
};

} // namespace packbound::obj
