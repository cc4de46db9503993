#pragma once

namespace packbound {

/// A buff doll item, and whether its name leaves out the duration.
struct reward_detail_item_buff_doll_arg {
    int index = -1;
    bool is_hide_time_in_name = false;
};

} // namespace packbound
