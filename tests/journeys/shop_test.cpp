/*
 * Plays the shop as a player would, by touching prices, tabs and buttons, and compares the purse,
 * the inventory, the pick cards and the shown texts before and after. Most tests start with
 * enter(), which logs in a profile without pick cards, then open the shop on a tab and buy through
 * a question popup. Balances live in singletons of the running game, so each test copies them
 * before it acts. Several tests restart the game to see that what was paid and what was gained are
 * both kept. Others check the layout, the tabs, the scrolling and the ways into the shop.
 */
#include "engine/device/rewarded_video.h"
#include "engine/runtime/loop.h"
#include "engine/vexel/text_field.h"
#include "game/contents/shop/shop_part.h"
#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/roulette/roulette_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/stat_obj/stat_obj_enum.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/logic/util/util_time.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/tab/icon_tab.h"
#include "game/ui/popup/args/cube_pick_overview_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_card_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/pick/pick_multi_result.h"
#include "tests/support/journey_test.h"
#include "tests/support/popup_probe.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/popup_sample_args.h"

#include <algorithm>
#include <optional>
#include <random>

namespace packbound {
namespace {

using ee = logic::equipment::equipment_enum;
namespace goods = logic::shop::shop_enum;
using logic::shop::shop_manager;

// Returns the live user data, not a snapshot: copy gold() or ruby() into a local before a
// purchase, or there is nothing left to compare with.
auto& purse() { return logic::user::user_data::getInstance(); }
int stored() { return logic::stat_obj::stat_obj_manager::getInstance().inventory_obj_count(); }

// The expected price comes from the same manager that the shop asks, so the tests follow a change
// in the price table. Call it only once the game has started.
double price_of(int in_goods_type) {
    return shop_manager::getInstance().calc_product_cost_info(in_goods_type).value().cost;
}

// These texts serve as search keys on the screen, so they must match the shown price to the
// letter: 90000 becomes "90,000", and a ruby price carries an "x" before it.
std::string gold_text(double in_cost) { return UserCurrency::thousandsSeperate(in_cost); }
std::string ruby_text(double in_cost) { return "x" + UserCurrency::thousandsSeperate(in_cost); }

class shop_journey : public journey_test {
protected:
    /// A place inside the shop's list on any screen, away from its prices.
    static constexpr engine::point LIST_MIDDLE{200, 600};

    // Starts the game and then empties the pick cards. Tests that need cards must take them after
    // this call. Taking -1000 is expected to stop at zero: a later test takes 12 cards and then
    // looks for a count of exactly 12.
    void enter(const char* in_profile = "late") {
        start({.profile = in_profile});
        // The rows show their prices only while no pick card stands in for them.
        for (int card = 0; card <= 24; ++card)
            logic::equipment::equipment_card::equipment_card_info_manager::getInstance().take_card(card, -1000);
        for (int grade = 0; grade <= 2; ++grade)
            logic::cube::cube_card::cube_card_info_manager::getInstance().take_card(grade, -1000);
    }

    // Only waits for the popup to show. Sub-tab contents may need a further game->run() before
    // they are read, as several tests do.
    testing::AssertionResult open(int in_tab, int in_sub_tab) {
        shop_manager::getInstance().show_shop(in_tab, in_sub_tab);
        return await_popup(popup_enums::POPUP_SHOP);
    }

    /// Scrolls the shown list up until the text comes into view.
    bool reveal(const std::string& in_text) {
        // Looks before each drag, so a text that is already in view moves nothing. After four
        // drags of 300 it gives up, which bounds the search at a scroll of about 1200.
        for (int tries = 0; tries < 4 && !game->find(in_text); ++tries) {
            game->drag(LIST_MIDDLE, {LIST_MIDDLE.x, LIST_MIDDLE.y - 300}, 0.5);
            // Gives the list a second to come to rest, so that the next look and a later press
            // meet rows that stand still.
            game->run(1);
        }
        return game->find(in_text).has_value();
    }

    /// Presses a price, then confirms in the question that it opens.
    void buy(const std::string& in_price, int in_question) {
        // A failed ASSERT here returns from buy() only, and the calling test goes on. The callers
        // therefore check the balance and the goods themselves afterwards.
        ASSERT_TRUE(reveal(in_price));
        ASSERT_TRUE(press(in_price));
        ASSERT_TRUE(await_popup(in_question));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        // Time for the purchase to go through and for its result to come up; the callers read the
        // purse straight after this.
        game->run(1.5);
    }

