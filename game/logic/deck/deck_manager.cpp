/*
 * Runs a deck's life for the player: it is bought or taken, filled with cards, and turned in for
 * its reward once all its cards are placed. The table rows are fixed data, deck_info_manager holds
 * the owned and completed decks, and this manager itself keeps the two "new" flags. Changes follow
 * one pattern: check, change the state, save, then tell listeners, the connect manager and the
 * player. Progress is counted either from placed cards alone or with held copies included, and
 * callers must pick the right one.
 */
#include "game/logic/deck/deck_manager.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/numbers.h"

#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/data/save_data.h"
#include "game/logic/deck/deck_connect_manager.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/log/track_at_stage.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/popup/args/deck_detail_arg.h"
#include "game/ui/popup/args/deck_detail_boss_arg.h"
#include "game/ui/popup/args/deck_detail_have_arg.h"
#include "game/ui/popup/args/deck_detail_have_boss_arg.h"
#include "game/ui/popup/args/deck_manage_arg.h"
#include "game/ui/popup/args/pet_select_take_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::deck {

using equipment_enum = equipment::equipment_enum;
using item_enum = obj::item_enum;
using reward_enum = obj::reward_enum;
using card::info::card_info_manager;
using equipment::equipment_manager;
using equipment::info::equipment_info_manager;
using obj::item_manager;
using obj::pet_info_manager;
using obj::pet_manager;
using obj::reward_manager;
using shop::shop_manager;
using stage_data::stage_data_manager;
using stat_obj::stat_obj_manager;
using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;
using card_table = card::data::local_data;

namespace {

/// With fewer pets left there is nothing to choose.
constexpr int MIN_PETS_FOR_CHOICE = 2;

const data::deck_data* find_row(int in_index) { return data::local_data::getInstance().get_data_using_index(in_index); }

info::deck_info_manager& decks() { return info::deck_info_manager::getInstance(); }

/// The row of a deck that the player may come to own.
const data::deck_data* find_ownable(int in_index) {
    // A completed deck, one already owned and an unknown index all yield null, so buy and take
    // refuse the three cases with one check.
    return decks().is_complete(in_index) || decks().get_item(in_index) ? nullptr : find_row(in_index);
}

bool holds_copy(int in_card_index) { return card_info_manager::getInstance().get_count(in_card_index) > 0; }

int pet_ticket_count() { return item_manager::getInstance().get_count(item_enum::TYPE_PET_SELECT); }

// When this is false for a pet card reward, for instance with tickets in hand but only one pet
// left to pick, receive_reward goes on to grant_reward without asking.
bool may_choose_pet(const data::deck_data& in_row) {
    return in_row.reward_type() == reward_enum::TYPE_PET_CARD && pet_ticket_count() > 0 &&
           pet_manager::getInstance().pick_enable_count() >= MIN_PETS_FOR_CHOICE;
}

// Cards for equipment and items go to their own managers; the other types go through take_reward.
// A false result makes receive_reward stop before the deck is marked, so the reward can be claimed
// again later.
bool grant_reward(const data::deck_data& in_row) {
    if (in_row.reward_type() == reward_enum::TYPE_EQUIPMENT_CARD)
        return equipment_manager::getInstance().pick_free(in_row.reward_index(), false);
    if (in_row.reward_type() == reward_enum::TYPE_ITEM_CARD) return item_manager::getInstance().use_card(false);
    if (reward_manager::getInstance().take_reward(in_row.reward_type(), in_row.reward_index(), in_row.reward_value()))
        return true;
    // A failed piece of equipment also runs the inventory check, but the result stays false.
    if (in_row.reward_type() == reward_enum::TYPE_EQUIPMENT) stat_obj_manager::getInstance().check_inventory_max(true);
    return false;
}

/// A short sword's deck can be had again and again; any other is completed for good.
void retire(const data::deck_data& in_row) {
    if (in_row.reward_type() == reward_enum::TYPE_EQUIPMENT &&
        equipment_enum::is_billy_short_sword(in_row.reward_index()))
        decks().remove_item(in_row.index(), true, true);
    else
        decks().complete(in_row.index(), true, true);
}

// Must run after the reward has been granted: equipment is found through the bag's last inventory
// index and a pet as the last entry of the pet list, not through the row.
void show_reward_detail(const data::deck_data& in_row) {
    const auto& rewards = reward_manager::getInstance();
    const auto& bag = equipment_info_manager::getInstance();
    const auto& pets = pet_info_manager::getInstance().data();
    switch (in_row.reward_type()) {
    case reward_enum::TYPE_EQUIPMENT_CARD:
    case reward_enum::TYPE_ITEM_CARD: break; // these have shown what they turned into
    case reward_enum::TYPE_EQUIPMENT:
        if (auto* piece = bag.get_item_using_inventory_index(bag.last_item_inventory_index()))
            rewards.show_detail_popup_equipment(piece->equipment_index(), piece, true, true, true,
                                                logic::equipment::equipment_kind::NONE,
                                                logic::equipment::equipment_kind::NONE);
        break;
    case reward_enum::TYPE_PET_CARD:
        if (!pets.empty()) rewards.show_detail_popup(reward_enum::TYPE_PET, pets.back()->index(), 1, true);
        break;
    default: rewards.show_detail_popup(in_row.reward_type(), in_row.reward_index(), in_row.reward_value(), true);
    }
}

void show_reward_notice(const data::deck_data& in_row) {
    // Rewards that are not goods pass without a notice.
    if (!reward_manager::is_goods_type(in_row.reward_type())) return;
    const int text_id =
        reward_manager::is_gold_type(in_row.reward_type()) ? lang_enum::TXT_GOLD_TAKE : lang_enum::TXT_RUBY_TAKE;
    notice_manager::getInstance().show_notice(lang_text(text_id, in_row.reward_value()));
}

/// False when the flag had that value already; else the new value is saved and announced.
bool set_new_flag(deck_manager& in_manager, bool& out_flag, bool in_value) {
    // The exchange stores the new value and returns the old one, so true over true ends here
    // without a save or an event. The flag has to be set before the save, since the deck save
    // takes both flags from deck_manager::save.
    if (std::exchange(out_flag, in_value) == in_value) return false;
    data::save_data::getInstance().save();
    in_manager.dispatch_event(deck_manager::EVENT_REFRESH_NEW);
    return true;
}

/// False for a deck that is no boss deck.
bool show_boss_detail(const deck_manager& in_manager, const data::deck_data& in_data) {
    if (in_data.type() != deck_enum::TYPE_BOSS) return false;
    // A completed boss deck opens the "have" popup and any other the plain one, whichever of the
    // two public methods was called.
    if (in_manager.is_complete(in_data.index()))
        popup_manager::getInstance().show(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS,
                                          deck_detail_have_boss_arg{in_data.index()});
    else
        popup_manager::getInstance().show(popup_enums::POPUP_DECK_DETAIL_BOSS, deck_detail_boss_arg{in_data.index()});
    return true;
}

} // namespace

