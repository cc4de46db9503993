#pragma once

#include <vector>

#include "engine/runtime/json.h"

namespace packbound::logic::network {
class reply;
}

namespace packbound::logic::util {

/// How many the player holds of one type of thing.
struct holding {
    int type = -1;
    int count = 0;

    /// {"t": type, "c": count}
    engine::json save() const { return engine::json::object({{"t", type}, {"c", count}}); }
    /// False for a missing record; a missing value reads -1 for the type and 0 for the count.
    bool load(const engine::json& in_data) {
        if (in_data.is_null()) return false;
        type = in_data["t"].as_int(-1);
        count = in_data["c"].as_int();
        return true;
    }
    bool load_from_server(int in_type, int in_count) {
        type = in_type;
        count = in_count;
        return true;
    }
};

/// The first holding of a type in a list, or null.
const holding* find_holding(const std::vector<holding>& in_list, int in_type);
/// {"0": {"t": type, "c": count}, "1": ...}
engine::json save_holdings(const std::vector<holding>& in_list);
/// Replaces the list by the pairs of type and count that follow a server list's first field, one holding for each
/// pair, as the server lists them.
void load_holdings_from_server(std::vector<holding>& out_list, const network::reply& in_reply);

/// Counts by type, in the order in which the types first arrived. A count never falls below 0 and never overflows;
/// a type that ran out keeps its entry.
class counted_holdings {
public:
    const std::vector<holding>& item_vec() const { return item_vec_; }
    /// Null for a type that was never held.
    const holding* get_info(int in_type) const;
    int get_count(int in_type) const;

    void set(int in_type, int in_count);
    /// A new entry even for a type already held; `get_info` then finds the first of the type.
    void append(int in_type, int in_count);
    /// False for a count below 1.
    bool add(int in_type, int in_count);
    /// False, and nothing spent, for a count below 1 or above what is held.
    bool use(int in_type, int in_count);
    void clear() { item_vec_.clear(); }

    /// {"0": {"t": type, "c": count}, "1": ...}
    engine::json save() const;
    /// Replaces every holding; false, and nothing changed, for anything but an object or an array. A record
    /// without a type and a type met again are passed over, unless every record is to be kept as it stands: then
    /// `get_info` finds the first of a type.
    bool load(const engine::json& in_data, bool in_keeps_every_record = false);
    /// Replaces every holding by the pairs of type and count that follow a server list's first field, one holding
    /// for each pair, as the server lists them.
    void load_from_server(const network::reply& in_reply);

protected:
    std::vector<holding> item_vec_;
};

} // namespace packbound::logic::util
