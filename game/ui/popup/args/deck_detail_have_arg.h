#pragma once

namespace packbound {

/// The owned deck to show, and whether the copies at hand go into it by themselves.
struct deck_detail_have_arg {
    int deck_index = -1;
    bool is_auto_equip = false;
};

} // namespace packbound