    // Takes the two balances from before the purchase and returns what has left the purse since
    // then, in the asked currency. Any pay type other than gold is read as ruby.
    static double spent(int in_pay_type, double in_gold, double in_ruby) {
        return in_pay_type == goods::PAY_TYPE_GOLD ? in_gold - purse().gold() : in_ruby - purse().ruby();
    }
};

// Runs one purchase for each row of the table, then the gold packs and an item, and at last
// restarts the game. The purchases build on one another in a single game, so each step takes its
// own snapshot first.
TEST_F(shop_journey, every_price_charged_is_the_price_tables_and_the_goods_come_once) {
    enter();
    const struct {
        const char* what;
        int tab;
        int sub_tab;
        // 0 pays in gold and 1 in ruby, so 1 - pay_type names the other currency.
        int pay_type;
        double cost;
        // The popup that asks before the purchase; it differs between normal picks, premium picks
        // and cubes.
        int question;
        int result;
        // How far the inventory count must rise, which is 10 for the ten-fold pick.
        int pieces;
    } cases[] = {
        {"normal weapon", 0, ee::TYPE_WEAPON, 0, price_of(goods::TYPE_PICK_WEAPON_NORMAL),
         popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"ten weapons", 0, ee::TYPE_WEAPON, 0,
         static_cast<double>(logic::equipment::util::calc_multi_cost(price_of(goods::TYPE_PICK_WEAPON_NORMAL))),
         popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT, 10},
        {"premium weapon", 0, ee::TYPE_WEAPON, 1, price_of(goods::TYPE_PICK_WEAPON_PREMIUM),
         popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"premium 61 weapon", 0, ee::TYPE_WEAPON, 1, price_of(goods::TYPE_PICK_EQUIPMENT_PREMIUM_61),
         popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"normal shield", 0, ee::TYPE_SHIELD, 0, price_of(goods::TYPE_PICK_ARMOR_NORMAL),
         popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"premium shield", 0, ee::TYPE_SHIELD, 1, price_of(goods::TYPE_PICK_ARMOR_PREMIUM),
         popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"normal ring", 0, ee::TYPE_ACCESSORY, 0, price_of(goods::TYPE_PICK_ACCESSARY_NORMAL),
         popup_enums::POPUP_COMMON_CONFIRM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"premium ring", 0, ee::TYPE_ACCESSORY, 1, price_of(goods::TYPE_PICK_ACCESSARY_PREMIUM),
         popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM, popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, 1},
        {"normal cube", 0, goods::SUB_TAB_CUBE, 0, price_of(goods::TYPE_PICK_CUBE_NORMAL),
         popup_enums::POPUP_CUBE_PICK_CONFIRM, popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE, 1},
        {"level 51 cube", 0, goods::SUB_TAB_CUBE, 1, price_of(goods::TYPE_PICK_CUBE_NORMAL_51),
         popup_enums::POPUP_CUBE_PICK_CONFIRM, popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE, 1},
        {"legend cube", 0, goods::SUB_TAB_CUBE, 1, price_of(goods::TYPE_PICK_CUBE_GRADE_A_51),
         popup_enums::POPUP_CUBE_PICK_CONFIRM, popup_enums::POPUP_REWARD_DETAIL_CUBE_HAVE, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(open(goods::TAB_EQUIPMENT, each.sub_tab));
        const double gold = purse().gold(), ruby = purse().ruby();
        const int before = stored();
        buy(each.pay_type == 0 ? gold_text(each.cost) : ruby_text(each.cost), each.question);
        EXPECT_EQ(spent(each.pay_type, gold, ruby), each.cost);
        // The other currency must not move at all, which catches a price taken from the wrong
        // balance.
        EXPECT_EQ(spent(1 - each.pay_type, gold, ruby), 0);
        EXPECT_EQ(stored(), before + each.pieces);
        EXPECT_TRUE(await_popup(each.result));
        // The result lies over the shop, so it goes first; the next case then starts from a closed
        // shop.
        game->close(each.result);
        game->close(popup_enums::POPUP_SHOP);
        game->run(0.5);
    }

    // Gold for ruby: every pack pays its table's price and brings its table's value.
    for (int type = goods::TYPE_GOLD1; type <= goods::TYPE_GOLD6; ++type) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(open(goods::TAB_GOODS, goods::SUB_TAB_GOLD));
        // The cost is the ruby to be paid and the value is the gold to be gained. Both are read
        // before the purchase and compared exactly.
        const auto price = shop_manager::getInstance().calc_product_cost_info(type).value();
        const double gold = purse().gold(), ruby = purse().ruby();
        buy(ruby_text(price.cost), popup_enums::POPUP_COMMON_CONFIRM);
        EXPECT_EQ(ruby - purse().ruby(), price.cost);
        EXPECT_EQ(purse().gold() - gold, price.value);
        game->close(popup_enums::POPUP_SHOP);
        game->run(0.5);
    }

    // An item's price grows with the hero's level.
    ASSERT_TRUE(open(goods::TAB_ITEM, 0));
    const auto potion = shop_manager::getInstance().calc_product_cost_info3(goods::CATEGORY_ITEM, 0, 1000, 100, -1);
    const double gold = purse().gold();
    const int potions = obj::item_manager::getInstance().get_count(0);
    // An item is bought by the touch on its price alone, without a question, which is why buy() is
    // not used here.
    ASSERT_TRUE(press(gold_text(potion.cost)));
    game->run(1);
    EXPECT_EQ(gold - purse().gold(), potion.cost);
    EXPECT_EQ(obj::item_manager::getInstance().get_count(0), potions + 1);

    // After a restart all of it is still owned and paid, exactly once.
    const double kept_gold = purse().gold(), kept_ruby = purse().ruby();
    const int kept_pieces = stored();
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(purse().gold(), kept_gold);
    EXPECT_EQ(purse().ruby(), kept_ruby);
    EXPECT_EQ(stored(), kept_pieces);
    EXPECT_EQ(obj::item_manager::getInstance().get_count(0), potions + 1);
}

// Follows one new player through a card pick, a premium pick and its repeat, a skill and a special
// armour. The shop stays open from the first touch to the last, so each part must close its result
// popup before the next one presses a tab.
TEST_F(shop_journey, a_card_pick_a_skill_and_an_armour_by_touches_and_a_pick_repeated_from_its_result) {
    enter("early");
    // Gives the early profile enough to spend, so that the purchases do not hang on what it
    // happens to hold.
    purse().gold_add(10'000'000, "test");
    purse().ruby_add(10'000, "test");
    auto& cards = logic::equipment::equipment_card::equipment_card_info_manager::getInstance();
    cards.take_card(logic::equipment::equipment_card::equipment_card_enum::TYPE_WEAPON_NORMAL, 1);

    // The card stands in for the price, and is gone after one pick.
    ASSERT_TRUE(press(lang_text(lang_enum::MENU_MARKET)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
    const double gold = purse().gold();
    int pieces = stored();
    // With a card held, the row shows the card count where the price was, and that text is what
    // gets pressed. The question still comes first.
    buy(lang_text(lang_enum::PICK_COUNT2, 1), popup_enums::POPUP_COMMON_CONFIRM);
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    EXPECT_EQ(cards.get_count(logic::equipment::equipment_card::equipment_card_enum::TYPE_WEAPON_NORMAL), 0);
    EXPECT_EQ(stored(), pieces + 1);
    // The card paid for the pick, so the gold must stand exactly where it was.
    EXPECT_EQ(purse().gold(), gold);
    game->close(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    game->run(0.5);

    // A paid pick repeats from its result, at the same price.
    const double premium = price_of(goods::TYPE_PICK_WEAPON_PREMIUM);
    double ruby = purse().ruby();
    pieces = stored();
    buy(ruby_text(premium), popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    game->run(3);
    // The result popup carries the same price text as the shop's row, and pressing it there asks
    // for the pick again.
    ASSERT_TRUE(press(ruby_text(premium)));
    // The repeat may ask its question at once, within a second, or not at all. The confirm is
    // pressed only if the question came; the totals below must hold in all three cases.
    if (game->state().shows(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM) ||
        await_popup(popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM, 1)) {
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    }
    game->run(1.5);
    // The snapshots were taken before the first of the two picks, so both the ruby and the pieces
    // count double.
    EXPECT_EQ(ruby - purse().ruby(), 2 * premium);
    EXPECT_EQ(stored(), pieces + 2);
    game->close(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    game->run(0.5);

    // A skill leaves the list once bought, by a hero of its level.
    logic::dress::full_set::full_set_info_manager::getInstance().get_item(0)->exp(1e12);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_SKILL)));
    game->run(1);
    // This local must outlive the checks below, because first is an iterator into it.
    const auto skills = logic::skill::data::local_data::getInstance().data();
    // Finds the skill on sale with the lowest level requirement. Skills of another type, without a
    // price or already owned get the key 1'000'000, so they lose to a skill that is on sale at any
    // lower level.
    const auto first = std::ranges::min_element(skills, {}, [](const auto& in_skill) {
        const bool sold = in_skill.type() == 0 && in_skill.cost_type() != -1 &&
                          !logic::skill::info::skill_info_manager::getInstance().get_item(in_skill.index());
        return sold ? in_skill.enable_level() : 1'000'000;
    });
    ASSERT_TRUE(shows(first->name()));
    // The premium picks have spent ruby since the last snapshot, so it is taken anew.
    ruby = purse().ruby();
    const double before_gold = purse().gold();
    buy(first->cost_type() == goods::PAY_TYPE_GOLD ? gold_text(first->cost_value()) : ruby_text(first->cost_value()),
        popup_enums::POPUP_COMMON_CONFIRM);
    EXPECT_TRUE(logic::skill::info::skill_info_manager::getInstance().get_item(first->index()));
    // The skill may cost gold or ruby; its own cost type chooses both the text to press and the
    // balance to compare.
    EXPECT_EQ(spent(first->cost_type(), before_gold, ruby), first->cost_value());
    game->close(popup_enums::POPUP_REWARD_DETAIL_SKILL);
    game->run(0.5);
    EXPECT_FALSE(shows(first->name()));

    // A special armour leaves the list once bought.
    ASSERT_TRUE(press(lang_text(lang_enum::SPEICAL)));
    game->run(1);
    const auto* armor = logic::equipment::data::local_data::getInstance().get_data_using_index(ee::INDEX_ARMOR_BLOOD);
    // Other rows may carry the same price, so the test counts them and expects one fewer
    // afterwards: three rows would become two. Looking for the price to vanish would fail in that
    // case.
    const std::size_t offered = game->find_all(gold_text(armor->cost())).size();
    ASSERT_GT(offered, 0U);
    const double armor_gold = purse().gold();
    pieces = stored();
    buy(gold_text(armor->cost()), popup_enums::POPUP_COMMON_CONFIRM);
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    EXPECT_EQ(armor_gold - purse().gold(), armor->cost());
    EXPECT_EQ(stored(), pieces + 1);
    game->close(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT);
    game->run(0.5);
    EXPECT_EQ(game->find_all(gold_text(armor->cost())).size(), offered - 1);
}

// After a pick the rows in view are brought up to date where they stand, not made anew.
TEST_F(shop_journey, a_free_ten_fold_pick_brings_the_rows_up_to_date_in_place) {
    enter();
    using card_enum = logic::equipment::equipment_card::equipment_card_enum;
    auto& cards = logic::equipment::equipment_card::equipment_card_info_manager::getInstance();
    // Twelve cards are enough for one ten-fold pick but not for a second, so the same row shows
    // both of its states in this test.
    cards.take_card(card_enum::TYPE_WEAPON_NORMAL, 12);
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    const std::string ten_fold = lang_text(lang_enum::EQUIPMENT_MULTI_PICK, ee::str_equipment(ee::TYPE_WEAPON));
    ASSERT_TRUE(reveal(ten_fold));
    // Returns the address of the node that shows the ten-fold title, or null if it is not on
    // screen. The same address before and after the pick proves that the row was kept and not
    // rebuilt.
    const auto title_node = [&] {
        for (const engine::shown_node& node : game->nodes())
            if (node.description.text == ten_fold) return node.node;
        // The cast gives both returns one type, which the lambda needs to deduce its result.
        return static_cast<engine::display_object*>(nullptr);
    };
    const engine::display_object* const before = title_node();
    // The single row and the ten-fold row both show the card count, hence two matches.
    ASSERT_EQ(game->find_all(lang_text(lang_enum::TXT_PICK_COUNT, 12)).size(), 2U);
    // Ten picks cost as much as nine: 10 * 10,000 * 9 / 10 gives 90,000. While the cards cover the
    // pick, this price must not show.
    EXPECT_FALSE(shows(gold_text(10 * price_of(goods::TYPE_PICK_WEAPON_NORMAL) * 9 / 10)));

    // The lower of the two is the ten-fold row's.
    game->tap(game->find_all(lang_text(lang_enum::TXT_PICK_COUNT, 12)).back().box.center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1.5);
    // 12 - 10 leaves two cards.
    EXPECT_EQ(cards.get_count(card_enum::TYPE_WEAPON_NORMAL), 2);
    game->close(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT);
    game->run(0.5);
    EXPECT_EQ(title_node(), before);
    // Two cards no longer cover ten picks, so the ten-fold row goes back to its gold price, while
    // the count of 2 still stands in the single row.
    EXPECT_TRUE(shows(gold_text(10 * price_of(goods::TYPE_PICK_WEAPON_NORMAL) * 9 / 10)));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PICK_COUNT, 2)));
}

// The ten-pick's result repeats it: for its gold price under the fixed caption, or for ten cards while they are held.
TEST_F(shop_journey, the_ten_pick_result_repeats_the_pick_for_gold_or_for_ten_cards) {
    enter();
    using card_enum = logic::equipment::equipment_card::equipment_card_enum;
    auto& cards = logic::equipment::equipment_card::equipment_card_info_manager::getInstance();
    purse().gold_add(1'000'000, "test");
    const double ten = logic::equipment::util::calc_multi_cost(price_of(goods::TYPE_PICK_WEAPON_NORMAL));
    // Pins the amount and its format in one step, since the literal "90,000G" is pressed and
    // searched for below.
    ASSERT_EQ(gold_text(ten) + "G", "90,000G");
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    buy(gold_text(ten), popup_enums::POPUP_COMMON_CONFIRM);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT));
    // No cards are held yet, so the result must not offer the repeat for cards.
    EXPECT_FALSE(shows(lang_text(lang_enum::PICK_10_2)));

