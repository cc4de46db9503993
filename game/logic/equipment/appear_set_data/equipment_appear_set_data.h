#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/obj/reward/logic/reward_data.h"

namespace packbound::logic::equipment::appear_set_data {

/// One row of the appear-set table: pieces of which at most one drops, each with a chance of its own.
class equipment_appear_set_data {
public:
    /// Always true.
    bool load(const engine::json& in_row);
    /// The drop at a position of the list, or null.
    const obj::reward_data* get_data_using_index(int in_position) const;
    /// Tries the drops in a random order and answers the position of the first whose chance is met, or -1.
    int random_index() const;
    /// The drops, numbered without gaps in the order of their columns.
    const std::vector<obj::reward_data>& reward_vec() const { return reward_vec_; }
    unsigned index() const { return index_; }

private:
    unsigned index_ = logic::equipment::equipment_kind::NONE;
    std::vector<obj::reward_data> reward_vec_;
};

} // namespace packbound::logic::equipment::appear_set_data
