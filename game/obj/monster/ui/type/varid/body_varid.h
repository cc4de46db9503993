#pragma once

#include "game/obj/monster/ui/type/hero_type_figures.h"

namespace packbound::obj {

/// The duel opponent's body, dressed by its fighter in the loadout's weapon, shield and armour.
class body_varid : public body_hero_type {
public:
    body_varid(::packbound::armature_set* in_set, kinemo_factory* in_factory,
               engine::callback<const std::string&> in_on_ani_complete);

    /// The bare look, then the loadout's weapon, shield and armour; false without a loadout.
    bool reset_equip(const unit_inventory_data* in_loadout) override;
};

} // namespace packbound::obj
