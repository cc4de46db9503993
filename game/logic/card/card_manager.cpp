/*
 * Runs the paid card picks, from the price check through the draw and the charge to the grant or
 * the popup. A draw takes two steps: random_type rolls a type from the chances, then pick_internal
 * takes a card of that type. Single and multiple picks share buy_normal_card, which grants at
 * once. The three-card pick uses draw_distinct and leaves its cards waiting in the card record,
 * from which offer_pending_pick opens the choice. The select pick only charges and opens its
 * popup.
 */
#include "game/logic/card/card_manager.h"

#include <algorithm>

#include "engine/runtime/random.h"
#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/card/card_connect_manager.h"
#include "game/logic/card/card_prob_manager.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/data/save_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/enums.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/util/chance.h"
#include "game/logic/util/text_format.h"
#include "game/logic/util/util.h"
#include "game/ui/popup/args/card_big_list_arg.h"
#include "game/ui/popup/args/card_pick_arg.h"
#include "game/ui/popup/args/card_pick_multi_arg.h"
#include "game/ui/popup/args/card_pick_multi_result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::logic::card {

namespace achievement_enum = achievement::achievement_enum;
namespace shop_enum = shop::shop_enum;
using achievement::achievement_manager;
using shop::shop_connect_manager;
using shop::shop_manager;
using deck_table = deck::data::local_data;

namespace {

constexpr int PICK_3_COUNT = 3;
constexpr int CODE_DIGITS = 3;
/// Ends the search for different cards in a table that holds too few.
constexpr int MAX_DRAWS = 1000;

// The picks ask this first, so that goods without a price end the pick before any draw or charge.
bool has_price(int in_goods_type) {
    return shop_manager::getInstance().calc_product_cost_info(in_goods_type).has_value();
}

// Any result other than BUY_OK counts as not paid.
bool pay(int in_goods_type, const char* in_reason) {
    return shop_manager::getInstance().sub_cost(in_goods_type, in_reason) == enums::BUY_OK;
}

// The price handed on with granted cards; the charge itself goes through pay. Goods without a
// price give a default cost_data.
shop::cost_data normal_pick_price() {
    return shop_manager::getInstance()
        .calc_product_cost_info(shop_enum::TYPE_CARD_PICK_NORMAL)
        .value_or(shop::cost_data{});
}

// Both are negative, so a caller that needs only success tests for below 0. pick_normal_multi
// tells them apart, because only NOT_PAID ends its run.
constexpr int NO_CARD = -1;
constexpr int NOT_PAID = -2;

/// Whether every type that a roll with these chances can give has cards in the table.
bool can_always_draw(double in_prob_pet, double in_prob_equipment) {
    const auto has_cards = [](int in_type) {
        const auto rows = data::local_data::getInstance().get_data_vec_using_type(in_type);
        return rows && !rows->empty();
    };
    // A type needs cards only if a roll can reach it. A pet chance of 1 leaves no room for
    // equipment, and chances of 0.5 and 0.5 leave none for normal cards. With 0.02 and 0.2 all
    // three types must have cards.
    return (in_prob_pet <= 0 || has_cards(card_enum::TYPE_PET)) &&
           (in_prob_equipment <= 0 || in_prob_pet >= 1 || has_cards(card_enum::TYPE_EQUIPMENT)) &&
           (in_prob_pet + in_prob_equipment >= 1 || has_cards(card_enum::TYPE_NORMAL));
}

/// Pays for one normal pick, then draws and grants its card. With a table that lacks a type the draw comes first,
/// so that one finding no card costs nothing.
int buy_normal_card(const card_manager& in_manager, bool in_need_save) {
    const card_prob_manager& chances = card_prob_manager::getInstance();
    const auto draw = [&] {
        return in_manager.pick_internal(
            in_manager.random_type(chances.prob_pick_normal_pet, chances.prob_pick_normal_equipment));
    };
    const auto pay_pick = [] {
        return pay(shop_enum::TYPE_CARD_PICK_NORMAL, log::log_enum::GOODS_REASON_CARD_PICK_NORMAL);
    };
    int index = NO_CARD;
    // Every type that can be rolled has cards, so the draw cannot come back empty and the charge
    // may go first. A payment that fails then costs no roll.
    if (can_always_draw(chances.prob_pick_normal_pet, chances.prob_pick_normal_equipment)) {
        if (!pay_pick()) return NOT_PAID;
        index = draw();
    } else {
        index = draw();
        // The index is tested before paying: without a card the payment is skipped and the result
        // is NO_CARD.
        if (index >= 0 && !pay_pick()) return NOT_PAID;
    }
    if (index < 0) return NO_CARD;
    const shop::cost_data price = normal_pick_price();
    info::card_info_manager::getInstance().add_item(index, price.pay_type, price.cost, in_need_save, false);
    return index;
}

} // namespace

int card_manager::random_type(double in_prob_pet, double in_prob_equipment) const {
    // One number decides between all three types, so the chances are stacked. With 0.02 and 0.2, a
    // draw of 0.01 gives a pet, 0.15 equipment and 0.5 a normal card; equipment ends below 0.22.
    const double draw = engine::random();
    if (draw < in_prob_pet) return card_enum::TYPE_PET;
    return draw < in_prob_pet + in_prob_equipment ? card_enum::TYPE_EQUIPMENT : card_enum::TYPE_NORMAL;
}

int card_manager::pick_internal(int in_type) const {
    const auto rows = data::local_data::getInstance().get_data_vec_using_type(in_type);
    // A missing list and an empty one are treated alike, so any_of is never asked to choose from
    // nothing.
    return !rows || rows->empty() ? -1 : chance::any_of(*rows)->index;
}

