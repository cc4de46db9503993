#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/stage_reward/stage_reward_data.h"

namespace packbound::logic::stage_reward {

/// The rewards of the campaign's stages.
class local_data : public table_reader<stage_reward_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("stage_reward", answer::at_once, null_row::skip, lookup::linear) {}

    /// The first row of that index; none for a negative index, which names no row.
    const stage_reward_data* get_data_using_index(int in_index) const {
        return in_index < 0 ? nullptr : table_reader::get_data_using_index(in_index);
    }
};

} // namespace packbound::logic::stage_reward
