/*
 * Exercises decks from purchase or grant, through filling with cards, to the reward, along with
 * the shop list and the saved form. The fixture loads a small table, and tests then act through
 * the deck manager and check the owned decks, held cards, purse or opened popups. A deck has to be
 * owned and its cards held before they can be equipped, and a reward needs the deck filled. A
 * finished deck may move from the owned decks to a completed set, and the last tests pin down how
 * loading settles a deck found in both.
 */
#include "tests/support/loadout_test.h"

#include <set>

#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/data/save_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/popup/vexel/popup_enums.h"

namespace packbound {

namespace deck_enum = logic::deck::deck_enum;
using item_enum = obj::item_enum;
using reward_enum = obj::reward_enum;
using logic::card::info::card_info_manager;
using logic::deck::deck_manager;
using logic::deck::info::deck_info_manager;
using logic::equipment::info::equipment_info_manager;
using logic::user::user_data;
using obj::item_manager;
using obj::pet_info_manager;
using obj::reward_manager;
using deck_table = logic::deck::data::local_data;

namespace {

// The values equal the "i" numbers of the rows in DECKS, so the two must be changed together.
enum { GOLD_DECK, PET_DECK, SWORD_DECK, BOSS_DECK, HARD_BOSS_DECK, LATE_BOSS_DECK };

// A slot of -1 is left out, so deck 0 asks for two cards, 3 and 7. Row 6 names no card and is
// there to be dropped on loading.
constexpr const char* DECKS = R"([
    {"i":0,"t":0,"c_t":0,"c_v":500,"c1":3,"c2":-1,"c3":7,"r_t":0,"r_v":900},
    {"i":1,"t":1,"c_t":1,"c_v":10,"c1":8,"r_t":9,"r_v":1},
    {"i":2,"t":5,"c_t":0,"c_v":10,"c1":9,"r_t":8,"r_i":295,"r_v":1},
    {"i":3,"t":3,"c1":34,"b_a_l":0,"r_t":1,"r_v":5},
    {"i":4,"t":3,"c1":34,"b_a_l":1,"r_t":1,"r_v":5},
    {"i":5,"t":3,"c1":35,"a_l":0,"a_s":10,"r_t":1,"r_v":5},
    {"i":6,"t":0,"c_t":0,"c_v":1}])";

// Loads DECKS before each test body; a test that loads another document works with that one from
// then on.
class decks : public loadout_test {
protected:
    decks() { deck_table::getInstance().load_document(parse(DECKS)); }

    // Leaves the deck filled with its reward still to be collected. A failed ASSERT here leaves
    // this helper but not the calling test, which would carry on with a deck partly filled.
    void take_and_fill(int in_index) {
        ASSERT_TRUE(manager.take(in_index, false));
        for (const int card : deck_table::getInstance().get_data_using_index(in_index)->card_index_vec()) {
            // The copy has to be held first, because equip_card refuses a card the player does not
            // have.
            held.add_item(card, -1, 0, true, false);
            ASSERT_TRUE(manager.equip_card(in_index, card, -1));
        }
    }

    // Reduces rows to their indexes in the same order, so that a comparison covers the sorting as
    // well as the contents.
    static std::vector<int> indexes(const logic::deck::util_deck_shop::deck_list& in_decks) {
        std::vector<int> listed;
        for (const auto* row : in_decks) listed.push_back(row->index());
        return listed;
    }

    // These references are taken when the fixture is built; after a restart() the tests call
    // getInstance() again instead.
    deck_manager& manager = deck_manager::getInstance();
    deck_info_manager& owned = deck_info_manager::getInstance();
    card_info_manager& held = card_info_manager::getInstance();
    user_data& purse = user_data::getInstance();
};

