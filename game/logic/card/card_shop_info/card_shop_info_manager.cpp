/*
 * Rolls and shrinks the two-card offer of the select pick. card_shop_info changes the list and
 * passes each changed slot to card_connect_manager, but raises no event itself;
 * card_shop_info_manager wraps it and announces the change through game_manager. Changes should
 * therefore go through the manager, or listeners miss them.
 */
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"

#include <algorithm>

#include "game/logic/card/card_connect_manager.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/card/card_prob_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"

namespace packbound::logic::card::card_shop_info {

namespace {

constexpr int OFFER_SIZE = 2;

void announce() { game_manager::getInstance().dispatch_event(game_enum::EVENT_CARD_SHOP_SELECT_REFRESH); }

} // namespace

bool card_shop_info::refresh_info() {
    const card_prob_manager& chances = card_prob_manager::getInstance();
    // Emptied first because the callback appends: this keeps each card's position equal to the
    // slot it is reported in. If the table gives fewer than two cards, the offer is simply
    // shorter, and the answer is still true.
    index_vec_.clear();
    // Each card joins the offer and is then reported in its slot.
    draw_distinct(chances.prob_pick_select_pet, chances.prob_pick_select_equipment, OFFER_SIZE,
                  [this](int in_slot, int in_index) {
                      index_vec_.push_back(in_index);
                      card_connect_manager::getInstance().card_shop_info_set(in_slot, in_index);
                  });
    return true;
}

bool card_shop_info::remove_item(int in_index) {
    if (in_index < 0 || index_vec_.empty()) return false;
    const auto found = std::find(index_vec_.begin(), index_vec_.end(), in_index);
    if (found == index_vec_.end()) return false;
    // Worked out before the erase, which invalidates the iterator.
    const int slot = static_cast<int>(found - index_vec_.begin());
    index_vec_.erase(found);
    // An index of -1 reports the slot as holding no card.
    card_connect_manager::getInstance().card_shop_info_set(slot, -1);
    return true;
}

bool card_shop_info_manager::refresh(bool in_need_dispatch) {
    info_.refresh_info();
    // The caller may refresh silently, for instance when it announces the change itself.
    if (in_need_dispatch) announce();
    return true;
}

bool card_shop_info_manager::remove_item(int in_index) {
    if (!info_.remove_item(in_index)) return false;
    announce();
    return true;
}

} // namespace packbound::logic::card::card_shop_info
