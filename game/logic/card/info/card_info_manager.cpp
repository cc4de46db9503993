/*
 * Keeps the player's owned cards and the offers of paid picks that wait for a choice, and turns
 * both into one JSON object and back. Gains go through add_item, which raises an existing entry or
 * appends one and then, as its flags ask, saves, reports and equips; take_pending_pick ends there
 * too. Spending goes through sub_count, which leaves the entry in the list even at zero.
 */
#include "game/logic/card/info/card_info_manager.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/card/card_connect_manager.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/data/save_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/saved_key.h"

namespace packbound::logic::card::info {

using deck::deck_manager;

namespace {

bool is_card(int in_index) { return data::local_data::getInstance().get_data_using_index(in_index) != nullptr; }

// The sum is made in double, so a count at the top of the int range does not overflow before
// engine::to_int turns it back.
int one_more(int in_count) { return engine::to_int(in_count + 1.0); }

constexpr const char* PENDING_PICKS_KEY = "pick";

/// The owned entry of a card, to change it.
card_info* find(std::vector<card_info>& in_items, int in_index) {
    // The result points into the vector, so it must not be used once an entry is appended or the
    // list is cleared.
    const auto known = std::find_if(in_items.begin(), in_items.end(),
                                    [in_index](const card_info& in_item) { return in_item.index() == in_index; });
    return known == in_items.end() ? nullptr : &*known;
}

/// Places a new boss card into the first owned boss deck of this difficulty that waits for it.
bool auto_equip_boss_card(int in_card_index) {
    const int level = stage_data::stage_data_manager::getInstance().current_level();
    for (const deck::info::deck_info* waiting :
         deck::info::deck_info_manager::getInstance().get_equip_enable_info_vec(in_card_index)) {
        const deck::data::deck_data* row =
            deck::data::local_data::getInstance().get_data_using_index(waiting->deck_index());
        // An appear level of -1 fits every stage level, any other must equal the current one: a
        // row with 3 is skipped while the level is 2.
        if (!row || row->type() != deck::deck_enum::TYPE_BOSS ||
            (row->boss_appear_level() != -1 && row->boss_appear_level() != level))
            continue;
        // A negative slot is never passed to equip_card; the search goes on with the next deck.
        const int slot = row->get_card_slot_index(in_card_index);
        // A deck that refuses the card leaves it to the next one.
        if (slot >= 0 && deck_manager::getInstance().equip_card(row->index(), in_card_index, slot)) return true;
    }
    return false;
}

} // namespace

engine::json card_info::save() const {
    return engine::json::object({{KEY_INDEX, index_}, {KEY_COUNT, count_}, {KEY_TOTAL_COUNT, total_count_}});
}

bool card_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    index_ = in_data[KEY_INDEX].as_int();
    count_ = std::max(0, in_data[KEY_COUNT].as_int());
    total_count_ = std::max(0, in_data[KEY_TOTAL_COUNT].as_int());
    return true;
}

// Gaining raises both counts while sub_count lowers only the first, so the total keeps the
// lifetime number: a new card holds 1 and 1, one more copy makes 2 and 2, and spending one leaves
// 1 and 2.
bool card_info::add_count() {
    count_ = one_more(count_);
    total_count_ = one_more(total_count_);
    return true;
}

bool card_info::sub_count() {
    if (count_ < 1) return false;
    --count_;
    return true;
}

const card_info* card_info_manager::add_item(int in_index, int in_pay_type, double in_cost, bool in_need_save,
                                             bool in_need_auto_equip) {
    // Tested before anything changes, so an unknown index touches neither the list nor the save.
    if (!is_card(in_index)) return nullptr;
    if (card_info* const known = find(items_, in_index)) {
        known->add_count();
    } else {
        // A new entry already starts with one copy and a total of one; calling add_count here as
        // well would count the first copy twice.
        items_.emplace_back(in_index);
    }
    // Without this flag the copy exists in memory only, and the caller has to see to a later save.
    if (in_need_save) {
        data::save_data::getInstance().save();
        sync_saves();
        card_connect_manager::getInstance().add(in_index, in_pay_type, in_cost);
    }
    // The result is dropped: a card that no boss deck takes is still gained.
    if (in_need_auto_equip) auto_equip_boss_card(in_index);
    // Looked up afresh, because appending may have moved the entries and the equipping above runs
    // other managers' code.
    return get_item(in_index);
}

