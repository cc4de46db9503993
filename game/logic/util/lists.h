#pragma once

#include <vector>

#include "engine/runtime/json.h"

namespace packbound::lists {

/// The element at a position, or null.
template <class List> const typename List::value_type* at(const List& in_list, int in_position) {
    return in_position >= 0 && in_position < std::ssize(in_list) ? &in_list[in_position] : nullptr;
}

/// A list that may be missing, read as empty.
template <class Item> const std::vector<Item>& or_empty(const std::vector<Item>* in_list) {
    static const std::vector<Item> none;
    return in_list ? *in_list : none;
}

/// The first record whose `index` is the given one, or null.
template <class Record> const Record* find_index(const std::vector<Record>& in_list, int in_index) {
    for (const Record& record : in_list) {
        if constexpr (requires { record.index(); }) {
            if (record.index() == in_index) return &record;
        } else if (record.index == in_index) {
            return &record;
        }
    }
    return nullptr;
}

/// The saved form of a list of records, or of pointers to them: an object keyed by position.
template <class List> engine::json save(const List& in_list) {
    engine::json saved = engine::json::object();
    int position = 0;
    for (const auto& record : in_list) {
        if constexpr (requires { record->save(); }) {
            saved.set(position++, record->save());
        } else {
            saved.set(position++, record.save());
        }
    }
    return saved;
}

/// The entries of a saved list that can be records, in order.
inline std::vector<const engine::json*> entries(const engine::json& in_saved) {
    std::vector<const engine::json*> found = in_saved.values();
    std::erase_if(found, [](const engine::json* in_entry) { return !in_entry->is_object(); });
    return found;
}

template <class Record> std::vector<Record> load(const engine::json& in_saved) {
    std::vector<Record> records;
    for (const engine::json* entry : entries(in_saved)) records.emplace_back().load(*entry);
    return records;
}

/// For records made with their values: each starts as a copy of `in_blank` and then reads its entry.
template <class Record> std::vector<Record> load(const engine::json& in_saved, const Record& in_blank) {
    std::vector<Record> records;
    for (const engine::json* entry : entries(in_saved)) records.emplace_back(in_blank).load(*entry);
    return records;
}

} // namespace packbound::lists
