#pragma once

namespace packbound {

/// A monster that fights as a copy of a pet, and its level.
struct monster_pet_detail_arg {
    int monster_index = -1;
    int lv = 1;
};

} // namespace packbound
