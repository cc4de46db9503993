#pragma once

namespace packbound {

/// The unit on which the character screen opens.
struct character_manage_arg {
    bool is_hero = true;
    int pet_index = -1;
};

} // namespace packbound
