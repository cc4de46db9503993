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

void card_shop_info_manager::refresh(bool in_need_dispatch) {
    info_.index_vec =
        card_manager::getInstance().draw_distinct(card_prob_manager::getInstance().pick_select_odds(), OFFER_SIZE);
    for (int slot = 0; slot < std::ssize(info_.index_vec); ++slot)
        card_connect_manager::getInstance().card_shop_info_set(slot, info_.index_vec[slot]);
    if (in_need_dispatch) announce();
}

bool card_shop_info_manager::remove_item(int in_index) {
    const auto found = std::find(info_.index_vec.begin(), info_.index_vec.end(), in_index);
    if (found == info_.index_vec.end()) return false;
    const int slot = static_cast<int>(found - info_.index_vec.begin());
    std::erase(info_.index_vec, in_index);
    card_connect_manager::getInstance().card_shop_info_set(slot, -1);
    announce();
    return true;
}

} // namespace packbound::logic::card::card_shop_info