    // Taken after the first ten-fold pick, so only the repeat is measured.
    double gold = purse().gold();
    int pieces = stored();
    ASSERT_TRUE(press("90,000G"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1.5);
    EXPECT_EQ(gold - purse().gold(), ten);
    EXPECT_EQ(stored(), pieces + 10);
    game->close(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT);
    game->run(0.5);

    cards.take_card(card_enum::TYPE_WEAPON_NORMAL, 10);
    // The result is shown directly with sample arguments instead of through another pick. The ten
    // cards are already held at this point, so the popup opens with the card caption.
    popup_manager::getInstance().show(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT,
                                      drive::sample_arg(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_EQUIPMENT_PICK_NORMAL_FREE_MULTI_RESULT));
    // The gold caption and the card caption exclude each other, as the check before the repeat
    // showed the other way round.
    EXPECT_FALSE(shows("90,000G"));
    gold = purse().gold();
    pieces = stored();
    ASSERT_TRUE(press(lang_text(lang_enum::PICK_10_2)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1.5);
    EXPECT_EQ(cards.get_count(card_enum::TYPE_WEAPON_NORMAL), 0);
    // The ten cards alone pay for this repeat; the ten pieces arrive and the gold stays.
    EXPECT_EQ(purse().gold(), gold);
    EXPECT_EQ(stored(), pieces + 10);
}

// The cube overview tells every stat a cube can roll, by name and range.
TEST_F(shop_journey, the_cube_overview_lists_every_stat_range_of_a_cube) {
    enter();
    constexpr int LEGEND = 2;
    popup_manager::getInstance().show(popup_enums::POPUP_CUBE_PICK_OVERVIEW, cube_pick_overview_arg{LEGEND});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_PICK_OVERVIEW));
    // The first cube of the grade stands for all of them here: its name and stat ranges are the
    // ones looked for.
    const auto first = logic::cube::data::local_data::getInstance().get_data_vec_using_grade(LEGEND).value().front();
    ASSERT_TRUE(shows(logic::cube::cube_manager::getInstance().str_name_using_data(first, true)));
    // A lone stat would leave the loop below with little to tell, so the cube must have at least
    // two.
    ASSERT_GT(first->stat_vec().size(), 1U);
    for (const auto& range : first->stat_vec()) {
        SCOPED_TRACE(range.index());
        EXPECT_TRUE(shows(obj::stat_manager::getInstance().str_name(range.index())));
        EXPECT_TRUE(shows(logic::cube::cube_manager::getInstance().str_stat_min_max(range)));
    }
}