bool deck_manager::buy(int in_index) {
    const data::deck_data* row = find_ownable(in_index);
    if (!row) return false;
    // The row's own price, with no sale or bonus; the payment refuses any currency but gold and rubies.
    const shop::cost_data cost =
        shop_manager::getInstance().calc_product_cost_info2(row->cost_type(), row->cost_value());
    // Payment comes before the deck is added, so a refusal leaves the player's decks unchanged.
    if (!user::user_data::getInstance().sub_cost(static_cast<int>(cost.pay_type), engine::to_int(cost.cost),
                                                 log::log_enum::GOODS_REASON_DECK_BUY))
        return false;
    decks().add_item(in_index, true);
    dispatch_event(EVENT_TAKE, in_index);
    set_new_flag(*this, is_inventory_new_, true);
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_DECK_BUY, row->name()));
    log::track_at_stage(log::log_enum::CATEGORY_DECK_BUY, row->name());
    deck_connect_manager::getInstance().buy(in_index, static_cast<int>(cost.pay_type), cost.cost);
    sync_saves();
    return true;
}

// Gives a deck without payment. With in_need_save false the caller has to save the owned decks
// afterwards, as take_boss_deck does once for its whole batch. Unlike buy, it does not call
// sync_saves.
bool deck_manager::take(int in_index, bool in_show_notice, bool in_need_save) {
    const data::deck_data* row = find_ownable(in_index);
    if (!row) return false;
    if (!decks().add_item(in_index, in_need_save)) return false;
    dispatch_event(EVENT_TAKE, in_index);
    // Raising the flag saves the owned decks even when the caller saves them later.
    set_new_flag(*this, is_inventory_new_, true);
    if (in_show_notice) notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_DECK_TAKE, row->name()));
    // -1 and 0 fill the places of the currency and the price, as nothing was paid.
    deck_connect_manager::getInstance().buy(in_index, -1, 0);
    return true;
}

bool deck_manager::take_boss_deck() {
    int count = 0;
    // Decks already owned or completed are refused by take and not counted: of three boss rows
    // with one owned, the count is 2. Single notices and saves are switched off in favour of one
    // of each below.
    for (const data::deck_data* row : shop_.get_boss_item_vec())
        if (take(row->index(), false, false)) ++count;
    if (count == 0) return false;
    data::save_data::getInstance().save();
    // Only the notice depends on the tutorial entry; the decks are already added and saved, and
    // the result is true either way.
    if (tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_INTRO))
        notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_BOSS_DECK_ADD, count));
    return true;
}

