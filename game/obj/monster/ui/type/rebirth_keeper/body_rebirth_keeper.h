#pragma once

#include "game/obj/monster/ui/type/hero_type_figures.h"

namespace packbound::obj {

/// The keeper's body, in the bridge's record, with the head its armour calls for.
class body_rebirth_keeper : public body_hero_type {
public:
    body_rebirth_keeper(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                        engine::callback<const std::string&> in_on_ani_complete);

    /// The bare look, then the record's weapon, shield and armour; false without a record.
    bool reset_equip(const unit_inventory_data* in_loadout) override;
    /// The dress, then the head that goes with it.
    bool set_equip(const logic::dress::dress_data* in_dress) override;
};

} // namespace packbound::obj
