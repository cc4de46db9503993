#pragma once

#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::util {

/// How many the player holds of one type of thing.
struct holding {
    int type = -1;
    int count = 0;

    bool operator==(const holding&) const = default;
};

/// Counts by type, in the order in which the types first arrived. A count never falls below 0 and never overflows;
/// a type that ran out keeps its entry.
class counted_holdings {
public:
    const std::vector<holding>& item_vec() const { return items_; }
    /// Null for a type that was never held.
    const holding* get_info(int in_type) const;
    int get_count(int in_type) const;

    void set(int in_type, int in_count);
    /// False for a count below 1.
    bool add(int in_type, int in_count);
    /// False, and nothing spent, for a count below 1 or above what is held.
    bool use(int in_type, int in_count);
    void clear() { items_.clear(); }

    /// {"0": {"t": type, "c": count}, "1": ...}
    engine::json save() const;
    /// Replaces every holding; false, and nothing changed, for anything but an object or an array. A record
    /// without a type and a type met again are passed over, unless every record is to be kept as it stands: then
    /// `get_info` finds the first of a type.
    bool load(const engine::json& in_data, bool in_keeps_every_record = false);

private:
    std::vector<holding> items_;
};

} // namespace packbound::logic::util
