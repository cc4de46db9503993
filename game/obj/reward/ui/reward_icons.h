#pragma once

#include <string>

namespace packbound::obj {

/// The address of a pet's, a skill's, a piece's or an item's picture; empty for other kinds and for a missing row.
std::string get_reward_pic_path(int in_type, int in_index, bool in_is_small_pic = false);

} // namespace packbound::obj
