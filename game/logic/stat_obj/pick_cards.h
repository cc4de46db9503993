#pragma once

#include "game/logic/util/counted_holdings.h"

namespace packbound::logic::stat_obj {

/// Tickets for free picks, counted by card type and saved on every change.
class pick_cards : protected util::counted_holdings {
public:
    virtual ~pick_cards() = default;

    /// Null for a type never taken.
    using counted_holdings::get_info;
    /// 0 for a type never taken.
    using counted_holdings::get_count;

    /// A negative count takes cards away, down to none.
    bool take_card(int in_index, int in_count);
    /// False, and nothing spent, when fewer are held or the count is negative.
    bool use_card(int in_index, int in_count);
    /// Empties the list and saves; true.
    bool reset();

    engine::json save_info() const { return save(); }
    /// One entry for each saved one, two of a type included, so that a save is written back as it was read.
    bool load_info(const engine::json& in_data) { return load(in_data, true); }
    using counted_holdings::item_vec;
    /// Replaces the cards by the pairs of type and count that follow a server list's first field, and saves.
    /// Nothing sends such a list.
    void load_info_from_server(const network::reply& in_reply);

private:
    virtual void save_record() = 0;
    /// Tells the server's hooks of cards taken or spent.
    virtual void report_count(int in_type, int in_count, bool in_is_use) = 0;
};

} // namespace packbound::logic::stat_obj
