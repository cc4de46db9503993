#pragma once

#include "game/obj/unit/model/unit_model_hero_type.h"

namespace packbound::obj {

/// The hero's figure, dressed in the current full set and its weapon, shield and armour.
class unit_model_hero : public unit_model_hero_type {
public:
    /// A duel figure wears the duel loadout's pieces.
    explicit unit_model_hero(bool in_is_pvp_mode) : is_pvp_mode_(in_is_pvp_mode) {}

    bool reset_equip() override;

private:
    bool is_pvp_mode_;
};

} // namespace packbound::obj
