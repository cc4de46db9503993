#pragma once

#include <string_view>

#include "game/obj/unit/model/body_unit.h"

namespace packbound::logic::equipment::base_data {
class equipment_base_data;
}

namespace packbound::obj {

/// A body of the hero's build, whose bones wear the pictures of dresses.
class body_hero_type : public body_unit {
public:
    using body_unit::body_unit;

    bool set_equip(const logic::dress::dress_data* in_dress) override;
    /// Back to the bare look; always true.
    bool reset_texture() override;

protected:
    /// An empty texture name hides the bone. False when the bone is missing, the picture is missing (the bone is then
    /// hidden) or the bone shows it already.
    bool set_equip_internal2(int in_bone_type, std::string_view in_texture_name);
    /// Puts on the dress that a piece's design names; false when either is missing.
    bool refresh_equipment_internal(const logic::equipment::base_data::equipment_base_data* in_base_data);
};

} // namespace packbound::obj