// Compares the whole sequence of row titles for each equipment type, so a missing row, an extra
// one or a changed order fails the test.
TEST_F(shop_journey, card_rows_stand_above_the_paid_rows_of_their_equipment_type) {
    enter();
    using card_enum = logic::equipment::equipment_card::equipment_card_enum;
    auto& cards = logic::equipment::equipment_card::equipment_card_info_manager::getInstance();
    cards.take_card(card_enum::TYPE_ALL_TOP10, 1);
    cards.take_card(card_enum::TYPE_ARMOR_GRADE_B, 2);
    // Row titles are told from other texts by their leading "<". They are gathered in the order of
    // the node list.
    const auto titles_shown = [this] {
        std::vector<std::string> titles;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.text.starts_with("<")) titles.push_back(node.description.text);
        return titles;
    };
    // The four rows that cost gold or ruby, in the order in which they are expected, for any
    // equipment type.
    const auto paid = [](int in_type) {
        const std::string type = ee::str_equipment(in_type);
        return std::vector<std::string>{
            lang_text(lang_enum::EQUIPMENT_PREMIUM_PICK2, type), lang_text(lang_enum::TXT_PICK_PREMIUM, type),
            lang_text(lang_enum::TXT_PICK_NORMAL, type), lang_text(lang_enum::EQUIPMENT_MULTI_PICK, type)};
    };
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    std::vector<std::string> weapon = paid(ee::TYPE_WEAPON);
    weapon.insert(weapon.begin(), lang_text(lang_enum::EQUIPMENT_TOP10_PICK));
    EXPECT_EQ(titles_shown(), weapon);
    // The single and the ten-fold summons share their description, which names the range and the equipment type.
    EXPECT_TRUE(shows(lang_text(lang_enum::EQUIPMENT_MULTI_PICK_DESC, ee::str_grade(ee::GRADE_D, false),
                                ee::str_grade(ee::GRADE_A, false), ee::str_equipment(ee::TYPE_WEAPON))));

    ASSERT_TRUE(press(lang_text(lang_enum::TXT_SHIELD)));
    game->run(1);
    std::vector<std::string> shield = paid(ee::TYPE_SHIELD);
    // The grade B card's row stands second, between the first paid row and the other three. The
    // all-types card adds nothing here, since its row belongs to the weapon list alone.
    shield.insert(shield.begin() + 1, lang_text(lang_enum::EQUIPMENT_B_PICK, ee::str_equipment(ee::TYPE_SHIELD)));
    EXPECT_EQ(titles_shown(), shield);
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PICK_COUNT, 2)));

    ASSERT_TRUE(press(lang_text(lang_enum::TXT_RING)));
    game->run(1);
    // Neither card has a row among the rings, so only the paid rows remain.
    EXPECT_EQ(titles_shown(), paid(ee::TYPE_ACCESSORY));
}

// A short quick drag that starts on a price moves the list: the price neither asks nor clicks; a touch does both.
// A cube's overview opens on a touch that ends on the picture's frame, its rim included, and on nothing beside it.
TEST_F(shop_journey, the_cube_overview_opens_from_the_pictures_frame_only) {
    enter();
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, goods::SUB_TAB_CUBE));
    game->run(1);
    // Keeps the first picture frame in the node list; the touches below are placed relative to its
    // left edge.
    std::optional<engine::rect> frame;
    for (const engine::shown_node& node : game->nodes())
        if (node.description.name == "obj_bg" && !frame) frame = node.box;
    ASSERT_TRUE(frame);
    // The miss comes first, because a hit opens the overview over the shop. With a frame that
    // starts at 100, this touch lands at 97 and the next one at 102, just inside the rim.
    game->tap({frame->x - 3, frame->center().y});
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CUBE_PICK_OVERVIEW));
    game->tap({frame->x + 2, frame->center().y});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_CUBE_PICK_OVERVIEW));
}

// A paused game hears that it may go on once the shop is out of sight, before the shop lets go of its screen.
TEST_F(shop_journey, closing_tells_the_game_to_go_on_while_the_shop_is_hidden_and_still_held) {
    enter();
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    // Counted in the listener, so that a second resume event is noticed too.
    int resumes = 0;
    bool was_hidden_and_held = false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_RESUME, owner(), [&] {
        const auto* const shown = drive::popup_lookup::get_popup(popup_enums::POPUP_SHOP);
        // Judged at the moment of the event: the shop must still be found by the lookup but no
        // longer be visible. A second event makes this false again, because the counter is then 2.
        was_hidden_and_held = ++resumes == 1 && shown && !shown->visible();
    });
    ASSERT_TRUE(press("btn/btn_close"));
    game->run(1);
    EXPECT_EQ(resumes, 1);
    EXPECT_TRUE(was_hidden_and_held);
    // By now the lookup must have let the shop go, so the state seen by the listener was a passing
    // one.
    EXPECT_FALSE(drive::popup_lookup::get_popup(popup_enums::POPUP_SHOP));
}

