/*
 * Checks what a player owns as items are bought, used, drawn from cards, spent as doll time and
 * loaded from a save. The item manager, the purse and the doll timer are singletons, so a test
 * changes one and reads the effect through another. Doll time takes two steps: the timer measures
 * while it runs, and sub_remain_time() charges the measured seconds to the item manager.
 */
#include "tests/support/loadout_test.h"

#include <tuple>
#include <utility>

#include "game/logic/buff_doll/buff_doll_time_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/data/save_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace packbound {

using logic::buff_doll::buff_doll_time_manager;
using logic::user::user_data;
using obj::item_manager;

namespace {

using item_enum = obj::item_enum;

class battle_items : public loadout_test {
protected:
    static item_manager& items() { return item_manager::getInstance(); }
    static buff_doll_time_manager& doll_timer() { return buff_doll_time_manager::getInstance(); }
};

TEST_F(battle_items, prices_grow_with_the_heros_level) {
    auto& purse = user_data::getInstance();
    // The purse holds exactly the price of both potions, so the zero balance below shows that the
    // two prices add up to 2900.
    purse.gold_add(2900, "");
    EXPECT_TRUE(items().buy_item(item_enum::TYPE_HP_POTION));
    hero().exp(4020);
    EXPECT_TRUE(items().buy_item(item_enum::TYPE_HP_POTION));
    EXPECT_EQ(purse.gold(), 0);
    EXPECT_FALSE(items().buy_item(item_enum::TYPE_PET_SELECT));
    EXPECT_FALSE(did_open(popup_enums::POPUP_COMMON)) << "it is not for sale";
    EXPECT_FALSE(items().buy_item(item_enum::TYPE_HP_POTION));
    restart();
    EXPECT_EQ(obj::item_save_data::getInstance().make_info(), parse(R"({"i":{"0":2,"1111":0,"1112":0}})"));
}

TEST_F(battle_items, the_revival_stone_works_once_in_a_battle) {
    EXPECT_FALSE(items().use_item(item_enum::TYPE_REVIVAL_STONE));
    items().take_item(item_enum::TYPE_REVIVAL_STONE, 3, false);
    EXPECT_TRUE(items().use_item(item_enum::TYPE_REVIVAL_STONE));
    // The refused second use costs nothing: 3 stones less two accepted uses leave the 1 checked at
    // the end.
    EXPECT_FALSE(items().use_item(item_enum::TYPE_REVIVAL_STONE));
    items().reset_use_revival_item();
    EXPECT_TRUE(items().use_item(item_enum::TYPE_REVIVAL_STONE));
    EXPECT_EQ(items().get_count(item_enum::TYPE_REVIVAL_STONE), 1);
}

TEST_F(battle_items, each_item_card_turns_into_one_item) {
    items().take_card(200);
    int gains = 0;
    // A card gives either a counted item or doll time, and the two report through different
    // events, so both listeners feed one counter.
    items().add_event_listener(item_manager::EVENT_REFRESH_COUNT, owner(), [&] { ++gains; });
    items().add_event_listener(item_manager::EVENT_BUFF_DOLL_REFRESH, owner(), [&] { ++gains; });
    while (items().use_card(true)) {
    }
    EXPECT_EQ(gains, 200);
    restart();
    EXPECT_EQ(items().card_count(), 0);
    for (unsigned index = item_enum::TYPE_HP_POTION; index <= item_enum::TYPE_INVINCIBLE; ++index)
        EXPECT_GT(items().get_count(index), 0) << index;
}

TEST_F(battle_items, a_doll_adds_its_time_once_and_runs_down_only_while_the_timer_runs) {
    EXPECT_FALSE(doll_timer().start_timer());
    items().take_item(item_enum::TYPE_GOLD_DOLL_10M, 3, false);
    EXPECT_EQ(items().get_count(item_enum::TYPE_GOLD_DOLL_10M), 0);
    for (int spell = 0; spell < 2; ++spell) {
        EXPECT_TRUE(doll_timer().start_timer());
        // Two runs of 2.6 seconds cost 2 whole seconds each, so 600 becomes 596; joining them
        // first would give 5.2 and charge 5. The 5 seconds with the timer stopped cost nothing.
        run(2.6);
        EXPECT_TRUE(doll_timer().stop_timer());
        run(5);
    }
    EXPECT_EQ(items().gold_doll_remain_time(), 600) << "nothing is charged yet";
    EXPECT_TRUE(doll_timer().sub_remain_time());
    EXPECT_EQ(items().gold_doll_remain_time(), 596);

    // This leaves 2 seconds, less than the next run lasts, so the charge has to stop at 0.
    items().sub_gold_doll_sec(594);
    doll_timer().start_timer();
    run(3.5);
    doll_timer().sub_remain_time();
    EXPECT_EQ(items().gold_doll_remain_time(), 0);
    EXPECT_TRUE(did_open(popup_enums::POPUP_NOTICE));
    EXPECT_FALSE(doll_timer().stop_timer()) << "it stopped by itself";
}

// Each doll pairs a gold and an exp item of one duration; any other item is no doll and the item card has no row.
TEST_F(battle_items, dolls_pair_by_duration_and_prices_rise_from_the_second_level) {
    const std::tuple<int, int, int> dolls[] = {{5, 1200, 0},  {6, 1200, 1},   {7, 3600, 0}, {8, 3600, 1},
                                               {9, 86400, 0}, {10, 86400, 1}, {11, 600, 0}, {12, 600, 1},
                                               {0, 0, -1},    {13, 0, -1},    {99, 0, -1}};
    for (const auto& [index, seconds, type] : dolls) {
        EXPECT_EQ(item_enum::get_buff_sec(index), seconds) << index;
        EXPECT_EQ(item_enum::convert_buff_doll_type_using_index(index), type) << index;
    }
    EXPECT_EQ(item_enum::convert_item_index_using_buff_doll_type(item_enum::BUFF_DOLL_TYPE_GOLD), 5);
    EXPECT_EQ(item_enum::convert_item_index_using_buff_doll_type(item_enum::BUFF_DOLL_TYPE_EXP), 6);
    EXPECT_EQ(item_enum::convert_item_index_using_buff_doll_type(item_enum::BUFF_DOLL_TYPE_ALL), -1);
    EXPECT_TRUE(item_enum::get_buff_doll_normal_name(13).empty());
    EXPECT_FALSE(obj::item_table::getInstance().get_data_using_index(item_enum::TYPE_CARD));

    // The step counts from the second level on: level 10 gives 1000 + 9 * 100 = 1900, and level 0
    // stays at 1000 instead of falling to 900.
    for (const auto& [level, price] : {std::pair{0, 1000}, {1, 1000}, {2, 1100}, {10, 1900}})
        EXPECT_EQ(items().calc_cost(1000, 100, level), price) << level;
}

TEST_F(battle_items, a_damaged_save_loads_what_is_sound) {
    // The negative count of item 0 and the object are dropped, the text "3" is read as 3, and
    // 1e300 is cut to the largest int, where 5 more potions change nothing. Index 7 is a doll,
    // which keeps no count, so its 5 is dropped too.
    items().load_info(parse(R"({"0":-4,"1":1e300,"2":"3","3":{},"7":5,"16":2,"x":9,"1111":-1,"1112":90})"));
    EXPECT_TRUE(items().take_item(item_enum::TYPE_MP_POTION, 5, false));
    EXPECT_EQ(items().save_info(), parse(R"({"1":2147483647,"2":3,"16":2,"1111":0,"1112":90})"))
        << "a count is kept for an index that the table lacks";
}

TEST_F(battle_items, holdings_keep_their_order_and_never_go_below_zero) {
    logic::util::counted_holdings held;
    // Rows are taken in numeric key order, 2 before 10. Rows without a type are skipped, the
    // second row of type 1 adds nothing to the 2 already held, -3 becomes 0, and saving numbers
    // the rows anew from 0.
    held.load(parse(R"({"10":{"t":1,"c":2},"2":{"t":7,"c":-3},"3":null,"4":{"c":1},"11":{"t":1,"c":9}})"));
    EXPECT_FALSE(held.use(1, 3));
    EXPECT_TRUE(held.use(1, 2));
    EXPECT_FALSE(held.add(4, 0));
    EXPECT_FALSE(held.load("x"));
    EXPECT_EQ(held.save().dump(), R"({"0":{"t":7,"c":0},"1":{"t":1,"c":0}})");
}

} // namespace

} // namespace packbound
