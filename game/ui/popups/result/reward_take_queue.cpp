/*
 * Decides which rewards of a run get a popup of their own and opens those popups one by one. A
 * first pass stores the places of such rewards in the caller's queue; later calls take places off
 * its end until one popup opens. The decks are searched in both passes, so a card that was queued
 * may find no deck when its turn comes and is then passed over. Queue and rewards both belong to
 * the caller and must stay matched, since a place is just an index into the rewards.
 */
#include "game/ui/popups/result/reward_take_queue.h"

#include <algorithm>
#include <iterator>

#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/popup/args/reward_detail_card_deck_have_arg.h"
#include "game/ui/popup/args/reward_detail_card_deck_not_have_arg.h"
#include "game/ui/popup/args/reward_detail_deck_boss_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

namespace {

using reward_enum = obj::reward_enum;
using logic::deck::deck_manager;
using logic::deck::data::deck_data;
using logic::deck::info::deck_info;
using logic::deck::info::deck_info_manager;

// May give null, and the callers differ on it: the search of owned decks skips a deck without a
// row, while a deck reward without one is still queued.
const deck_data* deck_row(int in_index) {
    return logic::deck::data::local_data::getInstance().get_data_using_index(in_index);
}

/// The first owned and unpaid deck with a place for the card that passes the test.
template <class Test> const deck_data* find_owned_deck(int in_card_index, Test in_test) {
    for (const auto& [index, deck] : deck_info_manager::getInstance().dic()) {
        const deck_data* const row = deck_row(index);
        // The test comes last, so it sees just the unpaid decks that have a row and include the
        // card.
        if (row && !deck.did_receive_reward && row->is_include_card(in_card_index) && in_test(deck)) return row;
    }
    return nullptr;
}

// A card that is not a boss, or has no row, gives null before any deck is searched. The deck found
// must already count as complete while its reward is still unpaid.
const deck_data* find_deck_completed_by_boss(int in_card_index) {
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_card_index);
    if (!card || card->type != logic::card::card_enum::TYPE_BOSS) return nullptr;
    return find_owned_deck(in_card_index, [](const deck_info& in_deck) {
        return deck_manager::getInstance().is_complete(in_deck.deck_index());
    });
}

/// An owned deck that waits for the card, or else one on sale.
const deck_data* find_deck_that_takes(int in_card_index) {
    const auto lacks_card = [=](const deck_info& in_deck) { return !in_deck.is_equipped_card(in_card_index); };
    if (const deck_data* const owned = find_owned_deck(in_card_index, lacks_card)) return owned;
    for (const deck_data* row : deck_manager::getInstance().get_shop_item_vec()) {
        // A deck on sale that pays out such a hammer is passed over, so a card that fits no other
        // deck gets no popup.
        const bool is_hammer = row->reward_type() == reward_enum::TYPE_EQUIPMENT &&
                               logic::equipment::equipment_enum::is_croong_hammer(row->reward_index());
        if (row->is_include_card(in_card_index) && !is_hammer) return row;
    }
    return nullptr;
}

// For a card this runs the same two searches as `show_card`, in the same order. A type not named
// here never enters the queue.
bool needs_popup(const obj::reward_data& in_reward) {
    if (in_reward.type() == reward_enum::TYPE_CARD)
        return find_deck_completed_by_boss(in_reward.index()) || find_deck_that_takes(in_reward.index());
    if (in_reward.type() == reward_enum::TYPE_DECK) {
        const deck_data* const row = deck_row(in_reward.index());
        // A deck missing from the table is still shown: only a boss deck has its own popup.
        return !row || row->type() != logic::deck::deck_enum::TYPE_BOSS;
    }
    return in_reward.type() == reward_enum::TYPE_SKILL || in_reward.type() == reward_enum::TYPE_STORY_NOTE;
}

} // namespace

void reward_take_queue::make_reward_take_popup(const std::vector<obj::reward_data>& in_rewards,
                                               std::vector<int>& out_queue) {
    // Places left from earlier rewards would point at the wrong ones. For a card that no deck
    // takes, a skill and a story note, the queue becomes {1, 2}, and the note at 2 is shown first.
    out_queue.clear();
    for (int place = 0; place < std::ssize(in_rewards); ++place)
        if (needs_popup(in_rewards[place])) out_queue.push_back(place);
}

bool reward_take_queue::show_reward_take_popup(const std::vector<obj::reward_data>& in_rewards,
                                               std::vector<int>& io_queue) {
    while (!io_queue.empty()) {
        // The place leaves the queue before its popup opens, so the next call goes on with the one
        // before it and never repeats this one.
        const int place = io_queue.back();
        io_queue.pop_back();
        // A bad place ends the call with the rest still queued, whereas a reward without a popup
        // just lets the loop go on.
        if (place < 0 || place >= std::ssize(in_rewards)) return false;
        // A copy: the popup it opens may hand the screen new rewards.
        const obj::reward_data next = in_rewards[place];
        if (show(next)) return true;
    }
    return false;
}

bool reward_take_queue::show(const obj::reward_data& in_reward) {
    // True ends the caller's loop until its next call; false makes it try the next place from the
    // end.
    switch (in_reward.type()) {
    case reward_enum::TYPE_CARD: return show_card(in_reward.index());
    case reward_enum::TYPE_DECK:
        on_deck_popup();
        obj::reward_manager::getInstance().show_detail_popup_deck(in_reward.index());
        on_tutorial(tutorial::tutorial_enum::TYPE_DECK_TAKE);
        return true;
    case reward_enum::TYPE_SKILL:
        obj::reward_manager::getInstance().show_detail_popup_skill(in_reward.index(), true, false);
        return true;
    case reward_enum::TYPE_STORY_NOTE:
        logic::story_note::story_note_manager::getInstance().show_detail_popup(in_reward.index(), false);
        return true;
    default: return false;
    }
}

// The decks are looked up anew, since the player may have changed them from an earlier popup of the queue.
bool reward_take_queue::show_card(int in_card_index) {
    popup_manager& popups = popup_manager::getInstance();
    // Heard even when no deck is found afterwards and the card opens nothing.
    on_deck_popup();
    if (const deck_data* const completed = find_deck_completed_by_boss(in_card_index))
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS, {completed->index()});

    deck_info_manager& decks = deck_info_manager::getInstance();
    const deck_data* const row = find_deck_that_takes(in_card_index);
    // The search among the decks on sale checks neither completion nor payment, so both are
    // checked here.
    if (!row || decks.is_complete(row->index()) || decks.did_receive_reward(row->index())) return false;
    if (!decks.get_item(row->index()))
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE, {row->index(), in_card_index});
    if (!popups.show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE, {row->index(), in_card_index})) return false;
    // Reached only once the popup for an owned deck has opened; the other two card popups announce
    // no tutorial.
    on_tutorial(tutorial::tutorial_enum::TYPE_CARD_TAKE);
    return true;
}

} // namespace packbound::ui::popups