// The shop hears its tabs until its fade-out ends, so a tab touched while it fades still changes the part.
TEST_F(shop_journey, a_tab_touched_while_the_shop_fades_out_still_shows_its_part) {
    enter();
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    const std::string pick_price = gold_text(price_of(goods::TYPE_PICK_WEAPON_NORMAL));
    ASSERT_TRUE(shows(pick_price));
    // The shop is hidden by a direct call and the tab is pressed with no time run in between, so
    // the touch falls into the fade-out.
    popup_manager::getInstance().hide(popup_enums::POPUP_SHOP);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_SKILL)));
    // Short on purpose: a longer run would let the shop disappear, and the price would then be
    // gone whatever the tab did.
    game->run(0.1);
    EXPECT_FALSE(shows(pick_price));
}

TEST_F(shop_journey, a_drag_from_a_price_neither_asks_nor_clicks) {
    enter();
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    const std::string price = gold_text(price_of(goods::TYPE_PICK_WEAPON_NORMAL));
    const auto effects = [] { return effects_started(); };
    ASSERT_FALSE(game->find_all(price).empty());
    const engine::point from = game->find_all(price).front().box.center();
    // The count of sound effects before the drag. It must stay the same through the drag and rise
    // by exactly one with the touch.
    const int sounds = effects();
    // Moves 40 up in a tenth of a second, starting on the middle of the price.
    game->drag(from, {from.x, from.y - 40}, 0.1);
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ(effects(), sounds);
    // Looks the price up again instead of reusing the starting point, because the drag may have
    // moved the list.
    ASSERT_TRUE(press(price));
    EXPECT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_EQ(effects(), sounds + 1);
}

// Goes through four purchases that must not happen: ten picks into nine free places, a closed
// question, a question whose shop has gone, and a single pick into a full bag. The gold snapshot
// serves the first three, since none of them may change it.
TEST_F(shop_journey, a_full_bag_or_a_cancel_charges_nothing) {
    enter();
    auto& bag = logic::equipment::info::equipment_info_manager::getInstance();
    const auto rows =
        logic::equipment::equipment_manager::getInstance().get_pick_enable_vec(ee::TYPE_WEAPON, ee::GRADE_D);
    // Fills the bag with copies of one low-grade weapon until nine places are left; with room for
    // 100 that would be 91 pieces.
    while (stored() < logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX - 9)
        bag.add_item_using_data_index(rows->front()->index(), -1, 0, false, false);
    const double gold = purse().gold();
    const double ten = logic::equipment::util::calc_multi_cost(price_of(goods::TYPE_PICK_WEAPON_NORMAL));

    // Ten pieces do not fit into nine places.
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    buy(gold_text(ten), popup_enums::POPUP_COMMON_CONFIRM);
    // The purchase is confirmed before the room is checked, so the refusal appears as a further
    // popup after the question.
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_COMMON));
    EXPECT_EQ(purse().gold(), gold);
    game->close(popup_enums::POPUP_COMMON);

    // Closing the question buys nothing.
    ASSERT_TRUE(press(gold_text(price_of(goods::TYPE_PICK_WEAPON_NORMAL))));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press("btn_close"));
    game->run(1);
    EXPECT_EQ(purse().gold(), gold);

    // The back key can close the shop under its question, which then buys nothing.
    ASSERT_TRUE(press(gold_text(price_of(goods::TYPE_PICK_WEAPON_NORMAL))));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    // The back key acts on the shop here and leaves its question standing, so the confirm button
    // can still be pressed below.
    game->back();
    game->run(1);
    ASSERT_FALSE(game->state().shows(popup_enums::POPUP_SHOP));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);
    EXPECT_EQ(purse().gold(), gold);

    // A full bag refuses a single pick too, before it charges.
    while (stored() < logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX)
        bag.add_item_using_data_index(rows->front()->index(), -1, 0, false, false);
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
    buy(ruby_text(price_of(goods::TYPE_PICK_WEAPON_PREMIUM)), popup_enums::POPUP_EQUIPMENT_PICK_PREMIUM);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_COMMON));
    // The count must stay at the limit; one more piece would mean that the pick went through.
    EXPECT_EQ(stored(), logic::stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX);
}

// Asks for sub-tabs that the equipment, goods and skill tabs do not have and checks what shows
// instead. The equipment and goods tabs fall back to a list of their own; the skill tab keeps the
// one on show.
TEST_F(shop_journey, an_asked_sub_tab_that_a_tab_lacks_leaves_it_or_shows_the_first) {
    enter();
    logic::equipment::equipment_card::equipment_card_info_manager::getInstance().take_card(
        logic::equipment::equipment_card::equipment_card_enum::TYPE_ALL_TOP10, 1);
    // The all-types cards' detail asks for sub-tab 999: the weapon list carries their rows and its own prices.
    ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_ALL));
    EXPECT_TRUE(shows(lang_text(lang_enum::EQUIPMENT_TOP10_PICK)));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PICK_NORMAL, lang_text(lang_enum::TXT_WEAPON))));
    EXPECT_TRUE(shows(gold_text(price_of(goods::TYPE_PICK_WEAPON_NORMAL))));
    // The ruby button of the currency bar asks the goods tab for a sub-tab that it lacks.
    shop_manager::getInstance().show_shop(goods::TAB_GOODS, 0);
    game->run(1);
    EXPECT_TRUE(shows(ruby_text(price_of(goods::TYPE_GOLD1))));

    // The skill tab stays on the support skills that it shows, and keeps its list as it was.
    const auto texts_shown = [this] {
        std::vector<std::string> texts;
        for (const engine::shown_node& node : game->nodes())
            if (!node.description.text.empty()) texts.push_back(node.description.text);
        return texts;
    };
    shop_manager::getInstance().show_shop(goods::TAB_SKILL, 1);
    game->run(1);
    const std::vector<std::string> support = texts_shown();
    // Visits the other sub-tab first to prove that the texts differ between the two. Without that,
    // the equality at the end would say nothing.
    shop_manager::getInstance().show_shop(goods::TAB_SKILL, 0);
    game->run(1);
    ASSERT_NE(texts_shown(), support);
    // Returns to the support skills, so that the request for 7 starts from them.
    shop_manager::getInstance().show_shop(goods::TAB_SKILL, 1);
    game->run(1);
    shop_manager::getInstance().show_shop(goods::TAB_SKILL, 7);
    game->run(1);
    EXPECT_EQ(texts_shown(), support);
}

// A tab that the bar lacks, above the last or below "nothing asked", selects no part: nothing stands under the bar.
TEST_F(shop_journey, a_tab_that_the_bar_lacks_shows_no_part) {
    enter();
    // 5 lies past the last tab. -1 means that nothing was asked, so -2 is the first value below
    // it.
    for (const int tab : {5, -2}) {
        ASSERT_TRUE(open(tab, 0)) << tab;
        game->run(1);
        for (const engine::shown_node& node : game->nodes())
            EXPECT_TRUE(node.description.name.find("sub_tab_btn") == std::string::npos) << tab;
        // Closes the shop, so that the second value starts from a fresh opening and not from the
        // first one's empty state.
        game->back();
        game->run(1);
    }
}