// The card index alone decides whether the card is accepted. The slot index is only passed on to
// the connect manager and has no part in the placement.
bool deck_manager::equip_card(int in_index, int in_card_index, int in_slot_index) {
    info::deck_info* owned = decks().get_item(in_index);
    if (!owned || !owned->equip_card(in_card_index)) return false;
    data::save_data::getInstance().save();
    dispatch_event(EVENT_EQUIP_CARD, in_index, in_card_index);
    deck_connect_manager::getInstance().equip_card(in_index, in_slot_index, in_card_index);
    sync_saves();
    return true;
}

// Claims the reward of a finished deck. False does not always mean a refusal: when the player may
// choose a pet, the popup opens, nothing is granted yet, and receive_reward_pet_select finishes
// the claim.
bool deck_manager::receive_reward(int in_index, bool in_show_detail) {
    // Only placed cards count here: with four of five placed and the fifth merely held, the ratio
    // is 0.8 and the claim is refused.
    if (!is_enable_receive_reward(in_index, false)) return false;
    // The row exists once the check has passed, because a missing row has a progress of 0.
    const data::deck_data& row = *find_row(in_index);
    if (may_choose_pet(row)) {
        popup_manager::getInstance().show(popup_enums::POPUP_PET_SELECT_TAKE, pet_select_take_arg{in_index});
        return false;
    }
    if (!grant_reward(row)) return false;
    // Marked before retire, which may remove the owned entry this pointer comes from.
    decks().get_item(in_index)->did_receive_reward = true;
    deck_connect_manager::getInstance().receive_reward(row);
    retire(row);
    if (in_show_detail)
        show_reward_detail(row);
    else
        show_reward_notice(row);
    sync_saves();
    dispatch_event(EVENT_RECEIVE_REWARD, in_index);
    log::track_at_stage(log::log_enum::CATEGORY_DECK_REWARD, row.name());
    return true;
}

// The second half of a claim that receive_reward handed to the pet popup. It repeats the full
// check, so a deck that has been completed or rewarded in the meantime grants no second pet.
bool deck_manager::receive_reward_pet_select(int in_index, int in_pet_index) {
    if (!is_enable_receive_reward(in_index, false)) return false;
    const data::deck_data& row = *find_row(in_index);
    // The type is tested first, so take_reward is never tried for a deck whose reward is something
    // else.
    if (row.reward_type() != reward_enum::TYPE_PET_CARD ||
        !reward_manager::getInstance().take_reward(reward_enum::TYPE_PET, in_pet_index, 1))
        return false;
    decks().get_item(in_index)->did_receive_reward = true;
    deck_connect_manager::getInstance().receive_reward(row);
    // The short sword case of retire cannot apply to a pet card, so the deck is completed
    // directly.
    decks().complete(in_index, true, true);
    // The chosen pet is synced before its detail shows.
    sync_saves();
    show_reward_detail(row);
    dispatch_event(EVENT_RECEIVE_REWARD, in_index);
    log::track_at_stage(log::log_enum::CATEGORY_DECK_REWARD, row.name());
    return true;
}

bool deck_manager::is_enable_receive_reward(int in_index, bool in_include_unplaced) const {
    const info::deck_info* owned = decks().get_item(in_index);
    // The completion test is needed beside the ratio, because get_progress_ratio reports 1 for a
    // completed deck as well.
    return owned && !owned->did_receive_reward && !decks().is_complete(in_index) &&
           get_progress_ratio(in_index, in_include_unplaced) >= 1;
}

// Held but unplaced cards count here, so this can be true for a deck that receive_reward still
// refuses until those cards are placed.
bool deck_manager::has_complete_and_not_receive() const {
    const auto& owned = decks().dic();
    return std::any_of(owned.begin(), owned.end(),
                       [this](const auto& in_entry) { return is_enable_receive_reward(in_entry.first, true); });
}

// Empty when the reward is no pet card or the player has no ticket; otherwise the text carries the
// number of tickets.
std::string deck_manager::str_pet_select_item(int in_reward_type) const {
    if (in_reward_type != reward_enum::TYPE_PET_CARD || pet_ticket_count() < 1) return "";
    return lang_text(lang_enum::TXT_PET_SELECT, pet_ticket_count());
}

int deck_manager::get_have_count(int in_index, bool in_include_unplaced) const {
    return get_have_count_using_data(find_row(in_index), in_include_unplaced);
}

// A card counts once, even when it is both placed and held. With one card placed and a copy of
// another in hand, the count is 2 with in_include_unplaced and 1 without.
int deck_manager::get_have_count_using_data(const data::deck_data* in_data, bool in_include_unplaced) const {
    if (!in_data) return 0;
    const info::deck_info* owned = decks().get_item(in_data->index());
    int count = 0;
    for (const int card_index : in_data->card_index_vec())
        if ((owned && owned->is_equipped_card(card_index)) || (in_include_unplaced && holds_copy(card_index))) ++count;
    return count;
}

