#pragma once

namespace packbound::obj {

/// A row of a unit table at a level, such as one enemy of a stage.
struct unit_index_lv_data {
    int index = -1;
    int lv = 1;

    bool operator==(const unit_index_lv_data&) const = default;
};

} // namespace packbound::obj