// Asked again for the sub-tab that it shows, as the gold shortage inside the shop asks, the gold list keeps its place.
TEST_F(shop_journey, the_gold_list_asked_again_for_its_sub_tab_keeps_its_place) {
    enter();
    ASSERT_TRUE(open(goods::TAB_GOODS, goods::SUB_TAB_GOLD));
    // The last pack is out of view at first, so finding it proves that the list has been scrolled.
    const std::string last = ruby_text(price_of(goods::TYPE_GOLD6));
    ASSERT_TRUE(reveal(last));
    const auto before = game->find(last);
    shop_manager::getInstance().show_shop(goods::TAB_GOODS, goods::SUB_TAB_GOLD);
    game->run(1);
    // A list that was built anew or sent back to its top would show the last pack elsewhere or not
    // at all.
    EXPECT_EQ(game->find(last), before);
}

// Only the colour tells the chosen tab's caption from the others, none of them outlined, and every caption, at its
// full size, stays on its tab.
TEST_F(shop_journey, the_tab_captions_read_plain_in_their_colours_and_stay_on_their_tab) {
    enter();
    ASSERT_TRUE(open(goods::TAB_ITEM, 0));
    int tabs = 0;
    for (const int caption : {lang_enum::TXT_EQUIPMENT, lang_enum::TXT_SKILL, lang_enum::TXT_ITEM, lang_enum::TXT_GOODS,
                              lang_enum::SPEICAL})
        for (const auto& each : game->find_all(lang_text(caption))) {
            const auto* const txt = dynamic_cast<const engine::text_field*>(each.node);
            // The same words can stand elsewhere on the screen, so only text fields that sit
            // directly in a tab are measured.
            if (!txt || !dynamic_cast<const icon_tab*>(txt->parent())) continue;
            SCOPED_TRACE(txt->text());
            ++tabs;
            const bool chosen = caption == lang_enum::TXT_ITEM;
            EXPECT_FALSE(txt->outline().has_value());
            EXPECT_EQ(txt->format().color, chosen ? 0x00CCCCu : 0x000000u);
            // The bounds are those of the drawn text in its own coordinates. They are turned into
            // screen coordinates before they are compared with the tab's face.
            const engine::rect ink = txt->text_bounds();
            const double left = txt->local_to_global({ink.x, 0}).x;
            const double right = txt->local_to_global({ink.x + ink.width, 0}).x;
            const engine::rect face = txt->parent()->global_bounds();
            // A caption that had to shrink to fit would report a smaller size than 22.
            EXPECT_EQ(txt->fitted_size(), 22);
            EXPECT_GE(left, face.x);
            EXPECT_LE(right, face.right());
        }
    // Guards the filter above: if it let no caption through, the checks in the loop would never
    // run.
    EXPECT_EQ(tabs, 5);
}

// Whichever tab is chosen, its check mark shows whole beside the close button.
TEST_F(shop_journey, the_chosen_tabs_check_mark_stands_clear_of_the_close_button) {
    enter();
    for (const int tab :
         {goods::TAB_EQUIPMENT, goods::TAB_SKILL, goods::TAB_ITEM, goods::TAB_GOODS, goods::TAB_SPECIAL}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(open(tab, 0));
        game->run(1);
        const auto closes = game->find_all("btn/btn_close");
        // The comparison below uses the only close button on screen; a second one would make it
        // unclear which is meant.
        ASSERT_EQ(closes.size(), 1u);
        int checks = 0;
        for (const auto& each : game->find_all("check")) {
            if (!dynamic_cast<const icon_tab*>(each.node->parent())) continue;
            ++checks;
            const engine::rect mark = each.box;
            const engine::rect close = closes.front().box;
            // Two boxes are apart if one ends before the other begins on either axis. Touching
            // edges count as apart: a mark that ends at 40 is clear of a button that starts at 40.
            const bool apart = mark.right() <= close.x || close.right() <= mark.x || mark.bottom() <= close.y ||
                               close.bottom() <= mark.y;
            EXPECT_TRUE(apart) << "check at " << mark.x << "," << mark.y << " under the close button at " << close.x
                               << "," << close.y;
        }
        // Exactly one tab may carry the mark, and it must have been found for the check above to
        // count.
        EXPECT_EQ(checks, 1);
    }
}

// The board and its list keep their size on every screen: a list longer than its box scrolls inside it.
// Only the part on show hears its lists' scrolling: the others are built and hidden without it, and lose it as
// they hide.
TEST_F(shop_journey, only_the_part_on_show_hears_its_lists) {
    enter();
    ASSERT_TRUE(open(goods::TAB_GOODS, goods::SUB_TAB_GOLD));
    const auto* const shop = drive::popup_lookup::get_popup(popup_enums::POPUP_SHOP);
    // Each part's lists, in tab order; the equipment part holds two.
    std::vector<std::pair<const contents::shop::shop_part_abstract*, list_obj*>> lists;
    // Walks the shop's children until the probe returns null. Children that are not shop parts,
    // such as the bar, are passed over.
    for (int child = 0; auto* const node = ui::popup::vexel::popup_probe::group_child(shop, child); ++child) {
        const auto* const part = dynamic_cast<const contents::shop::shop_part_abstract*>(node);
        if (!part) continue;
        for (const auto& inner : part->children())
            if (auto* const list = dynamic_cast<list_obj*>(inner.get())) lists.emplace_back(part, list);
    }
    ASSERT_EQ(lists.size(), 6U);
    // A list that was not listening takes its scrolling here and gives it back at once.
    const auto check = [&] {
        for (const auto& [part, list] : lists) {
            // add_event() answers true only if the list was not listening before, so the call
            // doubles as a question. What it switched on is switched off again at once, which
            // leaves the list as it was found.
            const bool was_off = list->add_event();
            if (was_off) list->remove_event();
            EXPECT_EQ(!was_off, part->visible());
        }
    };
    check();
    // Moving to another tab checks both directions: the goods part must lose its scrolling and the
    // equipment part must gain it.
    shop_manager::getInstance().show_shop(goods::TAB_EQUIPMENT, 0);
    game->run(1);
    check();
}

