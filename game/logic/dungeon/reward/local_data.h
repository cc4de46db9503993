#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/dungeon/reward/dungeon_reward_data.h"

namespace packbound {

/// The reader makes each row with every field -1 and then loads it.
template <> struct blank_row<logic::dungeon::reward::dungeon_reward_data> {
    static logic::dungeon::reward::dungeon_reward_data make() { return {static_cast<unsigned>(-1), -1, -1, -1}; }
};

} // namespace packbound

namespace packbound::logic::dungeon::reward {

/// The rewards that the dungeons point to.
class local_data : public table_reader<dungeon_reward_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("dungeon_reward", answer::at_once, null_row::fail, lookup::linear) {}
};

} // namespace packbound::logic::dungeon::reward
