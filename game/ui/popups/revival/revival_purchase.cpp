/*
 * Prices, charges and logs a revival in separate steps. The revival screen asks for the price once
 * as it shows, then hands that same number to the payment and the log, so the player pays what was
 * displayed even if the table has changed since.
 */
#include "game/ui/popups/revival/revival_purchase.h"

#include "engine/runtime/numbers.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/text_format.h"
#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::ui::popups::revival_purchase {
namespace {

constexpr int FALLBACK_PRICE = 100;

} // namespace

int price(int in_shop_type) {
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_shop_type);
    return cost ? engine::to_int(cost->cost) : FALLBACK_PRICE;
}

bool pay(int in_shop_type, int in_price) {
    using logic::user::user_data;
    // Asked before any rubies are taken, since nothing below gives them back.
    if (!stages::can_revive_current_team()) return false;
    if (!user_data::getInstance().sub_cost(logic::shop::shop_enum::PAY_TYPE_RUBY, in_price,
                                           logic::log::log_enum::GOODS_REASON_REVIVAL))
        return false;
    // Reached only after the rubies have been deducted, so a shortage reports no purchase.
    logic::shop::shop_connect_manager::getInstance().buy_goods(in_shop_type, false, false);
    return true;
}

void track_use(int in_price) {
    logic::log::log::getInstance().track_event(
        logic::log::log_enum::CATEGORY_REVIVAL,
        logic::stage_data::stage_data_manager::getInstance().current_stage_for_log(), fill_text("ruby {0}", in_price));
}

} // namespace packbound::ui::popups::revival_purchase