TEST_F(shop_journey, the_lists_keep_their_box_on_every_screen_and_scroll_inside_it) {
    std::optional<engine::rect> first_box;
    // A fresh game is started for each height, since the screen size belongs to the device that it
    // starts with.
    for (const int height : {1024, 1707}) {
        SCOPED_TRACE(height);
        start({.profile = "late", .device = {.screen_height = height}});
        ASSERT_TRUE(open(goods::TAB_GOODS, goods::SUB_TAB_GOLD));
        const auto boards = game->find_all("bg");
        const auto rows = game->find_all("list_type2");
        ASSERT_FALSE(boards.empty());
        ASSERT_FALSE(rows.empty());
        const engine::shown_node* const first = &rows.front();
        // The shop's board is the last "bg" drawn under the row.
        const engine::shown_node* board = nullptr;
        // The loop overwrites its choice, so the last board whose corner lies above and to the
        // left of the first row wins.
        for (const auto& each : boards)
            if (each.box.x <= first->box.x && each.box.y <= first->box.y) board = &each;
        ASSERT_TRUE(board);
        // Where the first row stands on the board, and the board's size, are the same on both screens.
        const engine::rect box{first->box.x - board->box.x, first->box.y - board->box.y, board->box.width,
                               board->box.height};
        // The first height only records the box; the second one is compared with it.
        if (first_box) {
            EXPECT_EQ(box, *first_box);
        } else {
            first_box = box;
        }
        const std::string last = ruby_text(price_of(goods::TYPE_GOLD6));
        // The last pack must be out of view before scrolling, or the list would not be longer than
        // its box and the test would prove nothing.
        EXPECT_FALSE(game->find(last));
        EXPECT_TRUE(reveal(last));
        // The scrolled rows stay inside the board.
        for (const auto& row : game->find_all("list_type2")) EXPECT_LE(row.box.bottom(), board->box.bottom());
        game->close(popup_enums::POPUP_SHOP);
        game->run(0.5);
    }
}

// Takes the ways into the shop one after the other and closes it after each, so that the next one
// has to open it again. The last ones start from the hub.
TEST_F(shop_journey, every_way_in_leads_to_the_shop) {
    enter();
    // The currency bar's gold, while the shop already shows, switches it in place.
    ASSERT_TRUE(open(goods::TAB_ITEM, 0));
    ASSERT_TRUE(press("goods_more"));
    game->run(1);
    EXPECT_TRUE(shows(ruby_text(price_of(goods::TYPE_GOLD1))));
    game->close(popup_enums::POPUP_SHOP);
    game->run(0.5);

    // A shortage of gold offers the shop.
    purse().gold_sub(purse().gold(), "test");
    // The purse has just been emptied, so this popup fits the state. Confirming it must lead to
    // the gold packs.
    shop_manager::getInstance().show_gold_shortage_popup();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
    EXPECT_TRUE(shows(ruby_text(price_of(goods::TYPE_GOLD1))));
    game->close(popup_enums::POPUP_SHOP);
    game->run(0.5);

    // The pick button of an all-types card's detail opens the weapon list, which carries the card's row.
    using card_enum = logic::equipment::equipment_card::equipment_card_enum;
    // The card is needed for the row that is looked for below; the detail popup alone would not
    // put it into the list.
    logic::equipment::equipment_card::equipment_card_info_manager::getInstance().take_card(card_enum::TYPE_ALL_TOP20,
                                                                                           1);
    popup_manager::getInstance().show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD,
                                      {card_enum::TYPE_ALL_TOP20, true});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_CARD));
    ASSERT_TRUE(press(lang_text(lang_enum::PICK_GO)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
    EXPECT_TRUE(shows(lang_text(lang_enum::EQUIPMENT_TOP20_PICK)));
    game->close(popup_enums::POPUP_SHOP);
    game->run(0.5);

    // The hub's shop button.
    ASSERT_TRUE(press(lang_text(lang_enum::MENU_MARKET)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PICK_NORMAL, lang_text(lang_enum::TXT_WEAPON))));
    game->close(popup_enums::POPUP_SHOP);
    game->run(0.5);

    // A cell of the battle items, which the hub shows beside a chosen pet, opens the items.
    constexpr engine::point FIRST_PET{400, 740};
    game->tap(FIRST_PET);
    game->run(1);
    // Each item's icon is its slot's button, 70 across; the sixth slot keeps the empty frame.
    int faces = 0;
    for (const auto& node : game->nodes()) {
        // faces is both the number of icons found and the index of the next one expected. The
        // icons must therefore come in item order; one that is out of turn is skipped and the
        // count falls short of 5.
        const auto* item = obj::item_table::getInstance().get_data_using_index(faces);
        if (!item || node.description.name != item->icon_file_path) continue;
        EXPECT_EQ(node.box.width, 70) << node.description.name;
        EXPECT_TRUE(node.touchable) << node.description.name;
        ++faces;
    }
    EXPECT_EQ(faces, 5);
    // The empty sixth slot leads to the items as well, and the shown count of item 0 proves that
    // their list is open.
    ASSERT_TRUE(press("item/empty"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
    EXPECT_TRUE(shows(lang_text(lang_enum::ITEM_HAVE, obj::item_manager::getInstance().get_count(0))));
}

TEST_F(shop_journey, a_purchase_cut_off_at_any_frame_keeps_its_price_and_its_goods_together) {
    enter();
    // A fixed seed repeats the same cut-off points on each run, so a failing round can be
    // replayed.
    std::mt19937 random(7);
    const double cost = price_of(goods::TYPE_PICK_WEAPON_NORMAL);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // The snapshots are renewed in each round, because an earlier round may or may not have
        // completed its purchase.
        const double gold = purse().gold();
        const int before = stored();
        ASSERT_TRUE(open(goods::TAB_EQUIPMENT, ee::TYPE_WEAPON));
        ASSERT_TRUE(press(gold_text(cost)));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        // Lets 0 to 5 frames pass after the confirming touch; at 0 the restart follows at once.
        game->run(static_cast<double>(random() % 6) * engine::FRAME_SECONDS);
        game->restart();
        ASSERT_TRUE(game->log_in());
        const int gained = stored() - before;
        EXPECT_TRUE(gained == 0 || gained == 1);
        // Ties the price to the goods: no piece means no charge and one piece means the full
        // price. Either outcome is right, but a mixture is not.
        EXPECT_EQ(gold - purse().gold(), cost * gained);
    }
}

TEST_F(shop_journey, the_event_screen_pays_an_advert_once_and_rests_it_across_a_restart) {
    enter();
    ASSERT_TRUE(open_popup(popup_enums::POPUP_EVENT));
    // Shows the other tabs and ends on the first one, so the rows checked below belong to a tab
    // that has been left and entered again.
    for (const int tab : {lang_enum::EVENT_TAB2, lang_enum::EVENT_TAB3, lang_enum::EVENT_TAB4, lang_enum::EVENT_TAB1}) {
        ASSERT_TRUE(press(lang_text(tab)));
        game->run(0.5);
    }
    // The ruby advert row tells its count as "x 5".
    EXPECT_TRUE(shows("x " + gold_text(logic::ad::ad_enum::AD_REWARD_RUBY)));
    const auto adverts = game->find_all(lang_text(lang_enum::AD_SHOW));
    // Both advert rows can be watched at the start. The count falls to one when the first of them
    // has paid and rests.
    ASSERT_EQ(adverts.size(), 2U);
    const double ruby = purse().ruby();
    game->tap(adverts.front().box.center());
    // The reward comes when the advert ends, so the test waits for the ruby to rise, for 20
    // seconds at most.
    ASSERT_TRUE(game->run_until([&] { return purse().ruby() > ruby; }, 20));
    EXPECT_EQ(purse().ruby(), ruby + logic::ad::ad_enum::AD_REWARD_RUBY);
    game->run(1);
    EXPECT_EQ(game->find_all(lang_text(lang_enum::AD_SHOW)).size(), 1U);

    game->restart();
    ASSERT_TRUE(game->log_in());
    ASSERT_TRUE(open_popup(popup_enums::POPUP_EVENT));
    // The resting time is kept over the restart: only the other advert is still on offer.
    EXPECT_EQ(game->find_all(lang_text(lang_enum::AD_SHOW)).size(), 1U);
}

TEST_F(shop_journey, the_roulette_advert_earns_a_spin_each_time_it_is_watched) {
    enter();
    const auto roulette_tab = [this] {
        ASSERT_TRUE(open_popup(popup_enums::POPUP_EVENT));
        ASSERT_TRUE(press(lang_text(lang_enum::EVENT_TAB2)));
        game->run(1);
    };
    const auto spins = [] { return logic::roulette::roulette_connect_manager::getInstance().free_count(); };
    // Watches one advert and waits until the spins reach the expected number. The wait accepts
    // more than that, so the tests compare the exact count afterwards. A failed ASSERT leaves only
    // this lambda.
    const auto watch = [&](int in_expected) {
        ASSERT_TRUE(press(lang_text(lang_enum::AD_SHOW)));
        ASSERT_TRUE(game->run_until([&] { return spins() >= in_expected; }, 20));
        // The message about the reward is closed first, or it would cover the button for the next
        // round.
        game->close(popup_enums::POPUP_COMMON);
        // A whole advert apart, as a player watching them back to back would be.
        game->run(engine::device::rewarded_video::SECONDS + 1);
    };
    roulette_tab();
    const int before = spins();
    watch(before + 1);
    // No rest: Watch is back at once and earns again.
    EXPECT_TRUE(shows(lang_text(lang_enum::AD_SHOW)));
    // An end time of 0 means that no rest was set for this advert.
    EXPECT_EQ(logic::game::save_data::getInstance().ad_cooltime_end_sec(logic::ad::ad_enum::AD_TYPE_ROULETTTE), 0);
    watch(before + 2);
    EXPECT_EQ(spins(), before + 2);

    game->restart();
    ASSERT_TRUE(game->log_in());
    // The restart has closed the event screen, so it is opened again on the roulette tab.
    roulette_tab();
    watch(before + 3);
    // Also proves that the two spins earned before the restart were kept.
    EXPECT_EQ(spins(), before + 3);
}

TEST_F(shop_journey, the_community_gift_comes_once) {
    enter();
    ASSERT_TRUE(logic::event::event_manager::getInstance().is_exist_event());
    ASSERT_TRUE(open_popup(popup_enums::POPUP_EVENT));
    ASSERT_TRUE(press(lang_text(lang_enum::EVENT_TAB4)));
    ASSERT_TRUE(press(lang_text(lang_enum::FACEBOOK_GO)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_EVENT_LIKE));
    const double gold = purse().gold(), ruby = purse().ruby();
    // The second visit repeats the first step for step and must bring nothing more, so the totals
    // below hold the gift once.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(press(lang_text(lang_enum::FACEBOOK_GO)));
        // Stands for the player leaving the game for the community page and coming back.
        game->deactivate();
        game->run(1);
        game->activate();
        game->run(1);
        game->close(popup_enums::POPUP_COMMON);
        // Brings the gift popup back for the next visit, whether or not the first visit closed it.
        game->popup(popup_enums::POPUP_EVENT_LIKE);
        game->run(1);
    }
    EXPECT_EQ(purse().gold(), gold + logic::event::connect_manager::LIKE_GOLD);
    EXPECT_EQ(purse().ruby(), ruby + logic::event::connect_manager::LIKE_RUBY);
    EXPECT_FALSE(logic::event::event_manager::getInstance().is_exist_event());
}

