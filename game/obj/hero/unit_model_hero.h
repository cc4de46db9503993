#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// The hero's figure, whose body dresses it in the current full set and its weapon, shield and armour.
class unit_model_hero : public unit_model {
public:
    /// A duel figure wears the duel loadout's pieces.
    explicit unit_model_hero(bool in_is_pvp_mode) : is_pvp_mode_(in_is_pvp_mode) {}

    /// The hero's body, whatever the fighter.
    bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                   std::string_view in_texture_name = {}) override;
    /// Forgets the duel flag too.
    bool clear(bool in_remove_from_cache) override;

private:
    bool is_pvp_mode_;
};

} // namespace packbound::obj
