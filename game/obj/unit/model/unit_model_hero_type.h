#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::logic::equipment::info {
class equipment_info;
}

namespace packbound::obj {

/// A figure of the hero's build, whose bones wear the pictures of dresses. It calls `reset_equip` once it has loaded.
class unit_model_hero_type : public unit_model {
public:
    bool ani_equip() override;
    bool set_equip(const logic::dress::dress_data& in_dress) override;
    /// Back to the bare look.
    bool reset_texture() override;

protected:
    void on_skeleton_placed() override;
    /// An empty texture name hides the bone.
    bool set_bone_texture(int in_bone_type, std::string_view in_texture_name);
    // Each puts on a dress, and skips what is missing.
    bool wear_dress(int in_dress_index);
    bool wear(const logic::equipment::info::equipment_info* in_piece);
};

} // namespace packbound::obj
