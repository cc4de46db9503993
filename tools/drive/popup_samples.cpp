/*
 * Opens a popup from its bare number. Deck rewards, the card selection and the two device lists
 * have openers of their own; the other ids go through `with_popup_class`, which turns the number
 * into a typed `popup_id` so that the fitting `sample_arg` overload is chosen at compile time. The
 * list of ids is built with the same dispatch.
 */
#include "tools/drive/popup_samples.h"

#include <algorithm>

#include "game/app/popup_classes.h"
#include "game/handler/device/device_popups.h"
#include "game/handler/device/device_screens.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/popup_sample_args.h"

namespace packbound::drive {
namespace {

using ui::popup::vexel::popup_manager;

// Only the branch that fits the argument type is instantiated, so ids without a `sample_arg`
// overload still compile and open without an argument.
template <class Arg> bool open_with_sample(popup_id<Arg> in_id) {
    if constexpr (requires { sample_arg(in_id); })
        return popup_manager::getInstance().show(in_id, sample_arg(in_id));
    else
        return popup_manager::getInstance().show(in_id);
}

// The four won decks' screens, on a deck that suits each.
bool open_deck_reward(unsigned in_id) {
    using logic::deck::deck_manager;
    using logic::deck::info::deck_info_manager;
    const bool is_boss = in_id == popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS;
    const auto& decks = *logic::deck::data::local_data::getInstance().get_data_vec_using_type(
        is_boss ? logic::deck::deck_enum::TYPE_BOSS : logic::deck::deck_enum::TYPE_PET);
    // The search stops before the last deck, so when all the earlier ones are owned or completed
    // the result is the last deck and not `end()`: of three owned decks it gives the third. The
    // list must not be empty.
    const auto unowned = std::find_if(decks.begin(), decks.end() - 1, [](const auto* in_deck) {
        deck_info_manager& records = deck_info_manager::getInstance();
        return !records.get_item(in_deck->index()) && !records.is_complete(in_deck->index());
    });
    const auto& deck = **unowned;
    const int card = deck.card_index_vec().front();
    popup_manager& popups = popup_manager::getInstance();
    switch (in_id) {
    case popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS:
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS, {deck.index()});
    case popup_enums::POPUP_REWARD_DETAIL_DECK:
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_DECK, {deck.index()});
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE:
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE, {deck.index(), card});
    default:
        // This screen is for a deck already owned, so the deck is taken into the save before it
        // opens.
        deck_manager::getInstance().take(deck.index(), false);
        return popups.show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE, {deck.index(), card});
    }
}

// The choice from the card shop's select offer, on a fresh offer.
bool open_card_pick_select(unsigned in_id) {
    logic::card::card_shop_info::card_shop_info_manager::getInstance().refresh(false);
    return popup_manager::getInstance().show(in_id);
}

} // namespace

bool open_popup_sample(unsigned in_id) {
    switch (in_id) {
    case popup_enums::POPUP_REWARD_DETAIL_DECK:
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE:
    case popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE:
    case popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS: return open_deck_reward(in_id);
    case popup_enums::POPUP_CARD_PICK_SELECT: return open_card_pick_select(in_id);
    case handler::device::device_popups::POPUP_LEADERBOARDS:
    case handler::device::device_popups::POPUP_ACHIEVEMENTS: return handler::device::device_screens::show_list(in_id);
    default:
        return app::with_popup_class<bool>(
            in_id, []<class, class Arg>(popup_id<Arg> in_id) { return open_with_sample(in_id); }, false);
    }
}

std::vector<unsigned> popup_sample_ids() {
    std::vector<unsigned> ids;
    // The bound has to be the highest of the game's ids. Numbers in between that have no popup
    // class are left out.
    for (unsigned id = 0; id <= popup_enums::POPUP_REWARD_DETAIL_CUBE_CARD; ++id) {
        if (app::with_popup_class<bool>(
                id, []<class, class Arg>(popup_id<Arg>) { return true; }, false))
            ids.push_back(id);
    }
    // The list stays in rising order only while both device ids lie above the game's own.
    ids.push_back(handler::device::device_popups::POPUP_LEADERBOARDS);
    ids.push_back(handler::device::device_popups::POPUP_ACHIEVEMENTS);
    return ids;
}

} // namespace packbound::drive
