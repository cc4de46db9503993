#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::deck::info {

/// One owned deck and the cards placed into it.
class deck_info {
public:
    /// No reward received, no cards.
    explicit deck_info(int in_deck_index) : deck_index_(in_deck_index) {}

    engine::json save() const;
    /// Takes a saved record as it stands, each card once; false for none.
    bool load(const engine::json& in_data);
    /// Clears the reward flag and the placed cards.
    void reset();
    bool is_equipped_card(int in_card_index) const;
    /// Spends one of the player's copies. The caller saves the deck.
    bool equip_card(int in_card_index);
    /// The card that was placed as number `in_position`, or -1.
    int equip_card_index(int in_position) const;

    int deck_index() const { return deck_index_; }

private:
    int deck_index_;

public:
    /// Set by the deck manager just before the deck is completed or given up.
    bool did_receive_reward = false;

    int equip_card_length() const { return static_cast<int>(card_index_vec_.size()); }

private:
    /// In the order of placing.
    std::vector<int> card_index_vec_;
};

/// The decks that the player owns, and those whose reward has been paid. A completed deck is never owned again.
class deck_info_manager : public engine::singleton<deck_info_manager> {
public:
    /// Null for a deck that is owned or completed. The caller checks the table.
    deck_info* add_item(int in_index, bool in_need_save = true);
    /// The pointer holds until the deck is removed or completed.
    deck_info* get_item(int in_index);
    bool did_receive_reward(int in_index) const;
    /// Whether the deck's reward has been paid.
    bool is_complete(int in_index) const { return completed_.contains(in_index); }
    /// The owned decks that wait for this card.
    std::vector<deck_info*> get_equip_enable_info_vec(int in_card_index);

    /// Gives the deck up without completing it, so that it can be owned again.
    bool remove_item(int in_index, bool in_need_save, bool in_need_send);
    /// Always true, also for a deck that was not owned.
    bool complete(int in_index, bool in_need_save, bool in_need_send);

    // Each load is false for null and then changes nothing. The owned decks load first.
    engine::json save_info() const;
    bool load_info(const engine::json& in_data);
    engine::json save_complete_info() const;
    bool load_complete_info(const engine::json& in_data);

    void reset();
    /// The login's repair step: nothing to repair; true.
    bool check_exception() const { return true; }

    const std::map<int, deck_info>& dic() const { return owned_; }
    const std::set<int>& complete_index_dic() const { return completed_; }

private:
    std::map<int, deck_info> owned_;
    std::set<int> completed_;
    /// Saved decks that the last owned-deck load skipped as completed, until the completed set of the same copy says
    /// whether they are.
    std::map<int, engine::json> held_back_;
};

} // namespace packbound::logic::deck::info
