#pragma once

#include <array>
#include <string_view>

#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/model/body_hero_type.h"
#include "game/obj/unit/model/unit_model.h"

// What the enemies of the hero's build are drawn with.
namespace packbound::obj {

using logic::equipment::base_data::equipment_base_data;
/// The designs of a figure's weapon, shield and armour, in that order; null for none.
using designs = std::array<const equipment_base_data*, 3>;
/// Rows of the equipment table, in the order in which they are put on.
using costume = std::array<int, 3>;
/// The head that goes with a dress; empty leaves the head as the dress has it.
using head_rule = std::string_view (*)(int in_dress_index);

/// A body of the hero's build on an enemy: the bare look, then its pieces; a missing one is skipped.
class body_dressed : public body_hero_type {
public:
    using body_hero_type::body_hero_type;

    /// Puts on the loadout's weapon, shield and armour; false without a loadout.
    bool reset_equip(const unit_inventory_data* in_loadout) override;

protected:
    bool wear(const designs& in_designs);
};

/// A body that also puts on the head its armour calls for.
class body_headed : public body_dressed {
public:
    body_headed(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                engine::callback<const std::string&> in_on_ani_complete, head_rule in_head);

    bool set_equip(const logic::dress::dress_data* in_dress) override;

private:
    head_rule head_;
};

/// A body in one costume for life; the loadout is ignored.
class body_costumed : public body_headed {
public:
    body_costumed(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                  engine::callback<const std::string&> in_on_ani_complete, const costume& in_costume,
                  head_rule in_head);

    bool reset_equip(const unit_inventory_data*) override;

private:
    const costume& costume_;
};

/// A figure that makes its own body of the hero's build.
template <class Body> class unit_model_of : public unit_model {
public:
    bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                   std::string_view in_texture_name = {}) override {
        if (!can_init_body(*this, in_unit)) return false;
        return attach_body(
            *this,
            engine::make<Body>(get_armature_set(*this), &kinemo_factory::getInstance(), ani_complete_callback(*this)),
            in_bone_name, in_texture_name);
    }
};

} // namespace packbound::obj
