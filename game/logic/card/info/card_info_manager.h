#pragma once

#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::card::info {

/// The player's copies of one card. A new one holds its first copy.
class card_info {
public:
    explicit card_info(int in_index) : index_(in_index) {}

    engine::json save() const;
    /// False for null; a missing value reads 0, and no count falls below 0.
    bool load(const engine::json& in_data);
    /// One more copy; true.
    bool add_count();
    /// One copy fewer; false when none is left.
    bool sub_count();

    /// -1 while unset.
    int index() const { return index_; }
    /// Copies that lie in no deck; 0 while unset.
    int count() const { return index_ < 0 ? 0 : count_; }
    /// Copies ever gained; 0 while unset.
    int total_count() const { return index_ < 0 ? 0 : total_count_; }

private:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_COUNT = "c";
    static constexpr const char* KEY_TOTAL_COUNT = "t_c";

    int index_ = -1;
    int count_ = 1;
    int total_count_ = 1;
};

/// The player's cards, and the paid three-card picks whose card is still to be chosen. A card that was ever gained
/// keeps its entry.
class card_info_manager : public engine::singleton<card_info_manager> {
public:
    /// Adds a copy; null for an unknown card. With `in_need_auto_equip` it goes into a boss deck that waits for it.
    /// The pointer holds until the list next changes. The price is what was paid for it, pay type -1 for a gift.
    const card_info* add_item(int in_index, int in_pay_type, double in_cost, bool in_need_save,
                              bool in_need_auto_equip);
    const card_info* get_item(int in_index) const;
    int get_count(int in_index) const;
    int get_total_count(int in_index) const;
    /// Spends a copy and saves; false when there is none.
    bool sub_count(int in_index);

    engine::json save_info() const;
    /// Drops the cards that the table lacks.
    bool load_info(const engine::json& in_data);
    /// Empties the list and saves; true.
    bool reset();
    const std::vector<card_info>& item_vec() const { return items_; }

    /// The offers of paid picks that wait for the player's choice, oldest first.
    const std::vector<std::vector<int>>& pending_picks() const { return pending_picks_; }
    /// Keeps a paid pick's offer, saved in the same turn as its price.
    void add_pending_pick(std::vector<int> in_offer);
    /// Grants the card from the oldest waiting offer that holds it, and forgets that offer; false when none holds it.
    bool take_pending_pick(int in_index);

private:
    std::vector<card_info> items_;
    std::vector<std::vector<int>> pending_picks_;
};

} // namespace packbound::logic::card::info