double deck_manager::get_progress_ratio(int in_index, bool in_include_unplaced) const {
    return get_progress_ratio_using_data(find_row(in_index), in_include_unplaced);
}

double deck_manager::get_progress_ratio_using_data(const data::deck_data* in_data, bool in_include_unplaced) const {
    if (!in_data) return 0;
    // Completion is tested before any counting, so a completed deck is full whatever cards are
    // placed or held now.
    if (decks().is_complete(in_data->index())) return 1;
    // Keeps the division below from a zero divisor.
    if (in_data->card_count() <= 0) return 0;
    // The cast prevents an integer division: 2 of 5 cards give 0.4 instead of 0.
    return std::clamp(
        static_cast<double>(get_have_count_using_data(in_data, in_include_unplaced)) / in_data->card_count(), 0.0, 1.0);
}

// Shows placed cards only, such as "2/5" even if a third is held; an unknown deck shows "-".
std::string deck_manager::str_progress(int in_index) const {
    const data::deck_data* row = find_row(in_index);
    return row ? fill_text("{0}/{1}", get_have_count_using_data(row, false), row->card_count()) : "-";
}

// The two counts differ exactly when some card is held but not yet placed: 3 against 2 means one
// can go in now.
bool deck_manager::has_equip_enable_card(int in_index) const {
    return decks().get_item(in_index) && get_have_count(in_index, true) > get_have_count(in_index, false);
}

// The first card of the row stands for the deck; a null row or one without cards gives null.
const card::data::card_data* deck_manager::get_card_data(const data::deck_data* in_data) const {
    if (!in_data || in_data->card_index_vec().empty()) return nullptr;
    return card_table::getInstance().get_data_using_index(in_data->card_index_vec().front());
}

// A -1 in either argument lifts the condition, so a level without a stage locks nothing.
bool deck_manager::is_enable_appear(int in_level, int in_stage) const {
    return in_level == -1 || in_stage == -1 || stage_data_manager::getInstance().is_clear(in_level, in_stage);
}

bool deck_manager::is_locked(const data::deck_data* in_data) const {
    // A price of -1, which is also what load fills in when the row has none, locks the deck even
    // if its stage is cleared. A null row counts as not locked.
    return in_data &&
           (in_data->cost_value() == -1 || !is_enable_appear(in_data->appear_level(), in_data->appear_stage_level()));
}

// True only when the mark was set and has now been cleared and saved; a repeated call does nothing
// and returns false.
bool deck_manager::reset_shop_new() { return set_new_flag(*this, is_shop_new_, false); }

bool deck_manager::reset_inventory_new() { return set_new_flag(*this, is_inventory_new_, false); }

// Clears both flags in memory and announces it every time, even if they were already off. It
// writes no save, unlike the two single resets.
void deck_manager::reset() {
    is_shop_new_ = false;
    is_inventory_new_ = false;
    dispatch_event(EVENT_REFRESH_NEW);
}

bool deck_manager::show_detail_popup(int in_index) const {
    const data::deck_data* row = find_row(in_index);
    if (!row) return false;
    if (!show_boss_detail(*this, *row))
        popup_manager::getInstance().show(popup_enums::POPUP_DECK_DETAIL, deck_detail_arg{in_index});
    return true;
}

// The auto-equip wish reaches only the ordinary popup; for a boss deck it is dropped, as its
// popups take just the index.
bool deck_manager::show_detail_have_popup(int in_index, bool in_is_auto_equip) const {
    const data::deck_data* row = find_row(in_index);
    if (!row) return false;
    if (!show_boss_detail(*this, *row))
        popup_manager::getInstance().show(popup_enums::POPUP_DECK_DETAIL_HAVE,
                                          deck_detail_have_arg{in_index, in_is_auto_equip});
    return true;
}

bool deck_manager::show_deck_manage(int in_tab, int in_sub_tab) const {
    popup_manager::getInstance().show(popup_enums::POPUP_DECK_MANAGE, deck_manage_arg{in_tab, in_sub_tab});
    return true;
}

// Supplies the part that save_data stores beside the owned decks; load reads it back under the
// same two keys.
engine::json deck_manager::save() const {
    return engine::json::object({{KEY_IS_SHOP_NEW, is_shop_new_}, {KEY_IS_INVENTORY_NEW, is_inventory_new_}});
}

// Sets the flags without an event, so listeners to EVENT_REFRESH_NEW are not told of loaded
// values. A null record leaves both flags as they are.
bool deck_manager::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    is_shop_new_ = in_data[KEY_IS_SHOP_NEW].as_bool();
    is_inventory_new_ = in_data[KEY_IS_INVENTORY_NEW].as_bool();
    return true;
}

} // namespace packbound::logic::deck