// Every sub-tab caption of the shop, in every language, is set at its full size, its ink clear of its face's rims.
TEST_F(shop_journey, the_sub_tab_captions_keep_their_size_and_stay_clear_of_their_faces_edges) {
    // The least distance that a caption must keep from the left and right edges of its face.
    constexpr double RIM = 12;
    int captions = 0;
    for (const char* language : {"en", "ja", "zh-TW", "zh-CN"}) {
        drive::options options{.profile = "late"};
        options.device.language = language;
        // The language belongs to the device, so each one needs a new start.
        start(options);
        for (const int tab :
             {goods::TAB_EQUIPMENT, goods::TAB_SKILL, goods::TAB_ITEM, goods::TAB_GOODS, goods::TAB_SPECIAL}) {
            // -1 asks for no sub-tab in particular. From the second tab on, the shop is already
            // open and only switches.
            ASSERT_TRUE(open(tab, -1));
            game->run(1);
            for (const auto& each : game->nodes()) {
                const auto* const txt = dynamic_cast<const engine::text_field*>(each.node);
                // Measures only the captions that sit directly in a sub-tab; other texts on the
                // screen are left out.
                if (!txt || !dynamic_cast<const sub_tab_item*>(txt->parent())) continue;
                const engine::rect ink = txt->text_bounds();
                const double left = txt->local_to_global({ink.x, 0}).x;
                const double right = txt->local_to_global({ink.x + ink.width, 0}).x;
                const engine::rect face = txt->parent()->global_bounds();
                SCOPED_TRACE(std::string(language) + " " + txt->text());
                // Unlike the main tabs, these captions have no fixed size here: the fitted size is
                // held against the size that the text's own format asks for.
                EXPECT_EQ(txt->fitted_size(), txt->format().size);
                EXPECT_GE(left - face.x, RIM);
                EXPECT_GE(face.right() - right, RIM);
                ++captions;
            }
        }
    }
    // Four languages with ten captions each over the five tabs. A sub-tab that is added or taken
    // away changes the 10.
    EXPECT_EQ(captions, 4 * 10);
}

} // namespace
} // namespace packbound
