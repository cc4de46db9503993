#pragma once

#include "game/obj/monster/ui/type/hero_type_figures.h"

namespace packbound::obj {

/// Roi's body, in his one costume.
class body_roi : public body_hero_type {
public:
    body_roi(::packbound::armature_set* in_set, kinemo_factory* in_factory,
             engine::callback<const std::string&> in_on_ani_complete);

    /// The bare look, then his costume; any loadout is ignored.
    bool reset_equip(const unit_inventory_data*) override;
    /// The dress, then the head that goes with it.
    bool set_equip(const logic::dress::dress_data* in_dress) override;
};

} // namespace packbound::obj