bool card_info_manager::sub_count(int in_index) {
    card_info* const known = find(items_, in_index);
    if (!known || !known->sub_count()) return false;
    data::save_data::getInstance().save();
    return true;
}

const card_info* card_info_manager::get_item(int in_index) const { return lists::find_index(items_, in_index); }

int card_info_manager::get_count(int in_index) const {
    const card_info* item = get_item(in_index);
    return item ? item->count() : 0;
}

// Tells a spent card from one never owned: with two copies gained and both spent, get_count
// answers 0 and this answers 2.
int card_info_manager::get_total_count(int in_index) const {
    const card_info* item = get_item(in_index);
    return item ? item->total_count() : 0;
}

void card_info_manager::add_pending_pick(std::vector<int> in_offer) {
    // Appending at the end keeps the oldest offer first, the order that the search in
    // take_pending_pick relies on.
    pending_picks_.push_back(std::move(in_offer));
    data::save_data::getInstance().save();
}

bool card_info_manager::take_pending_pick(int in_index) {
    // With the offers {4, 7, 9} and {7, 2, 5}, taking 7 uses up the first and leaves the second
    // waiting.
    const auto offer = std::find_if(pending_picks_.begin(), pending_picks_.end(), [=](const std::vector<int>& in_it) {
        return std::find(in_it.begin(), in_it.end(), in_index) != in_it.end();
    });
    if (offer == pending_picks_.end()) return false;
    // Erased before add_item saves, so one save holds both the granted card and the loss of its
    // offer. The other way round, the stored state would still list the offer beside the card.
    pending_picks_.erase(offer);
    return add_item(in_index, -1, 0, true, false) != nullptr;
}

engine::json card_info_manager::save_info() const {
    auto saved = engine::json::object();
    // Card 12 with one free copy out of three gained is stored under its index as i 12, c 1, t_c
    // 3.
    for (const card_info& item : items_) saved.set(item.index(), item.save());
    if (pending_picks_.empty()) return saved;
    engine::json picks = engine::json::array();
    for (const std::vector<int>& offer : pending_picks_) {
        engine::json cards = engine::json::array();
        for (const int index : offer) cards.push(index);
        picks.push(std::move(cards));
    }
    // Beside the cards, under a key that no card's number takes.
    saved.set(PENDING_PICKS_KEY, std::move(picks));
    return saved;
}

bool card_info_manager::load_info(const engine::json& in_data) {
    if (!in_data.is_object()) return false;
    // Cleared only after the type check, so data that is no object leaves the present cards and
    // offers as they are.
    items_.clear();
    pending_picks_.clear();
    for (const auto& [key, record] : in_data.members()) {
        const int index = util::index_of_key(key);
        // The waiting offers are saved as an array, so their entry is passed over here and read by
        // the loop below.
        if (!record.is_object() || !is_card(index)) continue;
        // Two keys that give the same index share one entry, and the later record overwrites the
        // earlier.
        card_info* const known = find(items_, index);
        card_info& loaded = known ? *known : items_.emplace_back(index);
        loaded.load(record);
    }
    for (const engine::json& saved_offer : in_data[PENDING_PICKS_KEY].elements()) {
        std::vector<int> offer;
        // Cards that the table lacks drop out of the offer: {4, 99, 7} becomes {4, 7} when 99 is
        // unknown. An offer with no card left could never be taken, so it is not kept.
        for (const engine::json& card : saved_offer.elements())
            if (is_card(card.as_int(-1))) offer.push_back(card.as_int());
        if (!offer.empty()) pending_picks_.push_back(std::move(offer));
    }
    return true;
}

bool card_info_manager::reset() {
    items_.clear();
    pending_picks_.clear();
    data::save_data::getInstance().save();
    return true;
}

} // namespace packbound::logic::card::info
