#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_enum.h"

namespace packbound::logic::stage_data::data {

/// The stages of one difficulty, in rising order.
class stage_table : public table_reader<stage_data> {
public:
    const stage_data* get_data_using_level(int in_stage) const;
    /// The first stage that carries a reward or, when asked, the first that can still give it.
    const stage_data* get_min_stage_level_data_include_reward(int in_reward_type, int in_reward_index,
                                                              bool in_is_except_already_have_stage) const;
    /// -1 while the table is empty.
    int final_stage() const { return data().empty() ? -1 : data().back().stage(); }

protected:
    explicit stage_table(int in_level);

private:
    int level_;
};

template <int Level> class local_data : public stage_table, public engine::singleton<local_data<Level>> {
public:
    local_data() : stage_table(Level) {}
};

using local_data_normal = local_data<stage_data_enum::LEVEL_NORMAL>;
using local_data_hard = local_data<stage_data_enum::LEVEL_HARD>;
using local_data_very_hard = local_data<stage_data_enum::LEVEL_VERY_HARD>;
using local_data_blood = local_data<stage_data_enum::LEVEL_BLOOD>;

} // namespace packbound::logic::stage_data::data
