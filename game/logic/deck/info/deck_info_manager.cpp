/*
 * Keeps the decks a player owns, the cards placed in each, and the set of completed decks, and
 * converts both collections to JSON and back. A deck enters through add_item, gathers cards that
 * are paid for from the card manager's copies, and leaves through complete, which moves its index
 * into the completed set, or through remove_item, which leaves it free to be added again. The
 * collections are saved separately, so restoring takes two calls in a fixed order: load_info, then
 * load_complete_info, which settles the decks that the first call had to hold back.
 */
#include "game/logic/deck/info/deck_info_manager.h"

#include <algorithm>
#include <utility>

#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/data/save_data.h"
#include "game/logic/deck/deck_connect_manager.h"
#include "game/logic/util/saved_key.h"

namespace packbound::logic::deck::info {

using card::info::card_info_manager;

namespace {
const data::deck_data* find_row(int in_index) { return data::local_data::getInstance().get_data_using_index(in_index); }

/// Whether the card belongs into the deck and is not placed yet.
bool is_waiting_for(const deck_info& in_deck, int in_card_index) {
    // Loading does not check the deck table, so an owned deck can lack a row; such a deck waits
    // for no card.
    const data::deck_data* row = find_row(in_deck.deck_index());
    return row && row->is_include_card(in_card_index) && !in_deck.is_equipped_card(in_card_index);
}
} // namespace

bool deck_info::is_equipped_card(int in_card_index) const {
    return std::find(card_index_vec_.begin(), card_index_vec_.end(), in_card_index) != card_index_vec_.end();
}

int deck_info::equip_card_index(int in_position) const {
    return in_position >= 0 && in_position < equip_card_length() ? card_index_vec_[in_position] : -1;
}

bool deck_info::equip_card(int in_card_index) {
    if (in_card_index < 0 || is_equipped_card(in_card_index)) return false;
    const data::deck_data* row = find_row(deck_index_);
    if (!row || !row->is_include_card(in_card_index)) return false;
    // Spending the copy is the last test, so a card that the deck refuses costs the player
    // nothing. The card is recorded only after sub_count has answered true.
    if (!card_info_manager::getInstance().sub_count(in_card_index)) return false;
    card_index_vec_.push_back(in_card_index);
    return true;
}

engine::json deck_info::save() const {
    auto cards = engine::json::object();
    // The size before each insertion serves as the key: cards 40 and 12, placed in that order, are
    // stored under 0 and 1.
    for (const int card_index : card_index_vec_) cards.set(cards.size(), card_index);
    return engine::json::object({{"i", deck_index_}, {"r", did_receive_reward}, {"e", cards}});
}

void deck_info::reset() {
    did_receive_reward = false;
    card_index_vec_.clear();
}

bool deck_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    deck_index_ = in_data["i"].as_int(deck_index_);
    did_receive_reward = in_data["r"].as_bool();
    // Bypasses equip_card, because these copies were already spent when the cards were placed. The
    // cards are appended to the present list, so the callers load into a newly added deck.
    for (const engine::json* placed : in_data["e"].values())
        if (const int card_index = placed->as_int(-1); !is_equipped_card(card_index))
            card_index_vec_.push_back(card_index);
    return true;
}

deck_info* deck_info_manager::add_item(int in_index, bool in_need_save) {
    // try_emplace leaves an existing entry and its cards untouched, so adding an owned deck again
    // changes and saves nothing.
    if (is_complete(in_index) || !owned_.try_emplace(in_index, deck_info{in_index}).second) return nullptr;
    if (in_need_save) data::save_data::getInstance().save();
    return get_item(in_index);
}

deck_info* deck_info_manager::get_item(int in_index) {
    const auto found = owned_.find(in_index);
    // Map nodes do not move when other decks come or go, which keeps this pointer valid. load_info
    // and reset clear the map and end it.
    return found == owned_.end() ? nullptr : &found->second;
}

bool deck_info_manager::did_receive_reward(int in_index) const {
    // A completed deck has left owned_, so this is false for it; is_complete answers for those.
    return owned_.contains(in_index) && owned_.at(in_index).did_receive_reward;
}

std::vector<deck_info*> deck_info_manager::get_equip_enable_info_vec(int in_card_index) {
    std::vector<deck_info*> waiting;
    for (auto& [index, owned] : owned_)
        if (is_waiting_for(owned, in_card_index)) waiting.push_back(&owned);
    return waiting;
}

bool deck_info_manager::remove_item(int in_index, bool in_need_save, bool in_need_send) {
    const auto found = owned_.find(in_index);
    if (found == owned_.end()) return false;
    found->second.reset();
    owned_.erase(found);
    if (in_need_save) data::save_data::getInstance().save();
    if (in_need_send) deck_connect_manager::getInstance().remove(in_index);
    return true;
}

bool deck_info_manager::complete(int in_index, bool in_need_save, bool in_need_send) {
    // The result is ignored on purpose: a deck that was not owned is still recorded as completed.
    // Removing first keeps an index from being in both collections at once.
    remove_item(in_index, in_need_save, in_need_send);
    completed_.insert(in_index);
    if (in_need_save) data::save_data_complete::getInstance().save();
    if (in_need_send) deck_connect_manager::getInstance().complete_add(in_index);
    return true;
}

void deck_info_manager::reset() {
    owned_.clear();
    completed_.clear();
    // Without this, a later load_complete_info could bring back decks from before the reset.
    held_back_.clear();
    data::save_data::getInstance().save();
    data::save_data_complete::getInstance().save();
}

engine::json deck_info_manager::save_info() const {
    auto saved = engine::json::object();
    for (const auto& [index, owned] : owned_) saved.set(index, owned.save());
    return saved;
}

engine::json deck_info_manager::save_complete_info() const {
    auto saved = engine::json::object();
    // The value is only a filler; loading reads nothing but the keys.
    for (const int index : completed_) saved.set(index, 1);
    return saved;
}

bool deck_info_manager::load_info(const engine::json& in_data) {
    if (!in_data.is_object()) return false;
    owned_.clear();
    held_back_.clear();
    for (const auto& [key, record] : in_data.members()) {
        if (record.is_null()) continue;
        const int index = util::index_of_key(key);
        // Passing false avoids a save while owned_ is only partly filled. With 5 in completed_ and
        // a copy that owns 3 and 5, deck 3 is added and the record of 5 is held back.
        if (deck_info* const deck = add_item(index, false))
            deck->load(record);
        else if (is_complete(index))
            held_back_.insert_or_assign(index, record);
    }
    return true;
}

// Continuing that case, a completed set of {2} makes deck 5 owned again with its cards, while {2,
// 5} drops its record. held_back_ is emptied either way, so a repeated call restores nothing.
bool deck_info_manager::load_complete_info(const engine::json& in_data) {
    if (!in_data.is_object()) return false;
    completed_.clear();
    for (const auto& member : in_data.members())
        if (const int index = util::index_of_key(member.key); index >= 0) completed_.insert(index);
    // A newer copy loads over the local one: a deck it still owns, skipped only because the replaced state had
    // completed it, is owned again unless this copy completed it too. Otherwise it would be lost with its cards.
    for (const auto& [index, record] : std::exchange(held_back_, {}))
        if (deck_info* const deck = add_item(index, false)) deck->load(record);
    return true;
}

} // namespace packbound::logic::deck::info
