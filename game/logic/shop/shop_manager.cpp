/*
 * Works out what goods cost and give, charges the user for them, and opens the popups that a
 * purchase may lead to. A price starts from the goods' row in the price table; a bonus promotion
 * and a sale promotion are then looked up separately and laid over it. Charging ends in
 * `user_data`, whose yes or no becomes one of the BUY codes. The manager keeps no state of its own
 * here: the figures are worked out anew at each call from the table, the running events, the hero
 * and the items.
 */
#include "game/logic/shop/shop_manager.h"

#include "engine/runtime/numbers.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/enums.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/popup/args/shop_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/common_popup.h"

namespace packbound::logic::shop {

using obj::hero_manager;
using obj::item_manager;
using user::user_data;

namespace {

// Null for goods without a row, so each caller tests it first. The row belongs to the table, not
// to the caller.
const shop_item_data::shop_item_data* find_goods(int in_goods_type) {
    return shop_item_data::local_data::getInstance().get_item(in_goods_type);
}

/// The promotion of that kind on the goods, while it runs.
const event::event_data* running_promotion(int in_goods_type, int in_kind) {
    const event::event_data* listed = event::event_manager::getInstance().get_data(in_goods_type, in_kind);
    // A missing promotion and an expired one both come out as null, so the two functions below
    // need a single test.
    return listed && !listed->is_expired() ? listed : nullptr;
}

double percent_of(double in_amount, unsigned in_percent) { return in_amount * (in_percent * 0.01); }

/// A figure of the promotion arithmetic, taken to the nearest whole number with halves going up.
unsigned whole(double in_amount) { return static_cast<unsigned>(engine::to_int(engine::round(in_amount))); }

// What a purchase gives with the bonus added, next to the bare bonus figure. With 500 gold and a
// figure of 20 as a percentage it answers {20, 600}; with 10 pieces and a figure of 2 as a count,
// {2, 12}. Without a promotion the answer is an empty `sale_data`, not the plain value.
sale_data with_bonus(const event::event_data* in_promotion, unsigned in_value, unsigned in_unit) {
    if (!in_promotion) return {};
    const unsigned figure = in_promotion->sale_value;
    const double bonus = in_unit == shop_enum::SALE_UNIT_COUNT ? figure : percent_of(in_value, figure);
    return {figure, whole(in_value + bonus)};
}

// The lowered price next to its percentage: a cost of 300 at 30 percent gives {30, 210}. As above,
// no promotion means an empty `sale_data`, not the full cost.
sale_data on_sale(const event::event_data* in_promotion, int in_cost) {
    if (!in_promotion) return {};
    const unsigned percent = in_promotion->sale_value;
    return {percent, whole(in_cost - percent_of(in_cost, percent))};
}

} // namespace

std::optional<cost_data> shop_manager::calc_product_cost_info(int in_goods_type) const {
    const auto* goods = find_goods(in_goods_type);
    if (!goods) return std::nullopt;
    // Items come in pieces, so their bonus is a number of pieces; the bonus of other categories is
    // a share of the value. The unit also goes out as `add_type`, since `add_offset` cannot be
    // read without it.
    const unsigned unit =
        goods->category == shop_enum::CATEGORY_ITEM ? shop_enum::SALE_UNIT_COUNT : shop_enum::SALE_UNIT_PERCENT;
    const sale_data bonus =
        with_bonus(running_promotion(in_goods_type, shop_enum::PROMOTION_TYPE_ADD), goods->value, unit);
    const sale_data sale =
        on_sale(running_promotion(in_goods_type, shop_enum::PROMOTION_TYPE_SALE), engine::to_int(goods->cost));
    // `value` and `cost` stay as the table has them. The promoted figures stand beside them, so a
    // caller can show both.
    return cost_data{.pay_type = goods->pay_type,
                     .value = goods->value,
                     .add_value = bonus.result_value,
                     .add_type = unit,
                     .add_offset = bonus.sale_value,
                     .cost = goods->cost,
                     .sale_cost = static_cast<double>(sale.result_value),
                     .sale_offset = sale.sale_value};
}

cost_data shop_manager::calc_product_cost_info2(int in_pay_type, double in_cost) const {
    return {.pay_type = static_cast<unsigned>(in_pay_type), .cost = in_cost};
}

// For items the price comes from `item_manager`, by base cost, growth and level. For other
// categories `in_cost_min` is the whole price, and `in_cost_add` and `in_level` have no effect.
cost_data shop_manager::calc_product_cost_info3(int in_category, int in_pay_type, double in_cost_min,
                                                double in_cost_add, int in_level) const {
    const int level = in_level == -1 ? hero_manager::getInstance().level() : in_level;
    if (in_category != shop_enum::CATEGORY_ITEM) return calc_product_cost_info2(in_pay_type, in_cost_min);
    return calc_product_cost_info2(in_pay_type, item_manager::getInstance().calc_cost(
                                                    engine::to_int(in_cost_min), engine::to_int(in_cost_add), level));
}

int shop_manager::get_category(int in_goods_type) const {
    const auto* goods = find_goods(in_goods_type);
    return goods ? static_cast<int>(goods->category) : -1;
}

// Goods without a row end here with their own failure code, before the user's balance is touched.
int shop_manager::sub_cost(int in_goods_type, const std::string& in_reason) {
    const auto price = calc_product_cost_info(in_goods_type);
    return price ? sub_cost2(price->pay_type, price->cost, in_reason) : enums::BUY_FAIL_REASON_NOT_EXIST;
}

// The balance is charged in whole units, so the cost passes through `to_int` first. A refused
// charge is reported as a shortage.
int shop_manager::sub_cost2(int in_pay_type, double in_cost, const std::string& in_reason) {
    if (user_data::getInstance().sub_cost(in_pay_type, engine::to_int(in_cost), in_reason)) return enums::BUY_OK;
    // Ruby has its own code; a refusal for any other pay type is answered as a gold shortage.
    return in_pay_type == shop_enum::PAY_TYPE_RUBY ? enums::BUY_FAIL_REASON_RUBY_SHORTAGE
                                                   : enums::BUY_FAIL_REASON_GOLD_SHORTAGE;
}

// Returns as soon as the popup is requested. The shop opens on its gold tab later, from the
// confirm button's callback, so true says nothing about what the player chose.
bool shop_manager::show_gold_shortage_popup() {
    popup_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_NOT_ENOUGH_GOLD),
        common_popup_btn_data{common_popup::BTN_CONFIRM,
                              {this, [this] { show_shop(shop_enum::TAB_GOODS, shop_enum::SUB_TAB_GOLD); }}});
    return true;
}

// Here the confirm button gets an empty callback, so unlike the gold popup it does not lead on to
// the shop.
bool shop_manager::show_ruby_shortage_popup() {
    popup_manager::getInstance().show_common_popup(lang_text(lang_enum::TXT_NOT_ENOUGH_RUBY),
                                                   common_popup_btn_data{common_popup::BTN_CONFIRM, {}});
    return true;
}

bool shop_manager::show_shop(int in_tab, int in_sub_tab) {
    popup_manager::getInstance().show(popup_enums::POPUP_SHOP, shop_arg{in_tab, in_sub_tab});
    return true;
}

bool shop_manager::check_hide_stat() {
    auto& popups = popup_manager::getInstance();
    // The world stage counts as the hub while the deck home does not cover it. With the deck home
    // open there, the bar goes unless the deck manage or detail popup is also showing.
    const bool is_on_hub = stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD &&
                           !popups.is_show(popup_enums::POPUP_DECK_HOME);
    if (is_on_hub || popups.is_show(popup_enums::POPUP_DECK_MANAGE) || popups.is_show(popup_enums::POPUP_DECK_DETAIL))
        return false;
    popups.hide(popup_enums::POPUP_STAT);
    return true;
}

} // namespace packbound::logic::shop