TEST_F(decks, a_deck_is_bought_filled_and_paid_once) {
    EXPECT_FALSE(manager.buy(GOLD_DECK));
    purse.gold_add(1000, "");
    EXPECT_FALSE(manager.buy(BOSS_DECK)) << "not for sale";
    EXPECT_FALSE(manager.buy(6)) << "a row without cards is dropped";
    EXPECT_TRUE(manager.buy(GOLD_DECK));
    EXPECT_FALSE(manager.buy(GOLD_DECK));

    EXPECT_FALSE(manager.equip_card(GOLD_DECK, 7, -1)) << "no copy";
    // Two copies of 7, so that the second attempt to equip it fails because the deck already has
    // it, not for lack of a copy. Card 8 is held but is not one of this deck's cards.
    for (const int card : {7, 7, 3, 8}) held.add_item(card, -1, 0, true, false);
    EXPECT_TRUE(manager.equip_card(GOLD_DECK, 7, -1));
    EXPECT_FALSE(manager.equip_card(GOLD_DECK, 7, -1));
    EXPECT_FALSE(manager.equip_card(GOLD_DECK, 8, -1));
    EXPECT_EQ(logic::deck::data::save_data::getInstance().make_info(),
              parse(R"({"i":{"0":{"i":0,"r":false,"e":{"0":7}}},"n_i":{"s_n":false,"i_n":true}})"));
    EXPECT_EQ(manager.str_progress(GOLD_DECK), "1/2");
    // True at 1/2 already, as a copy of card 3 is held though not equipped. Collecting the reward
    // is stricter and waits until it is in the deck.
    EXPECT_TRUE(manager.has_complete_and_not_receive());
    EXPECT_FALSE(manager.receive_reward(GOLD_DECK));

    manager.equip_card(GOLD_DECK, 3, -1);
    EXPECT_TRUE(manager.receive_reward(GOLD_DECK));
    EXPECT_FALSE(manager.receive_reward(GOLD_DECK));
    // A completed deck of this type cannot be taken again, unlike the short sword deck further
    // down.
    EXPECT_FALSE(manager.take(GOLD_DECK, false));
    // 1000 at the start, less the price of 500, plus the reward of 900. A second purchase or
    // reward would show here.
    EXPECT_EQ(purse.gold(), 1400);
    restart();
    EXPECT_TRUE(deck_info_manager::getInstance().is_complete(GOLD_DECK));
    // Of the two copies of card 7, one went into the deck and the other is still held.
    EXPECT_EQ(card_info_manager::getInstance().get_count(7), 1);
}

TEST_F(decks, the_new_flags_load_quietly_and_a_missing_flag_reads_as_cleared) {
    int refreshes = 0;
    manager.add_event_listener(deck_manager::EVENT_REFRESH_NEW, owner(), [&] { ++refreshes; });
    ASSERT_TRUE(manager.load(parse(R"({"s_n":false,"i_n":true})")));
    EXPECT_EQ(manager.save(), parse(R"({"s_n":false,"i_n":true})"));
    // i_n was true until now and is absent from this document, so it becomes false rather than
    // keeping its value.
    EXPECT_TRUE(manager.load(parse(R"({"s_n":true})")));
    EXPECT_TRUE(manager.is_shop_new());
    EXPECT_FALSE(manager.is_inventory_new());
    EXPECT_FALSE(manager.load(engine::json{}));
    EXPECT_TRUE(manager.is_shop_new()) << "nothing to load keeps both";
    EXPECT_FALSE(manager.is_inventory_new());
    // Covers the three loads above, including the ones that changed a flag.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(decks, a_ticket_lets_the_player_choose_the_pet) {
    take_and_fill(PET_DECK);
    item_manager::getInstance().take_item(item_enum::TYPE_PET_SELECT, 1, false);
    // With a ticket held, the reward is not given yet: the call answers false and opens the choice
    // of pet. The deck stays collectable until a pet is named, and after that a second choice is
    // refused.
    EXPECT_FALSE(manager.receive_reward(PET_DECK));
    EXPECT_TRUE(did_open(popup_enums::POPUP_PET_SELECT_TAKE));
    EXPECT_TRUE(manager.receive_reward_pet_select(PET_DECK, 5));
    EXPECT_TRUE(pet_info_manager::getInstance().get_item(5));
    EXPECT_FALSE(manager.receive_reward_pet_select(PET_DECK, 6));
}

TEST_F(decks, a_short_sword_deck_waits_for_room_and_can_be_had_again) {
    take_and_fill(SWORD_DECK);
    // Grants equipment until it is refused, which fills the room; the condition does the work, so
    // the body is empty.
    while (reward_manager::getInstance().take_reward_equipment(5, nullptr)) {
    }
    EXPECT_FALSE(manager.receive_reward(SWORD_DECK));
    EXPECT_TRUE(did_open(popup_enums::POPUP_COMMON));
    // Frees one place. The reward then succeeds, which shows that the earlier refusal did not use
    // up the deck.
    equipment_info_manager::getInstance().remove_item(0, false);
    EXPECT_TRUE(manager.receive_reward(SWORD_DECK));
    EXPECT_TRUE(manager.take(SWORD_DECK, false));
}