std::vector<int> draw_distinct(double in_prob_pet, double in_prob_equipment, int in_count,
                               const std::function<void(int, int)>& in_on_drawn) {
    const card_manager& manager = card_manager::getInstance();
    std::vector<int> drawn;
    // The limit counts attempts, not cards: a repeated card or a type without cards uses one up
    // too.
    for (int draw = 0; draw < MAX_DRAWS && std::ssize(drawn) < in_count; ++draw) {
        const int index = manager.pick_internal(manager.random_type(in_prob_pet, in_prob_equipment));
        // The next attempt rolls the type again as well. If the table holds a single pet card, pet
        // rolls after it was drawn are thrown away, and the remaining places go to other types.
        if (index < 0 || std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;
        drawn.push_back(index);
        // The size already includes the new card, so the first card is reported in slot 0.
        if (in_on_drawn) in_on_drawn(static_cast<int>(drawn.size()) - 1, index);
    }
    return drawn;
}

int card_manager::pick_normal() {
    if (!has_price(shop_enum::TYPE_CARD_PICK_NORMAL)) return -1;
    const int index = buy_normal_card(*this, true);
    // Covers both a failed payment and a draw without a card.
    if (index < 0) return -1;
    achievement_manager::getInstance().dispatch_complete(achievement_enum::ID_CARD_PICK);
    return index;
}

bool card_manager::pick_normal_multi(int in_count) {
    if (in_count < 1 || !has_price(shop_enum::TYPE_CARD_PICK_NORMAL)) return false;
    std::vector<int> gained;
    // A payment that fails ends the run; a draw without a card is passed over.
    for (int draw = 0; draw < in_count; ++draw) {
        // Saving is left out for each card, since the whole batch is saved once below.
        const int index = buy_normal_card(*this, false);
        if (index == NOT_PAID) break;
        if (index >= 0) gained.push_back(index);
    }
    // With no card gained there is nothing to save, report or show.
    if (gained.empty()) return false;
    data::save_data::getInstance().save();
    sync_saves();
    const shop::cost_data price = normal_pick_price();
    card_connect_manager::getInstance().add_multi(gained, price.pay_type, price.cost * in_count);
    popup_manager::getInstance().show(popup_enums::POPUP_CARD_PICK_MULTI_RESULT, card_pick_multi_result_arg{gained});
    return true;
}

std::optional<std::vector<int>> card_manager::pick_3() {
    if (!has_price(shop_enum::TYPE_CARD_PICK3_1)) return std::nullopt;
    const card_prob_manager& chances = card_prob_manager::getInstance();
    // Drawn before the payment, so a table that cannot give three different cards costs the player
    // nothing.
    std::vector<int> drawn = draw_distinct(chances.prob_pick_3_pet, chances.prob_pick_3_equipment, PICK_3_COUNT);
    // The order of this test matters: pay runs only when three cards are there. The other way
    // round, a short draw would be charged.
    if (std::ssize(drawn) < PICK_3_COUNT ||
        !pay(shop_enum::TYPE_CARD_PICK3_1, log::log_enum::GOODS_REASON_CARD_PICK_3_1))
        return std::nullopt;
    shop_connect_manager::getInstance().buy_goods(shop_enum::TYPE_CARD_PICK3_1, false, false);
    // Kept until a card is chosen, so that a quit before the choice does not lose the paid pick.
    info::card_info_manager::getInstance().add_pending_pick(drawn);
    return drawn;
}

bool offer_pending_pick() {
    const auto& waiting = info::card_info_manager::getInstance().pending_picks();
    popup_manager& popups = popup_manager::getInstance();
    // A choice that is already on screen is not opened a second time.
    if (waiting.empty() || popups.is_show(popup_enums::POPUP_CARD_PICK_MULTI)) return false;
    // The entry is only read here and stays in the list, so closing the popup without a choice
    // does not remove it by this path.
    popups.show(popup_enums::POPUP_CARD_PICK_MULTI, card_pick_multi_arg{waiting.front()});
    return true;
}

bool card_manager::pick_select() {
    if (!has_price(shop_enum::TYPE_CARD_SELECT_1)) return false;
    // The popup opens only after the charge went through. No card is drawn or granted here.
    if (!pay(shop_enum::TYPE_CARD_SELECT_1, log::log_enum::GOODS_REASON_CARD_PICK_SELECT_1)) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_CARD_PICK_SELECT);
    return true;
}

std::string card_manager::str_code(int in_index) const {
    return fill_text("vr{0}", game_util::make_num_str(in_index, CODE_DIGITS));
}

bool card_manager::show_pick_card(int in_index, bool in_need_ani, bool in_is_pick) const {
    // A failed pick answers -1, so its result can be passed straight in and shows nothing.
    if (in_index < 0) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_CARD_PICK, card_pick_arg{in_index, in_need_ani, in_is_pick});
    return true;
}

bool card_manager::show_card_big_list(const std::vector<int>& in_index_vec, int in_select_index) const {
    popup_manager::getInstance().show(popup_enums::POPUP_CARD_BIG_LIST,
                                      card_big_list_arg{in_index_vec, in_select_index});
    return true;
}

bool card_manager::show_card_big_list_using_deck(int in_deck_index, int in_select_index) const {
    const auto* row = deck_table::getInstance().get_data_using_index(in_deck_index);
    // An unknown deck has no row, and no popup opens.
    if (!row) return false;
    show_card_big_list(row->card_index_vec(), in_select_index);
    return true;
}

} // namespace packbound::logic::card
