/*
 * Checks what the shop charges and hands out, first without a login and then with one. The tests
 * fill the purse, buy through the shop manager or the connect manager, and compare the purse and
 * items with exact totals. Online, the goods come before the server's answer, and a waiting circle
 * covers the time until that answer arrives or the connection ends.
 */
#include "tests/support/rules_test.h"

#include <array>

#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/enums.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/login_test.h"

namespace packbound {

using item_enum = obj::item_enum;
using logic::shop::shop_connect_manager;
using logic::shop::shop_manager;
using logic::user::user_data;
using obj::item_manager;

namespace {

using namespace logic::shop::shop_enum;

// The references are bound after the rules_test base has been constructed and point to shared
// objects, so purchases made through one show up in the others.
class prices : public rules_test {
protected:
    shop_manager& shop = shop_manager::getInstance();
    shop_connect_manager& counter = shop_connect_manager::getInstance();
    user_data& purse = user_data::getInstance();
};

TEST_F(prices, spending_answers_why_it_was_refused) {
    purse.key_add(50, "");
    // A price of zero is met even by an empty purse.
    EXPECT_EQ(shop.sub_cost2(PAY_TYPE_GOLD, 0, ""), enums::BUY_OK);
    // Keys are no means of payment here: even with 50 of them in the purse, a price of 10 keys is
    // answered as a shortage of gold.
    EXPECT_EQ(shop.sub_cost2(PAY_TYPE_KEY, 10, ""), enums::BUY_FAIL_REASON_GOLD_SHORTAGE);
    // A negative price is refused, since subtracting it would add rubies.
    EXPECT_EQ(shop.sub_cost2(PAY_TYPE_RUBY, -5, ""), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    EXPECT_EQ(shop.sub_cost(43, ""), enums::BUY_FAIL_REASON_NOT_EXIST);
    // None of the refusals so far opens a popup; the one for a known product that the purse cannot
    // pay for does.
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON));
    EXPECT_EQ(shop.sub_cost(TYPE_REVIVAL1, ""), enums::BUY_FAIL_REASON_RUBY_SHORTAGE);
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
}

TEST_F(prices, offline_goods_are_granted_only_when_paid) {
    purse.ruby_add(40, "");
    // TYPE_GOLD1 costs 50 rubies, so 40 are not enough. The report after it succeeds without
    // giving any gold.
    EXPECT_FALSE(counter.buy_goods(TYPE_GOLD1, true, true));
    EXPECT_TRUE(counter.buy_goods(TYPE_GOLD1, false, false)) << "a mere report";
    EXPECT_EQ(purse.gold(), 0);

    // With the 40 rubies left from before, this makes 1800, exactly the price of the four goods
    // together, so any wrong charge would show as a remainder or a refusal.
    purse.ruby_add(10 + 500 + 1050 + 200, "");
    for (const int goods : {TYPE_GOLD1, TYPE_KEY1, TYPE_REINFORCEMENT_SAFE2, TYPE_REINFORCEMENT_ADD1})
        EXPECT_TRUE(counter.buy_goods(goods, true, true));
    EXPECT_EQ((std::array{purse.ruby(), purse.gold(), purse.key()}), (std::array{0.0, 50000.0, 5.0}));
    EXPECT_EQ(item_manager::getInstance().get_count(item_enum::TYPE_REINFORCEMENT_SAFE), 4);
    EXPECT_EQ(item_manager::getInstance().get_count(item_enum::TYPE_REINFORCEMENT_PROB_ADD), 1);
}

TEST_F(prices, promotions_round_halves_up_and_expire) {
    // Both promotions end just after START_TIME, so they hold for the first checks, and run(2)
    // then moves the clock past their end.
    logic::event::event_manager::getInstance().promotions = {
        {TYPE_KEY2, PROMOTION_TYPE_ADD, 15, START_TIME + 1},
        {TYPE_REINFORCEMENT_SAFE1_SALE, PROMOTION_TYPE_SALE, 10, START_TIME + 1}};
    EXPECT_EQ(shop.calc_product_cost_info(TYPE_KEY2)->add_value, 12);
    EXPECT_EQ(shop.calc_product_cost_info(TYPE_REINFORCEMENT_SAFE1_SALE)->sale_cost, 284);
    run(2);
    EXPECT_EQ(shop.calc_product_cost_info(TYPE_KEY2)->add_value, 0);
}

using purchase_online = login_test;

TEST_F(purchase_online, goods_come_at_once_and_the_circle_ends_with_the_answer_or_the_connection) {
    enter();
    auto& purse = user_data::getInstance();
    auto& counter = shop_connect_manager::getInstance();
    const double gold = purse.gold();
    // Leaves exactly 110 rubies: enough for two purchases at 50, with 10 over.
    purse.ruby_sub(purse.ruby() - 110, "");
    ASSERT_TRUE(logic::Session::getInstance().did_login());

    // The circle is up before the gold comes, so the gain shows under the wait.
    bool is_waiting_at_gain = false;
    purse.add_event_listener(user_data::EVENT_REFRESH_GOLD, owner(),
                             [&] { is_waiting_at_gain = loading_manager::getInstance().is_show_circle(); });
    EXPECT_TRUE(counter.buy_goods(TYPE_GOLD1, true, true));
    // The listener writes to a local variable, so it is removed before the second purchase can
    // call it again.
    purse.remove_event_listeners(owner());
    EXPECT_TRUE(is_waiting_at_gain);
    EXPECT_EQ(purse.gold(), gold + 50000);
    // The gold is already there but the answer is not, so the circle must stay until the game has
    // run on.
    EXPECT_TRUE(loading_manager::getInstance().is_show_circle());
    game->run(2);
    EXPECT_FALSE(loading_manager::getInstance().is_show_circle());

    // The 60 rubies left do not pay for this one, and the totals at the end show that the refusal
    // cost nothing.
    EXPECT_FALSE(counter.buy_goods(TYPE_GOLD2, true, true));
    EXPECT_TRUE(counter.buy_goods(TYPE_GOLD1, true, true));
    // This ends the connection while the second purchase still waits for its answer. The circle
    // has to close anyway, and the goods and the payment both stand.
    logic::Session::getInstance().set_network_disable(false);
    game->run(2);
    EXPECT_FALSE(loading_manager::getInstance().is_show_circle());
    EXPECT_EQ((std::array{purse.gold(), purse.ruby()}), (std::array{gold + 100000, 10.0}));
}

} // namespace

} // namespace packbound
