#pragma once

#include <algorithm>
#include <vector>

#include "engine/runtime/numbers.h"
#include "game/logic/util/counted_holdings.h"

namespace packbound::logic::stat_obj {

/// Tickets for free picks, counted by card type and saved on every change. `Record` names the save object that keeps
/// them and the server's hooks of cards taken and spent: `save()`, `card_add(type, count)`, `card_sub(type, count)`.
template <class Record> class pick_cards {
public:
    /// Null for a type never taken.
    const util::holding* get_info(int in_type) const { return util::find_holding(item_vec_, in_type); }
    /// 0 for a type never taken.
    int get_count(int in_index) const {
        const util::holding* held = get_info(in_index);
        return held ? held->count : 0;
    }

    /// A negative count takes cards away, down to none.
    bool take_card(int in_index, int in_count) {
        if (!get_info(in_index)) item_vec_.push_back({in_index, 0});
        Record::card_add(in_index, in_count);
        return set_count(in_index, engine::to_int(static_cast<double>(get_count(in_index)) + in_count));
    }
    /// False, and nothing spent, when fewer are held or the count is negative.
    bool use_card(int in_index, int in_count) {
        // A negative count would give cards instead of spending them.
        if (in_count < 0 || get_count(in_index) < in_count) return false;
        Record::card_sub(in_index, in_count);
        return set_count(in_index, get_count(in_index) - in_count);
    }
    /// Empties the list and saves; true.
    bool reset() {
        item_vec_.clear();
        Record::save();
        return true;
    }

    engine::json save_info() const { return util::save_holdings(item_vec_); }
    /// One entry for each saved one, two of a type included, so that a save is written back as it was read.
    bool load_info(const engine::json& in_data) {
        if (!in_data.is_object() && !in_data.is_array()) return false;
        item_vec_.clear();
        for (const engine::json* record : in_data.values()) {
            util::holding item;
            if (item.load(*record)) item_vec_.push_back({item.type, std::max(0, item.count)});
        }
        return true;
    }
    const std::vector<util::holding>& item_vec() const { return item_vec_; }
    /// Replaces the cards by the pairs of type and count that follow a server list's first field, and saves.
    /// Nothing sends such a list.
    void load_info_from_server(const network::reply& in_reply) {
        util::load_holdings_from_server(item_vec_, in_reply);
        Record::save();
    }

private:
    /// False for a type never taken; a count below 0 is kept at 0.
    bool set_count(int in_index, int in_count) {
        auto held = std::ranges::find(item_vec_, in_index, &util::holding::type);
        if (held == item_vec_.end()) return false;
        held->count = std::max(0, in_count);
        Record::save();
        return true;
    }

    std::vector<util::holding> item_vec_;
};

} // namespace packbound::logic::stat_obj