TEST_F(decks, boss_decks_come_free_and_take_the_cards_of_their_difficulty) {
    EXPECT_TRUE(manager.take_boss_deck());
    EXPECT_FALSE(manager.take_boss_deck());
    // The late deck's a_s of 10 is not reached yet, so the grant passes over it.
    EXPECT_FALSE(owned.get_item(LATE_BOSS_DECK));
    // The first copy completes the boss deck. The second is held and does not go to the hard deck,
    // although that deck asks for the same card. So the held count is 1 while the total is 2.
    for (int copy = 0; copy < 2; ++copy) reward_manager::getInstance().take_reward(reward_enum::TYPE_CARD, 34, 1);
    EXPECT_TRUE(manager.is_complete(BOSS_DECK));
    EXPECT_FALSE(manager.is_complete(HARD_BOSS_DECK));
    EXPECT_EQ(held.get_count(34), 1);
    EXPECT_EQ(held.get_total_count(34), 2);
}

TEST_F(decks, boss_decks_granted_are_told_of_only_once_the_intro_is_done) {
    auto& seen = tutorial::tutorial_data_manager::getInstance();
    for (const bool intro_done : {false, true}) {
        // Makes the boss decks due again, as the first pass has already granted them.
        owned.reset();
        seen.reset(false);
        if (intro_done) seen.push_data(tutorial::tutorial_enum::TYPE_INTRO, false, false);
        // Called to discard a notice recorded earlier: did_open forgets a popup once it has
        // reported it, as the two checks below also rely on.
        did_open(popup_enums::POPUP_NOTICE);
        EXPECT_TRUE(manager.take_boss_deck()) << intro_done;
        EXPECT_TRUE(owned.get_item(BOSS_DECK) && owned.get_item(HARD_BOSS_DECK)) << intro_done;
        EXPECT_EQ(did_open(popup_enums::POPUP_NOTICE), intro_done);
        EXPECT_FALSE(manager.take_boss_deck()) << "nothing is due any more";
        EXPECT_FALSE(did_open(popup_enums::POPUP_NOTICE));
    }
}

TEST_F(decks, stages_drop_only_decks_that_cannot_be_bought) {
    const auto& rewards = reward_manager::getInstance();
    EXPECT_FALSE(rewards.is_enable_take(0, 1, {reward_enum::TYPE_DECK, GOLD_DECK, 1, 1}));
    EXPECT_TRUE(rewards.is_enable_take(0, 1, {reward_enum::TYPE_DECK, BOSS_DECK, 1, 1}));
    // Once owned, the boss deck can no longer drop, even though it is still not for sale.
    manager.take(BOSS_DECK, false);
    EXPECT_FALSE(rewards.is_enable_take(0, 1, {reward_enum::TYPE_DECK, BOSS_DECK, 1, 1}));
}

TEST_F(decks, the_shop_caps_each_type_previews_one_locked_deck_and_sorts_by_progress) {
    deck_table::getInstance().load_document(parse(R"([
        {"i":10,"t":2,"c_t":0,"c_v":1,"c1":1,"a_l":0,"a_s":9}, {"i":11,"t":2,"c_t":0,"c_v":1,"c1":2,"a_l":0,"a_s":5},
        {"i":12,"t":2,"c_t":0,"c_v":1,"c1":3,"t_o":1}, {"i":13,"t":2,"c_t":-1,"c_v":1,"c1":4},
        {"i":20,"t":1,"c_t":0,"c_v":1,"c1":5,"r_t":3}, {"i":21,"t":1,"c_t":0,"c_v":1,"c1":6,"t_o":1},
        {"i":30,"t":4,"c_t":0,"c_v":1,"c1":7}])"));
    // With no cards held, no deck leads by progress, and types 1, 2 and 4 show one deck apiece. In
    // type 2 that is 12, since 10 and 11 have limits that are not met.
    EXPECT_EQ(indexes(manager.get_shop_item_vec()), (std::vector{20, 12, 30}));
    held.add_item(7, -1, 0, true, false);
    manager.take(12, false);
    // Card 7 is all that deck 30 needs, so it moves to the front. Deck 12 is owned and gives way
    // to a locked preview: 11, whose a_s of 5 comes before the 9 of deck 10. Deck 13, with c_t -1,
    // stays out.
    EXPECT_EQ(indexes(manager.get_shop_item_vec()), (std::vector{30, 20, 11}));
    EXPECT_EQ(manager.get_shop_item_vec_part(deck_enum::TYPE_HAMMER, false), std::nullopt);
    EXPECT_EQ(manager.get_shop_item_vec_part(deck_enum::TYPE_BOSS, false), std::nullopt);
    // A known type without decks gives an empty list, but a number outside the known types gives
    // null, so callers must check before dereferencing.
    EXPECT_TRUE(deck_table::getInstance().get_data_vec_using_type(deck_enum::TYPE_SHORT_SWORD)->empty());
    EXPECT_EQ(deck_table::getInstance().get_data_vec_using_type(6), nullptr);
    EXPECT_EQ(deck_table::getInstance().get_data_vec_using_type(-1), nullptr);
}

