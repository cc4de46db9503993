#pragma once

#include "engine/runtime/json.h"

namespace packbound::obj {

/// One stat of an item or a rebirth piece: a flat amount, or a share for the percent stats.
struct stat_data {
    int index = 0;
    double value = 0;

    engine::json save() const;
    /// False for null. A missing number reads as 0.
    bool load(const engine::json& in_data);
    /// Repairs a percent stat of 100 % or more; true when it did.
    bool check_exception();

    bool operator==(const stat_data&) const = default;
};

} // namespace packbound::obj
