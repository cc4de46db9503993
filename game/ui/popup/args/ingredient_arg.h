#pragma once

namespace packbound {

/// The ingredient to explain, and whether the count held is shown.
struct ingredient_arg {
    int type = 0;
    bool is_show_count = false;
};

} // namespace packbound
