#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include <vector>

namespace packbound::logic::stage_reward {

// What the map tells of the campaign's drops. A set of equipment counts as its pieces.

/// What a stage can still give, by type and index.
std::vector<obj::reward_data> remaining_rewards(int in_level, int in_stage);

/// What a floor's drop carries as its attached record: whether any stage of the floor has given it already.
class taken_flag : public engine::object {
public:
    explicit taken_flag(bool in_is_taken) : is_taken(in_is_taken) {}
    const bool is_taken;
};

/// The flag a floor's drop carries; false for a reward without one.
bool is_taken(const obj::reward_data& in_drop);

/// Everything that drops on the floor that begins at this stage, each once, by type, each a copy that carries its
/// `taken_flag`.
std::vector<obj::reward_data> floor_drops(int in_level, int in_first_stage);

} // namespace packbound::logic::stage_reward
