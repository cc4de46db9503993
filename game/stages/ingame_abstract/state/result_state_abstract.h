#pragma once

#include <optional>
#include <vector>

#include "game/logic/util/position.h"
#include "game/stages/ingame_abstract/state/battle_steps.h"

namespace packbound::stages {

/// What the result states of the campaign and the bridge share: where the team lines up behind the result popup.
class state_result_abstract : public battle_state {
public:
    /// A pet's place in the result line below the hero; none without the hero's place.
    static std::optional<position> get_pet_base_pos(std::optional<position> in_hero_pos, int in_slot);
    /// Makes the fallen pets again for the result; false without a pet list.
    static bool revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets);
    /// Calms every pet and walks the revived ones up from below the screen; false without hero or pet list.
    static bool refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                                    const std::vector<int>& in_revived_indexes);
};

} // namespace packbound::stages