TEST_F(decks, a_type_lists_its_decks_by_availability_and_a_second_reading_lists_each_once) {
    const auto document = parse(R"([
        {"i":40,"t":1,"c1":1,"a_l":0,"a_s":2,"t_o":1}, {"i":45,"t":1,"c1":-1},
        {"i":41,"t":1,"c1":2,"a_l":1,"a_s":10,"t_o":4}, {"i":42,"t":1,"c1":3,"a_l":0,"a_s":100,"t_o":5},
        {"i":43,"t":1,"c1":4,"a_l":-1,"a_s":-1}, {"i":44,"t":7,"c1":5}])");
    deck_table& table = deck_table::getInstance();
    // Loading the same document twice must rebuild the list by type; appending to it would show
    // each deck twice on the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(table.load_document(document));
        std::vector<int> listed;
        for (const auto* row : *table.get_data_vec_using_type(deck_enum::TYPE_PET)) listed.push_back(row->index());
        // Sorted by a_l and then a_s: 43 has -1, 40 and 42 have 0 with 2 and 100, and 41 has 1.
        // The t_o values play no part, or 41 with 4 would come before 42 with 5.
        EXPECT_EQ(listed, (std::vector{43, 40, 42, 41})) << "pass " << pass;
        EXPECT_NE(table.get_data_using_index(44), nullptr) << "a type outside the six is kept in the map";
        EXPECT_EQ(table.get_data_using_index(45), nullptr) << "a deck without cards is dropped";
        ASSERT_NE(table.get_data_using_index(41), nullptr);
        EXPECT_EQ(table.get_data_using_index(41)->index(), 41) << "the rows after a dropped one keep their own";
    }
}

TEST_F(decks, a_cloud_copy_keeps_a_deck_that_the_replaced_state_had_completed) {
    // Stands for the state being replaced. Deck 0 is completed here but not in the loaded copy, so
    // it has to return as an owned deck once the copy's own completed set is known.
    owned.complete(GOLD_DECK, true, true);
    owned.load_info(parse(R"({"0":{"e":{"0":7,"1":7,"2":99,"3":"x"}},"1":{},"2":null,"777":{}})"));
    // Loaded after the decks, as this set decides whether deck 0 returns. The key "x" is not a
    // number and is ignored.
    owned.load_complete_info(parse(R"({"1":1,"x":1})"));
    // A saved card is taken once, whether or not the deck's row lists it; a deck the table lacks is still loaded,
    // and one in both sets stays in both (every rule asks the completed set first).
    EXPECT_EQ(owned.save_info(),
              parse(R"({"0":{"i":0,"r":false,"e":{"0":7,"1":99,"2":-1}},"1":{"i":1,"r":false,"e":{}},)"
                    R"("777":{"i":777,"r":false,"e":{}}})"));
    EXPECT_EQ(owned.complete_index_dic(), std::set<int>{PET_DECK});
    EXPECT_FALSE(deck_manager::getInstance().is_enable_receive_reward(PET_DECK, true));
    EXPECT_FALSE(logic::deck::data::save_data::getInstance().set_info(nullptr));
    // The refused null document leaves the three loaded decks as they were.
    EXPECT_EQ(owned.dic().size(), 3u);
}

TEST_F(decks, a_saved_deck_that_is_completed_when_it_loads_stays_out_unless_its_copy_owns_it_alone) {
    owned.complete(GOLD_DECK, true, true);
    owned.load_info(parse(R"({"0":{"e":{"0":7}},"1":{}})"));
    EXPECT_EQ(owned.get_item(GOLD_DECK), nullptr) << "skipped while the completed set holds it";
    ASSERT_NE(owned.get_item(PET_DECK), nullptr);
    // The first completed set after load_info settles the matter: it holds deck 0, so the skipped
    // deck is given up for good.
    owned.load_complete_info(parse(R"({"0":1})"));
    EXPECT_EQ(owned.get_item(GOLD_DECK), nullptr) << "its own copy completed it too";
    owned.load_complete_info(parse(R"({})"));
    EXPECT_EQ(owned.get_item(GOLD_DECK), nullptr) << "a later completed set alone brings nothing back";
    EXPECT_EQ(owned.dic().size(), 1u);
}

} // namespace

} // namespace packbound
