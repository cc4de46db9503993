/*
 * Stores counts as a plain list of type and count, searched from the front, so the first entry of
 * a type is the one that is read and changed. Adding and spending both end in set, which keeps
 * counts from falling below 0. Saves and server lists use the same records but differ in how they
 * treat repeated types.
 */
#include "game/logic/util/counted_holdings.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/network/reply.h"

namespace packbound::logic::util {

// The pointer leads into the list and may dangle once an entry is added or the list is cleared.
const holding* find_holding(const std::vector<holding>& in_list, int in_type) {
    for (const holding& item : in_list)
        if (item.type == in_type) return &item;
    return nullptr;
}

engine::json save_holdings(const std::vector<holding>& in_list) {
    // Starts as an object, so an empty list is not saved as null, which load would refuse.
    auto saved = engine::json::object();
    for (const holding& item : in_list) saved.set(saved.size(), item.save());
    return saved;
}

void load_holdings_from_server(std::vector<holding>& out_list, const network::reply& in_reply) {
    out_list.clear();
    // Stops when a type has no count after it: with six fields, pairs are read at 1 and 3 and
    // field 5 is dropped.
    for (std::size_t field = 1; field + 1 < in_reply.size(); field += 2)
        out_list.push_back({in_reply.integer(field), std::max(0, in_reply.integer(field + 1))});
}

const holding* counted_holdings::get_info(int in_type) const { return find_holding(item_vec_, in_type); }

int counted_holdings::get_count(int in_type) const {
    const holding* item = get_info(in_type);
    return item ? item->count : 0;
}

void counted_holdings::set(int in_type, int in_count) {
    const holding* known = get_info(in_type);
    // The offset of the found entry gives write access to the same element; an unknown type gets a
    // new one at the end.
    holding& item = known ? item_vec_[known - item_vec_.data()] : item_vec_.emplace_back();
    item = {in_type, std::max(0, in_count)};
}

void counted_holdings::append(int in_type, int in_count) { item_vec_.push_back({in_type, std::max(0, in_count)}); }

bool counted_holdings::add(int in_type, int in_count) {
    if (in_count < 1) return false;
    set(in_type, engine::to_int(static_cast<double>(get_count(in_type)) + in_count));
    return true;
}

bool counted_holdings::use(int in_type, int in_count) {
    const int held = get_count(in_type);
    if (in_count < 1 || in_count > held) return false;
    set(in_type, held - in_count);
    return true;
}

engine::json counted_holdings::save() const { return save_holdings(item_vec_); }

bool counted_holdings::load(const engine::json& in_data, bool in_keeps_every_record) {
    if (!in_data.is_object() && !in_data.is_array()) return false;
    item_vec_.clear();
    for (const engine::json* record : in_data.values()) {
        holding item;
        if (!item.load(*record)) continue;
        // Of two records for type 3 with counts 5 and 2, the default keeps only the 5, while
        // keeping every record stores both.
        if (in_keeps_every_record)
            append(item.type, item.count);
        else if (item.type >= 0 && !get_info(item.type))
            set(item.type, item.count);
    }
    return true;
}

void counted_holdings::load_from_server(const network::reply& in_reply) {
    load_holdings_from_server(item_vec_, in_reply);
}

} // namespace packbound::logic::util
