/*
 * Drives the game through its deck and card screens with simulated taps, drags and steps of time,
 * then checks what is drawn, what is owned and what was paid. Each test starts a player through
 * the fixture, brings a popup up by pressing its way there or by calling a manager, lets time run,
 * and reads the shown nodes or the managers. The managers are singletons shared by test and game,
 * so a test can seed cards, decks or gold behind a screen and read the outcome from the same
 * objects. Order matters: a popup is awaited before its nodes are read, and sliding, turning or
 * fading parts need time before or after a check. Draw order is read from positions in the list
 * that game->nodes() gives. The last suite reads through the screens, decks and cards once for
 * each of four languages.
 */
#include "engine/runtime/log.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/ui/tutorial.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/popup/args/card_big_list_arg.h"
#include "game/ui/popup/args/deck_detail_arg.h"
#include "game/ui/popup/args/deck_detail_boss_arg.h"
#include "game/ui/popup/args/deck_detail_have_arg.h"
#include "game/ui/popup/args/deck_detail_have_boss_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/card_big_list/card_strip.h"
#include "game/ui/popups/card_manage/card_manage.h"
#include "game/ui/popups/card_manage/pick_panels.h"
#include "game/ui/popups/card_manage/pick_select.h"
#include "game/ui/popups/deck_detail/deck_card.h"
#include "game/ui/popups/deck_home_help/deck_home_help.h"
#include "game/ui/popups/deck_manage/deck_manage.h"
#include "game/ui/popups/deck_manage/deck_rows.h"
#include "game/ui/widgets/deck_brief.h"
#include "tests/support/journey_test.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"

#include <algorithm>
#include <functional>
#include <ranges>

namespace packbound {
namespace {

using logic::card::info::card_info_manager;
using logic::deck::deck_manager;
using logic::deck::data::deck_data;
using logic::deck::info::deck_info_manager;

// Fixture shared by all the tests below. Its finders compare whole texts or whole frame names with
// the nodes shown at that moment and hand back boxes by value, so a box does not follow a node
// that moves later: look it up again after time has run or a popup has changed.
class cards : public journey_test {
protected:
    // Opens a deck screen on a deck it can show, then shows it again for a deck without a row: that show answers
    // false and the screen closes.
    template <class Arg> void expect_an_unknown_deck_closes(popup_id<Arg> in_screen, int in_deck) {
        // The known deck comes first, so that the popup exists and both shows below are made on
        // the live screen. The ASSERT macros need a void function and, when they fail, leave just
        // this one; callers therefore wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(in_deck));
        ASSERT_TRUE(await_popup(in_screen));
        ui::popup::vexel::popup* const screen = drive::popup_lookup::get_popup(in_screen);
        ASSERT_TRUE(screen);
        const Arg known{in_deck};
        // A repeated show for a known deck has to succeed. Without this check, a screen that
        // refused every repeated show would pass the refusal below.
        EXPECT_TRUE(screen->show(&known));
        // No row may carry the index -5, or the refusal would be tried with a deck that exists.
        const Arg unknown{-5};
        EXPECT_FALSE(screen->show(&unknown));
        // The manager is asked straight after the refused show, with no time run in between, so
        // the screen must count as closed at once and not just after a fade.
        EXPECT_FALSE(popup_manager::getInstance().is_show(in_screen));
    }

    // Starts the "mid" player, opens the library and goes through the door whose picture has the
    // frame in_door. It returns once in_popup has come up, not once the popup has settled, so
    // tests that read positions or draw order run some time of their own afterwards.
    void enter(const std::string& in_door, int in_popup) {
        start({.profile = "mid"});
        ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
        ASSERT_TRUE(press(in_door));
        ASSERT_TRUE(await_popup(in_popup));
    }

    // Turns the text id into the current language's words first, so the same press works in
    // whichever language the player was started.
    testing::AssertionResult press_text(int in_text_id) { return press(lang_text(in_text_id)); }
    // Answers the common confirm popup, so call it right after the press that brings the question
    // up. The popup is awaited before the caption is pressed because the same caption also stands
    // on other popups, such as the result of a ten-card pick.
    void confirm() {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(press_text(lang_enum::TXT_CONFIRM));
    }

    // Gives the box of the first shown node whose entire text equals in_text, or nothing when no
    // such node is shown. Tests use the empty answer as proof that a text is off the screen, so a
    // text that is merely part of a longer line counts as absent.
    std::optional<engine::rect> box_of(const std::string& in_text) const {
        for (const engine::shown_node& node : game->nodes()) {
            if (node.description.text == in_text) return node.box;
        }
        return std::nullopt;
    }
    /// The box of the first shown node that draws that frame.
    std::optional<engine::rect> box_of_frame(const std::string& in_frame) const {
        for (const engine::shown_node& node : game->nodes()) {
            if (node.description.name == in_frame) return node.box;
        }
        return std::nullopt;
    }
    /// Taps the button at the right of the row that shows this text.
    void press_row_button(const std::string& in_text) {
        const auto box = box_of(in_text);
        ASSERT_TRUE(box) << in_text;
        // Only the height comes from the row; the x is fixed, so the buttons of all the rows
        // tapped this way must cross that column. A text whose box ends at y 400 gives a tap at
        // (624, 408).
        game->tap({624, box->bottom() + 8});
    }

    // Adds up total_count over every card's record. Pick tests take this sum before and after and
    // compare the difference, so they need not know which card a pick gave.
    static int cards_gained() {
        int sum = 0;
        for (const auto& card : card_info_manager::getInstance().item_vec()) sum += card.total_count();
        return sum;
    }
    // Needs at least one boss deck in the table, since front is taken without asking whether the
    // list is empty. The reference is to the table's own row, not to a copy.
    static const deck_data& first_boss_deck() {
        return *logic::deck::data::local_data::getInstance()
                    .get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS)
                    ->front();
    }
    // Gives the first deck on offer that pays in gold, so that tests can work out the player's
    // gold from its cost and its reward. The offer is asked for anew at each call; a test that
    // goes on with the deck after buying it keeps the first reference. That reference outlives the
    // local list, which holds only pointers to the decks. One such deck has to be on offer, as the
    // search result is not checked.
    static const deck_data& gold_deck_on_offer() {
        const auto offer = deck_manager::getInstance().get_shop_item_vec();
        return **std::find_if(offer.begin(), offer.end(), [](const deck_data* in_deck) {
            return obj::reward_manager::is_gold_type(in_deck->reward_type());
        });
    }
};

// Takes one gold deck through its whole life: bought from its shop row, filled, claimed by a
// double tap and read again after a restart. Gold must end at start minus cost plus one reward:
// from 1000, with a cost of 200 and a reward of 500, that is 1300, where two payments would make
// 1800.
TEST_F(cards, a_deck_is_bought_filled_and_paid_once) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    const deck_data& deck = gold_deck_on_offer();
    const int index = deck.index();
    const double gold = game->state().gold;
    press_row_button(deck.name());
    EXPECT_EQ(game->state().gold, gold - deck.cost_value());
    // Buying sets the inventory's new mark; opening the owned decks a few steps further on has to
    // clear it.
    EXPECT_TRUE(deck_manager::getInstance().is_inventory_new());

    for (const int card : deck.card_index_vec()) card_info_manager::getInstance().add_item(card, -1, 0, true, false);
    // Counted after the gain, because the profile may hold copies of its own. What matters is the
    // difference of one copy once the deck has been filled.
    const int copies = card_info_manager::getInstance().get_count(deck.card_index_vec().front());
    game->run(3);
    ASSERT_TRUE(press_text(lang_enum::DECK_HAVE));
    EXPECT_FALSE(deck_manager::getInstance().is_inventory_new());
    ASSERT_TRUE(press_text(lang_enum::ITEM_GOODS));
    // An owned row writes the name and the progress as one text, such as the name followed by
    // "0/5", and box_of compares whole texts. The deck's bare name would therefore not find this
    // row.
    press_row_button(deck.name() + " " + deck_manager::getInstance().str_progress(index));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    EXPECT_FALSE(game->find(lang_text(lang_enum::REWARD_TAKE))) << "the cards are still sliding in";
    game->run(1);
    // No card has been touched here: with every card at hand, opening the deck from its row's
    // button also puts the cards in, which costs one copy of the first card.
    EXPECT_EQ(card_info_manager::getInstance().get_count(deck.card_index_vec().front()), copies - 1);

    // The button is looked up once and both taps go to that same node. The second tap therefore
    // lands where the button was, without asking whether it is still there, as a quick double tap
    // would.
    const auto claim = game->find(lang_text(lang_enum::REWARD_TAKE));
    ASSERT_TRUE(claim);
    game->tap(*claim);
    game->tap(*claim);
    game->run(1);
    // The expected gold is worked out from the amount before the purchase, with the reward added
    // once.
    const double paid = gold - deck.cost_value() + deck.reward_value();
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DECK_DETAIL_HAVE));
    EXPECT_FALSE(box_of(lang_text(lang_enum::TXT_DECK_COMPLETE, deck.name())));

    // The restart leaves only what was saved, so the gold and the completed mark read after the
    // login show that the payment was stored and not just displayed.
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(game->state().gold, paid);
    EXPECT_TRUE(deck_info_manager::getInstance().is_complete(index));
}

// A shop row draws its reward's slot after its lines.
TEST_F(cards, a_shop_row_draws_its_reward_over_its_lines) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    // One list is taken and kept for the whole test. Iterators from two calls to nodes() could not
    // be compared, and a position in this list stands for the order of drawing.
    const std::vector<engine::shown_node> nodes = game->nodes();
    const std::string name = gold_deck_on_offer().name();
    const auto title =
        std::ranges::find_if(nodes, [&](const auto& in_node) { return in_node.description.text == name; });
    // Has to stop the test here, because the next search starts one past the title and there is
    // nothing past the end.
    ASSERT_NE(title, nodes.end());
    // Left of the lines, within the row.
    const auto slot = std::find_if(title + 1, nodes.end(), [&](const auto& in_node) {
        // Starting after the title leaves only nodes drawn later than it. The box must end left of
        // the title and lie within the row, whose top is taken as 20 above the title: with the
        // title at y 300, that is from 280 to 280 + ROW_HEIGHT.
        return in_node.box.right() <= title->box.x && in_node.box.y >= title->box.y - 20 &&
               in_node.box.bottom() <= title->box.y + ui::popups::deck_manage::shop::list::ROW_HEIGHT - 20;
    });
    EXPECT_NE(slot, nodes.end());
}

// A locked shop row draws its unlock line with its other lines, under its disabled take button.
TEST_F(cards, a_locked_shop_row_draws_its_unlock_line_under_its_button) {
    // The helper enter is no use here, as it starts the "mid" player; this test needs decks that
    // the player has not unlocked yet.
    start({.profile = "early"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
    ASSERT_TRUE(press("btn_inventory"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_MANAGE));
    game->run(1);
    const std::vector<engine::shown_node> nodes = game->nodes();
    // Answers an iterator into the one list above, or its end when the text is not shown, so the
    // results can be compared with each other as draw positions.
    const auto node_of = [&](const std::string& in_text) {
        return std::ranges::find_if(nodes, [&](const auto& in_node) { return in_node.description.text == in_text; });
    };
    // Counts the decks that were really compared. The loop passes over unlocked decks and those
    // out of view, and without this count it could pass over all of them and still succeed.
    int checked = 0;
    for (const deck_data* deck : deck_manager::getInstance().get_shop_item_vec()) {
        // A deck that the player may already see has no unlock line, so only the locked ones are
        // of interest.
        if (deck_manager::getInstance().is_enable_appear(deck->appear_level(), deck->appear_stage_level())) continue;
        const auto unlock = node_of(lang_text(lang_enum::UNLOCK_AFTER_CLEAR,
                                              logic::stage_data::stage_data_enum::str_lv(deck->appear_level()),
                                              deck->appear_stage_level()));
        const auto name = node_of(deck->name());
        // A locked deck whose row is not in view has no nodes to compare, so it is passed over
        // without a failure.
        if (unlock == nodes.end() || name == nodes.end()) continue;
        // The take button's caption in the same row.
        const auto caption = std::find_if(name + 1, nodes.end(), [&](const auto& in_node) {
            // The same caption can stand in several rows. Looking only past the name, and above
            // the point one row height under it, ties the caption to this deck: with the name at y
            // 300 it must start above 300 + ROW_HEIGHT.
            return in_node.description.text == lang_text(lang_enum::FREE) &&
                   in_node.box.y < name->box.y + ui::popups::deck_manage::shop::list::ROW_HEIGHT;
        });
        ASSERT_NE(caption, nodes.end()) << deck->name();
        // Both iterators walk the same list, so "less than" means drawn earlier, and thus beneath.
        EXPECT_LT(unlock, caption) << deck->name();
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no locked deck in view";
}

// An owned deck's row draws its name, then its reward's slot, then its strip of places.
TEST_F(cards, an_owned_deck_s_row_draws_its_name_then_its_reward_then_its_places) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    const deck_data& deck = gold_deck_on_offer();
    // The deck has to be bought first, since its row stands among the owned decks only afterwards.
    press_row_button(deck.name());
    ASSERT_TRUE(press_text(lang_enum::DECK_HAVE));
    ASSERT_TRUE(press_text(lang_enum::ITEM_GOODS));
    game->run(1);
    const std::vector<engine::shown_node> nodes = game->nodes();
    const std::string line = deck.name() + " " + deck_manager::getInstance().str_progress(deck.index());
    const auto name =
        std::ranges::find_if(nodes, [&](const auto& in_node) { return in_node.description.text == line; });
    ASSERT_NE(name, nodes.end());
    // The reward's picture, left of the name in the same row.
    const auto slot = std::ranges::find_if(nodes, [&](const auto& in_node) {
        // Rewards of other rows use frames with the same beginning, so the box decides: it must
        // end left of the name and start inside the row, counted from 20 above the name.
        return in_node.description.name.starts_with("reward_icon/") && in_node.box.right() <= name->box.x &&
               in_node.box.y >= name->box.y - 20 &&
               in_node.box.y < name->box.y + ui::popups::deck_manage::inventory::list::ROW_HEIGHT - 20;
    });
    const auto place = std::ranges::find_if(nodes, [&](const auto& in_node) {
        return in_node.description.name.starts_with("inventory/card_") && in_node.box.y >= name->box.y &&
               in_node.box.y < name->box.y + ui::popups::deck_manage::inventory::list::ROW_HEIGHT;
    });
    // Checked before the order is compared: a node that was not found is the end of the list,
    // which comes after every real position, so "name before slot" would hold without any slot.
    ASSERT_NE(slot, nodes.end());
    ASSERT_NE(place, nodes.end());
    EXPECT_LT(name, slot);
    EXPECT_LT(slot, place);
}

// An item deck's slot counts its reward past the picture's edge; the row's lines start right of that count.
TEST_F(cards, an_item_deck_s_count_stands_clear_of_its_row_s_lines) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    const auto offer = deck_manager::getInstance().get_shop_item_vec();
    const auto item_deck = std::ranges::find_if(
        offer, [](const deck_data* in_deck) { return in_deck->reward_type() == obj::reward_enum::TYPE_ITEM; });
    ASSERT_NE(item_deck, offer.end());
    game->run(1);
    const auto name = box_of((*item_deck)->name());
    // The value is cut to a whole number first: 3.0 becomes "x3", whereas the floating value
    // itself would be written as "x3.000000".
    const auto count = box_of("x" + std::to_string(static_cast<int>((*item_deck)->reward_value())));
    ASSERT_TRUE(name && count);
    EXPECT_LE(count->right(), name->x);
    // The same count may be written in another row. With the name ending at y 200, this one must
    // start above 300.
    EXPECT_LT(count->y, name->bottom() + 100) << "the same row";
}

// Buys from the deck's detail instead of its shop row. With every card gained beforehand, the
// purchase leads straight on to the owned deck's screen; there a single touch puts in the touched
// card and no other.
TEST_F(cards, a_deck_bought_from_its_detail_leads_on_to_its_places_when_every_card_is_at_hand) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    const deck_data& deck = gold_deck_on_offer();
    for (const int card : deck.card_index_vec()) card_info_manager::getInstance().add_item(card, -1, 0, true, false);
    // Card pictures are named after the card's index, so card 12 is found as "small/12.png".
    const std::string first_card = "small/" + std::to_string(deck.card_index_vec().front()) + ".png";
    // The tap goes to the name and not to the row's button, which opens the detail instead of
    // buying. If the name is not shown, value() throws and the test fails here.
    game->tap(box_of(deck.name()).value().center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL));
    // While the deck is not owned, touching a card shows it large. That view lies over the detail
    // and has to be closed by the tap before the price can be pressed.
    ASSERT_TRUE(press(first_card));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_BIG_LIST));
    game->tap({384, 100});
    game->run(1);

    // The price button carries the cost with its thousands separated, so the caption is built with
    // the game's own formatter.
    ASSERT_TRUE(press(UserCurrency::thousandsSeperate(deck.cost_value())));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DECK_DETAIL));
    ASSERT_TRUE(press(first_card));
    game->run(1.5);
    const auto* const owned = deck_info_manager::getInstance().get_item(deck.index());
    // A length of one, holding the first card of the deck, shows that the touch moved one card
    // only, although all of them were at hand.
    EXPECT_EQ(owned->equip_card_length(), 1);
    EXPECT_EQ(owned->equip_card_index(0), deck.card_index_vec().front());
}

// A deck not owned shows a held card's copy and mark over its place and nothing over a missing one; touching the copy
// opens the deck's cards and puts nothing in.
TEST_F(cards, a_deck_not_owned_marks_its_held_cards_and_only_shows_them_when_touched) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    const deck_data& deck = gold_deck_on_offer();
    // One card is to be held and another missing, which takes two places.
    ASSERT_GE(deck.card_count(), 2);
    card_info_manager& owned = card_info_manager::getInstance();
    // Empties the collection, so that no card of the profile counts as held and the pictures and
    // marks can be counted exactly.
    owned.reset();
    const int held = deck.card_index_vec()[0];
    const int missing = deck.card_index_vec()[1];
    owned.add_item(held, -1, 0, true, false);
    const auto picture = [](int in_card) { return "small/" + std::to_string(in_card) + ".png"; };
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(deck.index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL));
    game->run(1);
    EXPECT_EQ(game->find_all(picture(held)).size(), 2u) << "the copy at hand hovers over its place";
    EXPECT_EQ(game->find_all(picture(missing)).size(), 1u);
    // Exactly one mark on the whole screen means that the held card has one and the missing card
    // none.
    EXPECT_EQ(game->find_all(embed_image_common_name::alarm_normal).size(), 1u);
    // The two nodes with the held card's picture are the place and the copy hovering over it. The
    // copy stands higher, so the one with the smaller y is taken: of boxes at y 400 and y 420, the
    // tap goes to the first.
    const auto copies = game->find_all(picture(held));
    const auto copy =
        std::ranges::min_element(copies, {}, [](const engine::shown_node& in_node) { return in_node.box.y; });
    game->tap(copy->box.center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_BIG_LIST));
    // Touching the copy may neither make a record of the deck nor use up the card, so the deck is
    // still unknown to the owned decks and the count is still one.
    EXPECT_FALSE(deck_info_manager::getInstance().get_item(deck.index()));
    EXPECT_EQ(owned.get_count(held), 1);
}

// Fills a deck of five whose third card is missing. The four held cards go in one press at a time,
// while the missing one only opens the large view. Once it has been gained and the popup is shown
// again, the reward can be taken.
TEST_F(cards, a_deck_of_five_takes_its_cards_one_by_one_and_shows_the_missing_one_large) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    // The table has to hold a deck of five cards, as the search result is used without a check.
    // The reference is to the table's own row.
    const deck_data& deck = *std::ranges::find_if(logic::deck::data::local_data::getInstance().data(),
                                                  [](const deck_data& in_deck) { return in_deck.card_count() == 5; });
    card_info_manager& owned = card_info_manager::getInstance();
    const auto picture = [](int in_card) { return "small/" + std::to_string(in_card) + ".png"; };
    const int missing = deck.card_index_vec()[2];
    // Without the reset, the profile could hold the very card that is meant to be missing.
    owned.reset();
    for (const int card : deck.card_index_vec())
        if (card != missing) owned.add_item(card, -1, 0, true, false);
    ASSERT_TRUE(deck_manager::getInstance().take(deck.index(), false));
    deck_manager::getInstance().show_detail_have_popup(deck.index(), false);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    for (const int card : deck.card_index_vec())
        if (card != missing) {
            EXPECT_EQ(game->find_all(picture(card)).size(), 2u) << "the copy at hand hovers over its place";
            // Reads the number of sound effects started so far; an equal number after the press
            // means that the press started none.
            const int clicks = effects_started();
            ASSERT_TRUE(press(picture(card)));
            // Gives the card time to slide into its place. Until then the copy is a second node
            // with the same picture, and the count of one would fail.
            game->run(1.2);
            EXPECT_EQ(game->find_all(picture(card)).size(), 1u) << "a placed card leaves no copy over it";
            EXPECT_EQ(effects_started(), clicks) << "a card is a picture: the touch that starts the slide is silent";
        }
    EXPECT_EQ(game->find_all(picture(missing)).size(), 1u);
    const int clicks = effects_started();
    ASSERT_TRUE(press(picture(missing)));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_BIG_LIST));
    EXPECT_EQ(effects_started(), clicks) << "the touch that opens the deck's cards is silent";
    game->tap({384, 140});
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CARD_BIG_LIST));
    // Looking at the missing card and closing the view must change nothing: four of the five cards
    // are in, and the take button is not there yet.
    EXPECT_EQ(deck_manager::getInstance().str_progress(deck.index()), "4/5");
    EXPECT_FALSE(game->find(lang_text(lang_enum::REWARD_TAKE)));

    owned.add_item(missing, -1, 0, true, false);
    // The popup is still open and is shown again instead of being reopened, this time with true as
    // the second argument. Nobody touches the fifth card, yet the reward can be taken afterwards.
    deck_manager::getInstance().show_detail_have_popup(deck.index(), true);
    ASSERT_TRUE(press_text(lang_enum::REWARD_TAKE));
    game->run(2);
    EXPECT_TRUE(deck_info_manager::getInstance().is_complete(deck.index()));
}

// The big card row is made where the view stands: a sideways drag on it scrolls it, at every height.
TEST_F(cards, the_big_card_row_scrolls_under_a_drag_where_it_is_seen) {
    // Two heights are tried because the popup stands at a different place on each. A row that took
    // its drags at one fixed place could pass one height, but not both.
    for (const int height : {1024, 1707}) {
        SCOPED_TRACE(height);
        start({.profile = "mid", .device = {.screen_height = height}});
        popup_manager::getInstance().show(popup_enums::POPUP_CARD_BIG_LIST,
                                          card_big_list_arg{std::vector<int>{1, 2, 3, 4, 5}, 1});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_BIG_LIST));
        game->run(1);
        using strip = ui::popups::card_big_list::list::list;
        // Searches depth first and returns the first row found, or null. It calls itself through
        // the std::function, so the lambda captures that variable by reference.
        std::function<strip*(engine::display_object*)> under = [&](engine::display_object* in_node) -> strip* {
            if (auto* const found = dynamic_cast<strip*>(in_node)) return found;
            if (engine::container* const holder = in_node->as_container())
                for (const auto& child : holder->children())
                    if (strip* const found = under(child.get())) return found;
            return nullptr;
        };
        strip* const row = under(drive::popup_lookup::get_popup(popup_enums::POPUP_CARD_BIG_LIST));
        ASSERT_NE(row, nullptr);
        // A row of one or two cards may have nowhere to scroll to, and the drag would then prove
        // nothing.
        ASSERT_GT(row->records().size(), 2u);
        const engine::point corner = row->local_to_global({0, 0});
        const double ratio = enums::RESOLUTION_RATIO();
        // Dividing by the resolution ratio brings the row's corner to the units that the drag
        // takes; the offsets then move the point inside the row. At a ratio of 2, a corner at
        // (100, 400) gives (650, 400).
        const engine::point inside{corner.x / ratio + 600, corner.y / ratio + 200};
        game->drag(inside, {inside.x - 300, inside.y}, 0.5);
        // The finger moves 300 to the left. Any offset below -50 shows that the row followed,
        // without fixing where exactly it comes to rest.
        EXPECT_LT(row->offset(), -50);
        // Ends this game before the next turn starts one with another screen height.
        game.reset();
    }
}

// The big card view opened without a list closes at once; with an empty list it shows the dimmed screen until a touch.
TEST_F(cards, the_big_card_view_closes_at_once_without_a_list_and_on_a_touch_with_an_empty_one) {
    start({.profile = "mid"});
    popup_manager& popups = popup_manager::getInstance();
    // A list is passed here, only without entries; this is a different case from the show further
    // on, which passes no argument at all.
    popups.show(popup_enums::POPUP_CARD_BIG_LIST, card_big_list_arg{std::vector<int>{}, -1});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_BIG_LIST));
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_CARD_BIG_LIST));
    game->tap({384, 300});
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CARD_BIG_LIST));

    // The cast turns the id into a plain number, and nothing is passed along with it, so the view
    // has no list to read.
    popups.show(static_cast<unsigned>(popup_enums::POPUP_CARD_BIG_LIST));
    game->run(2);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CARD_BIG_LIST));
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_CARD_BIG_LIST));
}

// Opens the deck screen in three ways: by id alone, and through the manager with tab -1 and with
// tab 1. Only tab 1 leads to the owned decks. The others must fall back to the shop, which is told
// apart by its title.
TEST_F(cards, the_deck_screen_opens_on_the_shop_unless_asked_for_the_owned_decks) {
    start({.profile = "mid"});
    // -2 opens it without an argument.
    for (const int tab : {-2, -1, 1}) {
        if (tab == -2)
            popup_manager::getInstance().show(popup_enums::POPUP_DECK_MANAGE);
        else
            deck_manager::getInstance().show_deck_manage(tab, 0);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_MANAGE));
        EXPECT_TRUE(box_of(lang_text(tab == 1 ? lang_enum::DECK_INVEN : lang_enum::DECK_BUY))) << tab;
        popup_manager::getInstance().hide(popup_enums::POPUP_DECK_MANAGE);
        // Lets the hidden screen go away, so that the next turn's title comes from a newly opened
        // screen and not from the one still fading.
        game->run(1);
    }
}

// A tab touched while the card screen fades out changes nothing: the screen listens to its tabs while it shows.
TEST_F(cards, the_card_screen_keeps_its_tab_while_it_fades_out) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    game->run(1);
    // Hiding starts the fade, and no time runs before the press, so the tab is still on the screen
    // and can be hit.
    popup_manager::getInstance().hide(popup_enums::POPUP_CARD_MANAGE);
    ASSERT_TRUE(press_text(lang_enum::CARD_MANAGE_TAB2));
    // Kept short on purpose: the screen has to be looked at during its fade, as after it the sub
    // tabs would be missing anyway.
    game->run(0.1);
    EXPECT_FALSE(box_of(lang_text(lang_enum::CARD_TAB1))) << "the inventory's sub tabs came up";
}

// The card screen shows the currency bar while it is open and takes it away as it closes, even where the screen it
// was opened over showed the bar already.
TEST_F(cards, the_card_screen_takes_the_currency_bar_away_as_it_closes) {
    start({.profile = "mid"});
    game->run(1);
    // The first turn needs the currency bar on show before the card screen opens, or its closing
    // would take away nothing that was there.
    ASSERT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    // The order of the turns matters. The first opens the card screen directly and leaves the bar
    // hidden; the second opens it from the library, which has to be still there after the loop.
    for (const bool from_library : {false, true}) {
        if (from_library) {
            ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
            ASSERT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
            ASSERT_TRUE(press("btn_card_market"));
            ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_MANAGE));
        } else {
            ASSERT_TRUE(open_popup(popup_enums::POPUP_CARD_MANAGE));
        }
        game->run(1);
        EXPECT_TRUE(game->state().shows(popup_enums::POPUP_STAT)) << from_library;
        game->back();
        game->run(1);
        // Asks for the popup object itself and not only for its showing state, so the screen must
        // be gone altogether after the back step.
        EXPECT_FALSE(drive::popup_lookup::get_popup(popup_enums::POPUP_CARD_MANAGE)) << from_library;
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT)) << from_library;
    }
    EXPECT_TRUE(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_HOME));
}

// The card screen's chosen tab shows its check mark and its dark caption and takes no touch; the other tab, enabled,
// writes its caption in mint without the mark.
TEST_F(cards, the_card_screens_chosen_tab_wears_the_mark_and_cannot_be_pressed_again) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    game->run(1);
    using ui::popups::card_manage::tab::tab_btn;
    // The caption's words may stand elsewhere on the screen too, so only a text whose direct
    // parent is a tab button counts. Gives null when there is none.
    const auto tab_of = [&](int in_caption) -> const tab_btn* {
        for (const auto& each : game->find_all(lang_text(in_caption)))
            if (const auto* const tab = dynamic_cast<const tab_btn*>(each.node->parent())) return tab;
        return nullptr;
    };
    const auto caption_color = [&](int in_caption) {
        for (const auto& each : game->find_all(lang_text(in_caption)))
            if (dynamic_cast<const tab_btn*>(each.node->parent()))
                return dynamic_cast<const engine::text_field*>(each.node)->format().color;
        // Equals neither of the two expected colours, so a caption that is not found fails the
        // comparison instead of passing by chance.
        return 0xFFFFFFFFu;
    };
    for (const int chosen : {lang_enum::CARD_MANAGE_TAB1, lang_enum::CARD_MANAGE_TAB2}) {
        SCOPED_TRACE(lang_text(chosen));
        // The first tab is already chosen when the screen opens, so only the second has to be
        // pressed.
        if (chosen == lang_enum::CARD_MANAGE_TAB2) {
            ASSERT_TRUE(press_text(chosen));
            game->run(1);
        }
        // Gathers the buttons that own a check mark, leaving out marks drawn by other parts of the
        // screen. Exactly one has to remain, and it must be the chosen tab.
        std::vector<const engine::display_object*> marked;
        for (const auto& each : game->find_all("check"))
            if (dynamic_cast<const tab_btn*>(each.node->parent())) marked.push_back(each.node->parent());
        ASSERT_EQ(marked.size(), 1u);
        EXPECT_EQ(marked.front(), tab_of(chosen));
        for (const int caption : {lang_enum::CARD_MANAGE_TAB1, lang_enum::CARD_MANAGE_TAB2}) {
            ASSERT_TRUE(tab_of(caption));
            // With the first tab chosen, the first button must be disabled and dark and the second
            // enabled and mint; in the second turn the two change places.
            EXPECT_EQ(tab_of(caption)->enabled(), caption != chosen);
            EXPECT_EQ(caption_color(caption), caption == chosen ? 0x333333u : 0x00FFCCu);
        }
    }
    // A touch on the chosen tab is silent and keeps the inventory where it is.
    const int clicks = effects_started();
    // The loop ended with the second tab chosen, so this presses a button that is disabled. The
    // sub tab's caption read afterwards shows that the inventory did not leave.
    ASSERT_TRUE(press_text(lang_enum::CARD_MANAGE_TAB2));
    game->run(1);
    EXPECT_EQ(effects_started(), clicks);
    EXPECT_TRUE(box_of(lang_text(lang_enum::CARD_TAB1)));
    EXPECT_FALSE(tab_of(lang_enum::CARD_MANAGE_TAB2)->enabled());
}

// A cell of the card inventory writes its code and counts under its card, clear of the picture, and takes a touch on
// the card alone.
TEST_F(cards, an_inventory_card_takes_a_touch_on_its_picture_and_writes_its_counts_under_it) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    game->run(1);
    ASSERT_TRUE(press_text(lang_enum::CARD_MANAGE_TAB2));
    game->run(1);
    // The table's first card gives a code that is in view without scrolling, and its cell is then
    // found by that text.
    const int first = static_cast<int>(logic::card::data::local_data::getInstance().data().front().index);
    const auto code = box_of(logic::card::card_manager::getInstance().str_code(first));
    ASSERT_TRUE(code);
    // First the tap that must do nothing, on the middle of the code. Made the other way round, the
    // popup from the picture would still be open and hide the difference.
    game->tap(code->center());
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CARD_PICK.value)) << "the code took the touch";
    // The picture ends where the code begins.
    game->tap({code->center().x, code->y - 4});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK));
}

// The inventory's sub tabs sort by what is at hand: a card whose every copy sits in a deck is used up, one with a copy
// free is at hand, and a card never gained is in neither.
TEST_F(cards, the_inventory_s_sub_tabs_list_the_cards_at_hand_and_those_used_up_in_decks) {
    start({.profile = "mid"});
    const auto& table = logic::card::data::local_data::getInstance().data();
    // Each of the three states needs a card of its own.
    ASSERT_GE(table.size(), 3u);
    const int used = static_cast<int>(table[0].index);
    const int held = static_cast<int>(table[1].index);
    const int never = static_cast<int>(table[2].index);
    card_info_manager& owned = card_info_manager::getInstance();
    owned.reset();
    // Gains two copies and puts both to use, which leaves none of two free. The other card gains
    // two and uses one, so one of two is free, and the third stays at none of none.
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(owned.add_item(used, 0, 0, false, false));
        ASSERT_TRUE(owned.sub_count(used));
    }
    ASSERT_TRUE(owned.add_item(held, 0, 0, false, false));
    ASSERT_TRUE(owned.add_item(held, 0, 0, false, false));
    ASSERT_TRUE(owned.sub_count(held));

    // The screen opens only after the counts are final, so its lists are built from the finished
    // collection.
    ASSERT_TRUE(open_popup(popup_enums::POPUP_CARD_MANAGE));
    game->run(1);
    ASSERT_TRUE(press_text(lang_enum::CARD_MANAGE_TAB2));
    game->run(1);
    const auto& codes = logic::card::card_manager::getInstance();
    // One case for each sub tab: the cards it must list, those it must not, and a count that must
    // be written somewhere. "1/2" belongs to the held card, "0/2" to the used one and "0/0" to the
    // one never gained.
    struct sub_tab_case {
        int caption;
        std::vector<int> listed, unlisted;
        const char* counts;
    };
    // The tab that lists everything comes last, after two tabs that leave cards out, so it has to
    // bring back the cards that they hid.
    for (const auto& [caption, listed, unlisted, counts] :
         {sub_tab_case{lang_enum::CARD_TAB2, {held}, {used, never}, "1/2"},
          sub_tab_case{lang_enum::CARD_TAB3, {used}, {held, never}, "0/2"},
          sub_tab_case{lang_enum::CARD_TAB1, {used, held, never}, {}, "0/0"}}) {
        ASSERT_TRUE(press_text(caption));
        game->run(0.5);
        for (const int card : listed) EXPECT_TRUE(box_of(codes.str_code(card))) << lang_text(caption) << " " << card;
        for (const int card : unlisted) EXPECT_FALSE(box_of(codes.str_code(card))) << lang_text(caption) << " " << card;
        EXPECT_TRUE(box_of(counts)) << lang_text(caption);
    }
}

// The deck screen and the card screen hear their tabs from their show to their hide, not while they fade out.
TEST_F(cards, the_deck_and_card_screens_hear_their_tabs_only_while_they_show) {
    start({.profile = "mid"});
    const std::function<tab_list_abstract*(engine::display_object&)> bar_in = [&](engine::display_object& in_node) {
        if (auto* const bar = dynamic_cast<tab_list_abstract*>(&in_node)) return bar;
        if (auto* const parent = dynamic_cast<engine::container*>(&in_node))
            for (const auto& child : parent->children())
                if (tab_list_abstract* const bar = bar_in(*child)) return bar;
        // The null is cast because the lambda's return type is deduced, and every return in it has
        // to have the same type.
        return static_cast<tab_list_abstract*>(nullptr);
    };
    // For each screen: its id, the text that proves it is open, the tab to press during the fade,
    // and a text of the other part that must then stay away.
    struct screen {
        unsigned id, shown, other_tab, other_part;
    };
    for (const auto& [id, shown, other_tab, other_part] :
         {screen{popup_enums::POPUP_DECK_MANAGE, lang_enum::DECK_BUY, lang_enum::DECK_HAVE, lang_enum::DECK_INVEN},
          screen{popup_enums::POPUP_CARD_MANAGE, lang_enum::CARD_MANAGE_TAB1, lang_enum::CARD_MANAGE_TAB2,
                 lang_enum::CARD_TAB1}}) {
        if (id == popup_enums::POPUP_DECK_MANAGE)
            deck_manager::getInstance().show_deck_manage(0, 3);
        else
            popup_manager::getInstance().show(popup_enums::POPUP_CARD_MANAGE);
        ASSERT_TRUE(await_popup(id));
        game->run(1);
        ASSERT_TRUE(box_of(lang_text(shown)));
        // The bar is looked up while the screen shows and the pointer is kept, because the same
        // bar is asked again right after the hide.
        tab_list_abstract* const bar = bar_in(*drive::popup_lookup::get_popup(id));
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->has_event_listener(tab_enum::EVENT_SELECT)) << lang_text(shown);
        popup_manager::getInstance().hide(id);
        // No time has run since the hide, so the listener must be removed by the hide itself and
        // not at the end of the fade. The popup is still fading, which keeps the bar there to be
        // asked.
        EXPECT_FALSE(bar->has_event_listener(tab_enum::EVENT_SELECT)) << lang_text(shown);
        ASSERT_TRUE(press_text(other_tab));
        game->run(0.1);
        EXPECT_FALSE(box_of(lang_text(other_part))) << "the other part came up while fading out";
        // Lets the fade finish before the next screen opens, so that its bar and texts are not
        // mixed with those of this one.
        game->run(1);
    }
}

// The deck screen and the library's help mark the tab they open on without their bar's event, also when asked again
// while they show, and show that tab's page themselves.
TEST_F(cards, the_deck_screens_open_on_their_tab_without_the_bars_event) {
    start({.profile = "mid"});
    // The deck screen's bar is of the toolkit's tab bases, the help's of text button tabs; both are sprites that send
    // the bar's event and answer the type they hold.
    const std::function<engine::sprite*(engine::display_object&)> bar_in = [&](engine::display_object& in_node) {
        if (auto* const bar = dynamic_cast<tab_list_abstract*>(&in_node)) return static_cast<engine::sprite*>(bar);
        if (auto* const bar = dynamic_cast<ui::popups::help_text_tab_list*>(&in_node))
            return static_cast<engine::sprite*>(bar);
        auto* const parent = dynamic_cast<engine::container*>(&in_node);
        if (!parent) return static_cast<engine::sprite*>(nullptr);
        for (const auto& child : parent->children())
            if (engine::sprite* const bar = bar_in(*child)) return bar;
        return static_cast<engine::sprite*>(nullptr);
    };
    // The search hands both kinds of bar back as plain sprites, so this casts down again to reach
    // the chosen type. Any bar that is not of the first kind is taken to be of the second.
    const auto chosen = [](engine::sprite* in_bar) {
        if (auto* const bar = dynamic_cast<tab_list_abstract*>(in_bar)) return bar->select_type();
        return dynamic_cast<ui::popups::help_text_tab_list*>(in_bar)->select_type();
    };
    // The opening call is kept as a function because each screen is opened twice in the same way:
    // once from nothing and once while it already shows.
    struct screen {
        unsigned id;
        std::function<void()> open;
        int tab;
        int page_text;
    };
    const screen screens[] = {
        {popup_enums::POPUP_DECK_MANAGE, [] { deck_manager::getInstance().show_deck_manage(1, 0); }, 1,
         lang_enum::DECK_INVEN},
        {popup_enums::POPUP_DECK_HOME_HELP,
         [] { popup_manager::getInstance().show(popup_enums::POPUP_DECK_HOME_HELP); }, 1, lang_enum::DECK_DESC1},
    };
    for (const screen& each : screens) {
        each.open();
        ASSERT_TRUE(await_popup(each.id));
        game->run(1);
        engine::sprite* const bar = bar_in(*drive::popup_lookup::get_popup(each.id));
        ASSERT_TRUE(bar) << each.id;
        EXPECT_EQ(chosen(bar), each.tab) << each.id;
        EXPECT_TRUE(box_of(lang_text(each.page_text))) << each.id;
        int announced = 0;
        // Added after the first opening, so it counts only what the repeated opening sends. The
        // mark and the page have to come from the screen itself, which leaves the count at zero.
        bar->add_event_listener(tab_enum::EVENT_SELECT, bar, [&](int) { ++announced; });
        each.open();
        game->run(1);
        EXPECT_EQ(announced, 0) << each.id;
        EXPECT_EQ(chosen(bar), each.tab) << each.id;
        popup_manager::getInstance().hide(each.id);
        game->run(1);
    }
}

// The deck screen draws its tabs, then its close button, then either part above both.
TEST_F(cards, the_deck_screen_lays_its_close_button_between_its_tabs_and_its_parts) {
    start({.profile = "mid"});
    for (const auto& [tab, title_text] : {std::pair{0, lang_enum::DECK_BUY}, std::pair{1, lang_enum::DECK_INVEN}}) {
        // Opens the same screen on either part, since the shop and the owned decks have to keep
        // the same place in the drawing order.
        deck_manager::getInstance().show_deck_manage(tab, 3);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_MANAGE));
        game->run(1);
        const auto nodes = game->nodes();
        // Answers a position instead of an iterator. A node that is not found gives the size of
        // the list, one more than the last real position.
        const auto first = [&](auto in_match) { return std::ranges::find_if(nodes, in_match) - nodes.begin(); };
        const auto tabs =
            first([](const engine::shown_node& in_node) { return in_node.description.name == "menu_inventory"; });
        const auto close = first(
            [](const engine::shown_node& in_node) { return in_node.description.name.starts_with("btn/btn_close"); });
        const auto title =
            first([&](const engine::shown_node& in_node) { return in_node.description.text == lang_text(title_text); });
        // The title is the largest of the three positions. Once it is known to lie inside the
        // list, the two comparisons prove that the other nodes were found as well: 10 < 25 < 40 in
        // a list of 60 passes, while a missing close button would stand at 60 and fail.
        ASSERT_LT(title, std::ssize(nodes)) << tab;
        EXPECT_LT(tabs, close) << tab;
        EXPECT_LT(close, title) << tab;
        popup_manager::getInstance().hide(popup_enums::POPUP_DECK_MANAGE);
        game->run(1);
    }
}

// The library stands on the room's picture, which the backdrop carries as well, and sends its guide and the hero away
// as it closes, however often it is asked to.
TEST_F(cards, the_library_lies_on_its_backdrop_and_sends_its_guide_and_hero_away_when_it_closes) {
    start({.profile = "mid"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
    const auto shown = [this](const std::string& in_name) {
        return std::ranges::count_if(
            game->nodes(), [&](const engine::shown_node& in_node) { return in_node.description.name == in_name; });
    };
    EXPECT_EQ(shown("images/full_img/character_manage/bg.jpg"), 1);
    EXPECT_EQ(shown("images/full_img/deck_home/bg.jpg"), 1);
    EXPECT_EQ(shown("noel"), 1);
    // The hero may also be drawn on a screen behind, so the count is taken before the closing and
    // must then fall by exactly one, not to zero.
    const auto heroes = shown("hero");
    ASSERT_TRUE(press(embed_image_common_name::btn_close2));
    // A short run: the guide and the hero have to leave at the start of the closing, while the
    // popup itself is still there for the second hide below.
    game->run(0.1);
    EXPECT_EQ(shown("noel"), 0);
    EXPECT_EQ(shown("hero"), heroes - 1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    // Asks the closing popup to hide once more. It has to answer true and still go away, which the
    // last check confirms.
    EXPECT_TRUE(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_HOME)->hide());
    game->run(1);
    EXPECT_FALSE(drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_HOME));
}

// Each door's caption stands centred under its picture, in white at 18 with its lines set 7 closer.
TEST_F(cards, the_library_doors_carry_their_captions_centred_under_them) {
    start({.profile = "mid"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
    const auto nodes = game->nodes();
    for (const auto& [door, caption] :
         {std::pair{"btn_inventory", lang_enum::CARD_MANAGE}, std::pair{"btn_album", lang_enum::DECK_ALBUM},
          std::pair{"btn_card_market", lang_enum::CARD_SHOP}}) {
        SCOPED_TRACE(door);
        const auto picture = std::ranges::find_if(
            nodes, [&](const engine::shown_node& in_node) { return in_node.description.name == door; });
        const auto text = std::ranges::find_if(
            nodes, [&](const engine::shown_node& in_node) { return in_node.description.text == lang_text(caption); });
        ASSERT_NE(picture, nodes.end());
        ASSERT_NE(text, nodes.end());
        // The format belongs to the text field, not to the plain shown node. A null here would
        // mean that the caption is drawn by something else.
        const auto* const field = dynamic_cast<const engine::text_field*>(text->node);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->format().size, 18);
        EXPECT_EQ(field->format().color, 0xFFFFFFu);
        EXPECT_EQ(field->format().leading, -7);
        EXPECT_EQ(field->format().halign, engine::text_align::center);
        // The centres may differ by one unit: a picture with its middle at x 160 allows a caption
        // centred from 159 to 161.
        EXPECT_NEAR(text->box.center().x, picture->box.center().x, 1);
        EXPECT_GE(text->box.y, picture->box.bottom() - 1);
    }
}

// The room's picture is the library's area, which stands centred on every screen; the hero in it takes no touch.
TEST_F(cards, the_library_picture_is_its_area_centred_on_the_screen) {
    for (const int height : {1024, 1707}) {
        start({.profile = "mid", .device = {.screen_height = height}});
        ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
        int pictures = 0;
        for (const engine::shown_node& node : game->nodes()) {
            if (node.description.name == "images/full_img/deck_home/bg.jpg") {
                ++pictures;
                // The middle is 512 on the lower screen and 853.5 on the higher one; dividing by
                // 2.0 keeps that half.
                EXPECT_NEAR(node.box.center().y, height / 2.0, 1) << height;
            }
            if (node.description.name == "hero") EXPECT_FALSE(node.touchable) << height;
        }
        // Also proves that the centre was checked at all, as a loop that met no such picture would
        // otherwise pass.
        EXPECT_EQ(pictures, 1) << height;
        game.reset();
    }
}

// The pets in use, made at each show, still stand under the close button and the doors, as the hero does.
TEST_F(cards, the_library_pets_are_drawn_under_its_buttons) {
    start({.profile = "mid"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
    // A pet is drawn by nodes inside it, so this climbs from the node through its parents until it
    // meets a pet or runs out of parents. The parameter itself serves as the moving pointer.
    const auto in_pet = [](const engine::display_object* in_node) {
        for (; in_node; in_node = in_node->parent())
            if (dynamic_cast<const obj::pet::pet*>(in_node)) return true;
        return false;
    };
    int pets = 0;
    // Turns true at the first of the named buttons and stays so. Nodes come in drawing order, so a
    // pet met after that would be drawn over a button.
    bool past_buttons = false;
    for (const engine::shown_node& node : game->nodes()) {
        const std::string& name = node.description.name;
        if (name == embed_image_common_name::btn_close2 || name == "btn_question" || name == "btn_inventory")
            past_buttons = true;
        if (!in_pet(node.node)) continue;
        ++pets;
        EXPECT_FALSE(past_buttons) << name;
    }
    // The player must have pets in use, or the loop would have had nothing to compare.
    EXPECT_GT(pets, 0);
}

// Each door's caption stands under its picture: a touch on the caption opens nothing, one on the picture its screen.
TEST_F(cards, a_library_door_takes_a_touch_on_its_picture_and_not_on_the_caption_under_it) {
    start({.profile = "mid"});
    ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
    const auto door_box = [this](const std::string& in_frame) {
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name == in_frame) return std::optional{node.box};
        return std::optional<engine::rect>{};
    };
    for (const auto& [door, caption, popup] :
         {std::tuple{"btn_inventory", lang_enum::CARD_MANAGE, popup_enums::POPUP_DECK_MANAGE.value},
          {"btn_card_market", lang_enum::CARD_SHOP, popup_enums::POPUP_CARD_MANAGE.value}}) {
        const auto picture = door_box(door);
        const auto label = box_of(lang_text(caption));
        ASSERT_TRUE(picture && label) << door;
        // The caption has to start at or under the picture's lower edge, so that a tap on the
        // caption's middle cannot touch the picture.
        EXPECT_GE(label->y, picture->bottom()) << door;
        game->tap(label->center());
        game->run(1);
        EXPECT_FALSE(game->state().shows(popup)) << door;
        game->tap(picture->center());
        ASSERT_TRUE(await_popup(popup)) << door;
        // Leaves the opened screen, because the next door lies on the library underneath it.
        game->back();
        game->run(1);
    }
}

// The screens that the library's doors open take the close with their own close button alone, the library's lying
// under their backdrop, and the currency bar that they bring crosses none of the library's titles.
TEST_F(cards, a_screen_over_the_library_closes_by_its_own_button_and_leaves_the_titles_clear) {
    for (const int height : {1024, 1365, 1707}) {
        start({.profile = "mid", .device = {.screen_height = height}});
        ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_HOME));
        for (const auto& [door, popup] : {std::pair{"btn_inventory", popup_enums::POPUP_DECK_MANAGE.value},
                                          {"btn_card_market", popup_enums::POPUP_CARD_MANAGE.value},
                                          {"btn_question", popup_enums::POPUP_DECK_HOME_HELP.value}}) {
            ASSERT_TRUE(press(door));
            ASSERT_TRUE(await_popup(popup));
            game->run(1);
            int closes = 0;
            std::vector<engine::rect> bar;
            for (const engine::shown_node& node : game->nodes()) {
                const std::string& name = node.description.name;
                // The library's own close button may still be among the nodes, but it must not
                // take a touch while another screen lies over it. Only buttons that can be touched
                // are counted.
                if (name.starts_with("btn/btn_close") && node.touchable) ++closes;
                // These three frames stand for the currency bar; their boxes are gathered here and
                // compared with the titles once all the nodes have been read.
                if (name == "goods_more" || name == "ruby" || name == "gold") bar.push_back(node.box);
            }
            EXPECT_EQ(closes, 1) << height << " " << popup;
            // The part of the two boxes that overlaps has to be empty for each piece of the bar
            // and each place where a title is written, so even a partial overlap fails.
            for (const int title : {lang_enum::DECK_HOME, lang_enum::SOMEWHERE}) {
                for (const engine::rect& box :
                     game->find_all(lang_text(title)) |
                         std::views::transform([](const engine::shown_node& in_node) { return in_node.box; }))
                    for (const engine::rect& part : bar)
                        EXPECT_TRUE(part.clipped(box).is_empty()) << height << " " << popup << " " << title;
            }
            game->back();
            game->run(1);
        }
        game.reset();
    }
}

/// The row as the table gives it, at another price.
engine::json priced(const deck_data& in_deck, double in_price) {
    // Reads the embedded table again, since a loaded deck no longer gives its row back as json.
    // The row is found by its index; an entry without one reads as -1 and matches no deck of the
    // table.
    const auto table = engine::json::parse(embed_data::text("deck"));
    engine::json row;
    if (table)
        for (const engine::json& entry : table->elements())
            if (entry["i"].as_int(-1) == in_deck.index()) row = entry;
    // Only the price is replaced, so the deck can be loaded again from this row with everything
    // else as the table has it.
    row.set("c_v", in_price);
    return row;
}

// The shop's type lists hold no hammer deck: its detail keeps both its buttons hidden in their place.
TEST_F(cards, a_deck_off_the_shop_s_lists_shows_its_detail_without_a_button) {
    start({.profile = "mid"});
    const auto* const hammers =
        logic::deck::data::local_data::getInstance().get_data_vec_using_type(logic::deck::deck_enum::TYPE_HAMMER);
    // Guards the use of front below: both a missing list and an empty one stop the test here.
    ASSERT_TRUE(hammers && !hammers->empty());
    const deck_data& deck = *hammers->front();
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(deck.index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL));
    // Shows that the detail has been drawn. Without it, an empty screen would also pass the two
    // checks for missing buttons.
    EXPECT_TRUE(shows("obj_bg"));
    EXPECT_FALSE(shows("btn_buy"));
    EXPECT_FALSE(shows(lang_text(lang_enum::FREE)));
}

// The reward box's ground takes the touch, also on its rim beside the reward's slot.
TEST_F(cards, a_touch_on_the_reward_box_s_rim_opens_the_reward_s_detail) {
    start({.profile = "mid"});
    const auto offer = deck_manager::getInstance().get_shop_item_vec();
    const auto item_deck = std::ranges::find_if(
        offer, [](const deck_data* in_deck) { return in_deck->reward_type() == obj::reward_enum::TYPE_ITEM; });
    ASSERT_NE(item_deck, offer.end());
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup((*item_deck)->index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL));
    game->run(1);
    const auto ground = box_of_frame("obj_bg");
    ASSERT_TRUE(ground);
    const int clicks = effects_started();
    // Four units in from the corner of the ground: with the ground at (200, 500) the tap lands at
    // (204, 504), on the rim and not on the slot.
    game->tap({ground->x + 4, ground->y + 4});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL));
    EXPECT_EQ(effects_started(), clicks) << "the box is a picture, not a button: its touch is silent";
}

// Sets the price of a deck on offer to zero, has the shop draw its rows again and presses the take
// button that now stands there. The press must find its button and still leave the player without
// the deck.
TEST_F(cards, a_deck_without_a_price_shows_a_take_button_that_takes_nothing) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    // The row is changed where it lies in the table, so the screen reads the new price too. That
    // takes the const away, and the old price has to be read before the load overwrites it.
    deck_data& deck = const_cast<deck_data&>(gold_deck_on_offer());
    const double price = deck.cost_value();
    deck.load(priced(deck, 0));
    // Goes to the owned decks and back, so that the shop shows its rows anew with the changed
    // price.
    ASSERT_TRUE(press_text(lang_enum::DECK_HAVE));
    ASSERT_TRUE(press_text(lang_enum::DECK_BUY2));
    EXPECT_TRUE(press_text(lang_enum::TAKE));
    EXPECT_FALSE(deck_info_manager::getInstance().get_item(deck.index()));
    // The table is a singleton that outlasts this screen, so the price is put back for whatever
    // reads it next.
    deck.load(priced(deck, price));
}

// Finds the row's touch area by its width, checks that the row's texts are drawn over it, then
// taps the rim right of the button, which must do nothing, and the area's middle, which must open
// the detail.
TEST_F(cards, a_deck_row_opens_its_detail_left_of_its_button_and_not_on_the_rim_beyond) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    game->run(1);
    // The row's silent touch area runs from its left edge to its button; the row itself is 648 wide. Its texts lie
    // over it, and a touch on them still reaches it.
    const auto nodes = game->nodes();
    std::optional<engine::rect> area;
    std::size_t area_at = 0;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        // Widths are floating numbers, so half a unit either way is allowed. The first match is
        // kept together with its position, which is needed to compare the drawing order.
        if (nodes[at].touchable && std::abs(nodes[at].box.width - 492) < 0.5) {
            area = nodes[at].box;
            area_at = at;
            break;
        }
    }
    ASSERT_TRUE(area);
    // The search for a text starts at the row's ground, so texts drawn earlier do not count.
    // Without a ground it starts at the end, finds nothing and fails the check below.
    const auto ground = std::ranges::find_if(
        nodes, [](const engine::shown_node& in_node) { return in_node.description.name == "shop/list"; });
    const auto first_text = std::find_if(ground, nodes.end(), [&](const engine::shown_node& in_node) {
        return !in_node.description.text.empty() && area->contains(in_node.box.center());
    });
    ASSERT_NE(first_text, nodes.end());
    // A later position means that the text is drawn over the area, so the following tap on the
    // middle also shows that texts let the touch through.
    EXPECT_GT(static_cast<std::size_t>(first_text - nodes.begin()), area_at);
    // Four units inside the row's right edge. With the area starting at x 60 it ends at 552, while
    // this tap lands at 704, beyond the button.
    game->tap({area->x + 648 - 4, area->y + area->height / 2});
    game->run(1);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DECK_DETAIL));
    game->tap({area->x + area->width / 2, area->y + area->height / 2});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL));
}

// An owned deck's row makes its touch area and button with what it shows: once the pooled row shows another deck, both
// act on that deck, and the old button is gone with the old contents.
TEST_F(cards, an_owned_deck_s_row_acts_on_the_deck_it_shows_now) {
    start({.profile = "mid"});
    const auto& table = logic::deck::data::local_data::getInstance();
    const deck_data* const boss = table.get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS)->front();
    const deck_data* plain = nullptr;
    // Walks through the pet decks, then the item decks, and keeps the first one that pays in gold;
    // once one is found, later decks do not replace it.
    for (const int type : {logic::deck::deck_enum::TYPE_PET, logic::deck::deck_enum::TYPE_ITEM})
        for (const deck_data* deck : *table.get_data_vec_using_type(type))
            if (!plain && obj::reward_manager::is_gold_type(deck->reward_type())) plain = deck;
    ASSERT_TRUE(plain);
    deck_info_manager& owned = deck_info_manager::getInstance();
    // Clears the owned decks, so that the boss deck and the plain deck are the only ones the lists
    // can show.
    owned.reset();
    ASSERT_TRUE(owned.add_item(boss->index()));
    // Every card of the plain deck is in, so its button takes the reward.
    logic::deck::info::deck_info* const filled = owned.add_item(plain->index());
    ASSERT_TRUE(filled);
    for (const int card : plain->card_index_vec()) {
        // The copy has to be at hand before it can be put into the deck, so each card is gained
        // first and equipped next.
        card_info_manager::getInstance().add_item(card, -1, 0, true, false);
        ASSERT_TRUE(filled->equip_card(card));
    }

    deck_manager::getInstance().show_deck_manage(1, 0);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_MANAGE));
    game->run(2);
    // Flattens a branch of the screen into one list, each parent before its children. The lambdas
    // below all search such a list.
    const std::function<void(engine::display_object&, std::vector<engine::display_object*>&)> collect =
        [&](engine::display_object& in_node, std::vector<engine::display_object*>& out) {
            out.push_back(&in_node);
            if (auto* const parent = dynamic_cast<engine::container*>(&in_node))
                for (const auto& child : parent->children()) collect(*child, out);
        };
    // Rows are pooled, so a row object alone says little: it also has to be visible, hold contents
    // and show just this deck. Gives null when no row does.
    const auto row_of = [&](const deck_data* in_deck) -> ui::popups::deck_manage::inventory::list::item* {
        std::vector<engine::display_object*> all;
        collect(*drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_MANAGE), all);
        for (engine::display_object* node : all)
            if (auto* const row = dynamic_cast<ui::popups::deck_manage::inventory::list::item*>(node))
                if (row->visible() && row->num_children() > 0 && row->info() == in_deck) return row;
        return nullptr;
    };
    // Counting, not just finding, is what exposes a button left behind by the previous contents.
    const auto buttons_in = [&](ui::popups::deck_manage::inventory::list::item* in_row) {
        std::vector<engine::display_object*> all;
        collect(*in_row, all);
        return std::ranges::count_if(
            all, [](engine::display_object* in_node) { return dynamic_cast<deck_action_btn*>(in_node) != nullptr; });
    };
    const auto action_of = [&](ui::popups::deck_manage::inventory::list::item* in_row) -> deck_action_btn* {
        std::vector<engine::display_object*> all;
        collect(*in_row, all);
        for (engine::display_object* node : all)
            if (auto* const btn = dynamic_cast<deck_action_btn*>(node)) return btn;
        return nullptr;
    };
    const auto tap_area = [&](ui::popups::deck_manage::inventory::list::item* in_row) {
        // Taps 100 from the row's left edge at half its height, which is on the touch area and
        // left of the button.
        game->tap(in_row->local_to_global({100, ui::popups::deck_manage::inventory::list::ROW_HEIGHT / 2}));
    };

    ui::popups::deck_manage::inventory::list::item* const row = row_of(boss);
    ASSERT_TRUE(row);
    EXPECT_EQ(buttons_in(row), 1);
    tap_area(row);
    // The boss deck's card is not in, so its row leads to the plain boss poster and not to the
    // paying one.
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_BOSS));
    popup_manager::getInstance().hide(popup_enums::POPUP_DECK_DETAIL_BOSS);
    game->run(2);

    ASSERT_TRUE(press_text(plain->type() == logic::deck::deck_enum::TYPE_PET ? lang_enum::PET : lang_enum::ITEM_GOODS));
    game->run(2);
    // The same object must now show the other deck. If a different row did, the checks that follow
    // would say nothing about reuse.
    ASSERT_EQ(row_of(plain), row) << "the pooled row shows the other deck";
    EXPECT_EQ(buttons_in(row), 1);
    ASSERT_TRUE(action_of(row));
    // All the cards of the plain deck were equipped at the start, so its button has to be the one
    // that takes the reward.
    EXPECT_EQ(action_of(row)->type(), deck_action_btn::TYPE_REWARD_RECEIVE);
    tap_area(row);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    // A touch area left over from the boss deck would have opened the boss poster as well.
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DECK_DETAIL_BOSS));
    popup_manager::getInstance().hide(popup_enums::POPUP_DECK_DETAIL_HAVE);
    game->run(2);

    // The button is fetched again and not kept from before, because it belongs to the row's
    // contents and those may have been made anew.
    deck_action_btn* const btn = action_of(row);
    ASSERT_TRUE(btn);
    // The middle of the button: one that is 120 by 60 is tapped at (60, 30) in its own
    // coordinates.
    game->tap(btn->local_to_global({btn->width() / 2, btn->height() / 2}));
    game->run(2);
    EXPECT_TRUE(owned.is_complete(plain->index()));
    // The second half of the proof: the deck that the row showed first must not have been paid.
    EXPECT_FALSE(owned.is_complete(boss->index()));
}

// Follows a boss deck from its row without the card to the paid poster. Gaining the card closes
// the plain poster; the same row then opens the paying one, which pays once and takes the row off
// the list. The end hides posters at different moments and counts how often the next reward is let
// through.
TEST_F(cards, a_boss_s_poster_pays_once_its_card_is_in) {
    enter("btn_inventory", popup_enums::POPUP_DECK_MANAGE);
    const deck_data& deck = *logic::deck::data::local_data::getInstance()
                                 .get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS)
                                 ->front();
    // The boss row's text joins the boss caption and the card's name with an underscore, so it is
    // put together the same way here.
    const std::string row =
        lang_text(lang_enum::DECK_BOSS) + "_" + deck_manager::getInstance().get_card_data(&deck)->name();
    ASSERT_TRUE(press_text(lang_enum::DECK_HAVE));
    game->tap(box_of(row).value().center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_BOSS));
    // The card is gained while the plain poster is open. The poster has to go away by itself, as
    // nothing is tapped before the next check.
    card_info_manager::getInstance().add_item(deck.card_index_vec().front(), -1, 0, true, true);
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DECK_DETAIL_BOSS));

    const double ruby = game->state().ruby;
    game->tap(box_of(row).value().center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
    game->run(1);
    {
        // The take button stands with the boss card in the poster, drawn under the reward and the close button.
        const auto nodes = game->nodes();
        // The screens behind come first.
        const auto poster = std::ranges::find_if(
            nodes, [](const engine::shown_node& in_node) { return in_node.description.name == "wanted"; });
        ASSERT_NE(poster, nodes.end());
        // Positions are looked up from the poster on, since the screens behind it have close
        // buttons too and would be found first.
        const auto first = [&](auto in_match) { return std::find_if(poster, nodes.end(), in_match) - nodes.begin(); };
        const auto take = first([](const engine::shown_node& in_node) {
            return in_node.description.text == lang_text(lang_enum::REWARD_TAKE);
        });
        const auto bounty = first([](const engine::shown_node& in_node) {
            return in_node.description.text == lang_text(lang_enum::DECK_BOSS);
        });
        const auto close = first(
            [](const engine::shown_node& in_node) { return in_node.description.name.starts_with("btn/btn_close"); });
        // A node that is not found gives the size of the list. With the close button known to be
        // inside it, the two comparisons prove that all three nodes exist.
        ASSERT_LT(close, std::ssize(nodes));
        EXPECT_LT(take, bounty);
        EXPECT_LT(bounty, close);
    }
    ASSERT_TRUE(press_text(lang_enum::REWARD_TAKE));
    game->run(1);
    EXPECT_EQ(game->state().ruby, ruby + deck.reward_value());
    // Once paid, the boss deck must have left the list of owned decks.
    EXPECT_FALSE(box_of(row));

    // The paid poster shows its boss and bounty again, its take button hidden.
    ASSERT_TRUE(deck_manager::getInstance().show_detail_have_popup(deck.index(), false));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
    game->run(1);
    EXPECT_TRUE(box_of(lang_text(lang_enum::DECK_BOSS)));
    EXPECT_FALSE(game->find(lang_text(lang_enum::REWARD_TAKE)));

    // A second hide during the fade answers true and lets no second reward through behind it.
    int next_rewards = 0;
    // Exists only to own the listener, so that it can be removed in one call at the end.
    const auto listener = engine::make<engine::object>();
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW, listener.get(),
                                                   [&] { ++next_rewards; });
    auto* const poster = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    // The first hide sends the event and raises the count to one; the second, during the fade,
    // must answer true and leave it there.
    EXPECT_TRUE(poster->hide());
    EXPECT_TRUE(poster->hide());
    EXPECT_EQ(next_rewards, 1);
    // One put away while it still loads lets the next reward through all the same.
    game->run(1);
    ASSERT_TRUE(deck_manager::getInstance().show_detail_have_popup(deck.index(), false));
    // Taken at once, without waiting for the popup to come up, so the hide meets a poster that is
    // still loading. It must let one more reward through, two in all; the hide made later adds
    // none.
    auto* const loading = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->hide());
    EXPECT_EQ(next_rewards, 2);
    game->run(1);
    EXPECT_TRUE(loading->hide());
    EXPECT_EQ(next_rewards, 2);
    // The listener writes to a counter of this test, so it has to be gone before the counter is.
    game_manager::getInstance().remove_event_listeners(listener.get());
}

// A poster already fading out, closed by a touch beside it, still pays a take: only a paid take blocks the button.
TEST_F(cards, a_boss_poster_on_its_way_out_still_pays_its_take) {
    start({.profile = "mid"});
    const deck_data& deck = first_boss_deck();
    card_info_manager::getInstance().add_item(deck.card_index_vec().front(), -1, 0, true, true);
    // Gaining the boss's card is enough: no deck record is added and no card equipped by the test,
    // yet the reward must be ready to take.
    ASSERT_TRUE(deck_manager::getInstance().is_enable_receive_reward(deck.index(), false));
    ASSERT_TRUE(deck_manager::getInstance().show_detail_have_popup(deck.index(), false));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
    game->run(1);
    const double ruby = game->state().ruby;
    // A tap in the corner, beside the poster, starts the closing. No time runs before the next
    // press, so the take button is still on its way out when it is hit.
    game->tap({4, 4});
    ASSERT_TRUE(press_text(lang_enum::REWARD_TAKE));
    game->run(1);
    EXPECT_EQ(game->state().ruby, ruby + deck.reward_value());
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
}

// A boss poster hidden twice during its fade lets one reward through behind it, and asks the battle behind it to
// go on each time.
TEST_F(cards, a_boss_poster_hidden_twice_lets_one_reward_through_and_resumes_each_time) {
    start({.profile = "mid"});
    const deck_data& deck = first_boss_deck();
    // A boss that is already complete would be of no use here, as the test needs the poster of an
    // unpaid one.
    ASSERT_FALSE(deck_manager::getInstance().is_complete(deck.index()));
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(deck.index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_BOSS));
    int next_rewards = 0;
    int resumes = 0;
    const auto listener = engine::make<engine::object>();
    game_manager& hub = game_manager::getInstance();
    hub.add_event_listener(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW, listener.get(), [&] { ++next_rewards; });
    hub.add_event_listener(game_enum::EVENT_RESUME, listener.get(), [&] { ++resumes; });
    auto* const poster = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL_BOSS);
    // After the first hide both counts stand at one. The second must leave the rewards at one and
    // bring the resumes to two.
    EXPECT_TRUE(poster->hide());
    EXPECT_TRUE(poster->hide());
    EXPECT_EQ(next_rewards, 1);
    EXPECT_EQ(resumes, 2);
    // Both listeners write to counters that end with this test, so they are removed first.
    hub.remove_event_listeners(listener.get());
}

// Both bars mark a tab again in silence; the deck screen's tabs carry their new badges hidden.
TEST_F(cards, the_deck_bars_reset_without_telling_and_keep_their_badges_hidden) {
    start({.profile = "mid"});
    // The pointer in in_kind is never read; a null of the wanted type is passed just to tell the
    // lambda which bar to look for. The search goes depth first from the popup.
    const auto find_bar = [](unsigned in_id, auto* in_kind) {
        using bar_type = std::remove_pointer_t<decltype(in_kind)>;
        std::function<bar_type*(engine::display_object&)> within = [&](engine::display_object& in_node) {
            if (auto* const bar = dynamic_cast<bar_type*>(&in_node)) return bar;
            if (auto* const parent = dynamic_cast<engine::container*>(&in_node))
                for (const auto& child : parent->children())
                    if (bar_type* const bar = within(*child)) return bar;
            return static_cast<bar_type*>(nullptr);
        };
        return within(*drive::popup_lookup::get_popup(in_id));
    };
    deck_manager::getInstance().show_deck_manage(0, 0);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_MANAGE));
    game->run(1);
    using deck_bar = ui::popups::deck_manage::tab::tab_list;
    deck_bar* const decks = find_bar(popup_enums::POPUP_DECK_MANAGE, static_cast<deck_bar*>(nullptr));
    ASSERT_TRUE(decks);
    for (const int type : {deck_bar::TYPE_SHOP, deck_bar::TYPE_INVENTORY}) {
        const auto* const tab = dynamic_cast<ui::popups::deck_manage::tab::tab_item*>(find_tab(decks, type));
        ASSERT_TRUE(tab) << type;
        EXPECT_FALSE(tab->is_new()) << type;
    }
    // Opened over the deck screen, which stays open, so that both bars exist when they are reset
    // together.
    popup_manager::getInstance().show(popup_enums::POPUP_DECK_HOME_HELP);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_HOME_HELP));
    game->run(1);
    using help_bar = ui::popups::deck_home_help::tab::tab_list;
    help_bar* const help = find_bar(popup_enums::POPUP_DECK_HOME_HELP, static_cast<help_bar*>(nullptr));
    ASSERT_TRUE(help);

    int announced = 0;
    // Both listeners raise the same counter, so a single zero at the end covers both bars.
    decks->add_event_listener(tab_enum::EVENT_SELECT, decks, [&](int) { ++announced; });
    help->add_event_listener(tab_enum::EVENT_SELECT, help, [&](int) { ++announced; });
    EXPECT_TRUE(decks->reset(deck_bar::TYPE_INVENTORY));
    EXPECT_TRUE(help->reset(help_bar::TYPE_CARD));
    // The help has no tab 7, so the reset must be refused. The last check shows that the refusal
    // left the card tab marked.
    EXPECT_FALSE(help->reset(7));
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(decks->select_type(), deck_bar::TYPE_INVENTORY);
    EXPECT_EQ(help->select_tab(), help_bar::TYPE_CARD);
}

// Each part of the card library's help holds its one page, shown, and makes no arrows.
TEST_F(cards, the_card_library_help_parts_show_their_one_page_without_arrows) {
    start({.profile = "mid"});
    popup_manager::getInstance().show(popup_enums::POPUP_DECK_HOME_HELP);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_HOME_HELP));
    game->run(1);
    namespace help = ui::popups::deck_home_help;
    std::function<engine::display_object*(engine::display_object&, const std::type_info&)> within =
        [&](engine::display_object& in_node, const std::type_info& in_kind) -> engine::display_object* {
        // Compares the exact type instead of casting, so a class derived from the wanted one does
        // not count as a match.
        if (typeid(in_node) == in_kind) return &in_node;
        if (auto* const parent = dynamic_cast<engine::container*>(&in_node))
            for (const auto& child : parent->children())
                if (engine::display_object* const found = within(*child, in_kind)) return found;
        return nullptr;
    };
    engine::display_object* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_HOME_HELP);
    const auto expect_page_alone = [&](const std::type_info& in_kind) {
        auto* const part = dynamic_cast<engine::container*>(within(*screen, in_kind));
        ASSERT_TRUE(part) << in_kind.name();
        EXPECT_TRUE(part->visible()) << in_kind.name();
        // One child and no more: the page itself. Arrows would be further children.
        ASSERT_EQ(part->children().size(), 1u) << in_kind.name();
        EXPECT_NE(dynamic_cast<page_abstract*>(part->children().front().get()), nullptr) << in_kind.name();
        EXPECT_TRUE(part->children().front()->visible()) << in_kind.name();
    };
    expect_page_alone(typeid(help::deck::deck));
    auto* const bar = dynamic_cast<help::tab::tab_list*>(within(*screen, typeid(help::tab::tab_list)));
    ASSERT_TRUE(bar);
    // Chooses the tab and does not reset it. The reset moves the mark in silence, while here the
    // screen has to follow the bar and bring up the other part.
    ASSERT_TRUE(bar->select_using_type(help::tab::tab_list::TYPE_CARD));
    game->run(1);
    expect_page_alone(typeid(help::card::card));
}

// The poster lays its plate and picture, then their texts and the reward, and its close button over all of them.
TEST_F(cards, a_boss_s_poster_lays_its_close_button_after_its_texts_and_reward) {
    start({.profile = "mid"});
    const deck_data& deck = first_boss_deck();
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(deck.index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_BOSS));
    game->run(1);
    const auto nodes = game->nodes();
    // Gives a position in the one list taken above; for a node that is not found, this is the size
    // of the list.
    const auto first = [&](auto in_match) { return std::ranges::find_if(nodes, in_match) - nodes.begin(); };
    const auto named = [&](std::string_view in_name) {
        return first([&](const engine::shown_node& in_node) { return in_node.description.name == in_name; });
    };
    const auto written = [&](const std::string& in_text) {
        return first([&](const engine::shown_node& in_node) { return in_node.description.text == in_text; });
    };
    const auto wanted = named("wanted");
    const auto title = written(deck_manager::getInstance().get_card_data(&deck)->name());
    const auto reward = written(lang_text(lang_enum::DECK_BOSS));
    const auto close =
        first([](const engine::shown_node& in_node) { return in_node.description.name.starts_with("btn/btn_close"); });
    // Close is compared last, so knowing it to be inside the list makes the chain of comparisons
    // prove that the others were found as well.
    ASSERT_LT(close, std::ssize(nodes));
    EXPECT_LT(wanted, title);
    EXPECT_LT(title, reward);
    EXPECT_LT(reward, close);
}

// The bounty's info button clicks, as every button does, and opens the reward's detail.
TEST_F(cards, a_boss_s_poster_explains_its_bounty_with_a_click) {
    start({.profile = "mid"});
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(first_boss_deck().index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_BOSS));
    game->run(1);
    const auto nodes = game->nodes();
    const auto info = std::ranges::find_if(
        nodes, [](const engine::shown_node& in_node) { return in_node.description.name == "info"; });
    ASSERT_NE(info, nodes.end());
    const int clicks = effects_started();
    // The popups are counted, so the check needs only that one more lies over the poster than
    // before.
    const std::size_t showing = game->state().popups.size();
    game->tap(info->box.center());
    game->run(1);
    // One effect more, not just some: a click heard twice would fail as well.
    EXPECT_EQ(effects_started(), clicks + 1);
    EXPECT_EQ(game->state().popups.size(), showing + 1) << "the reward's detail opens over the poster";
}

// A bounty paid in equipment is written as its name, "x" and the count, with nothing between them.
TEST_F(cards, a_boss_s_poster_writes_an_equipment_bounty_as_its_name_and_count) {
    start({.profile = "mid"});
    // Copies the list of pointers, so the iterator found next belongs to this local list, while
    // the decks stay in the table.
    const auto bosses =
        *logic::deck::data::local_data::getInstance().get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS);
    const auto paid_in_equipment = std::ranges::find_if(
        bosses, [](const deck_data* in_deck) { return in_deck->reward_type() == obj::reward_enum::TYPE_EQUIPMENT; });
    ASSERT_NE(paid_in_equipment, bosses.end());
    const deck_data& deck = **paid_in_equipment;
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(deck.index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_BOSS));
    game->run(1);
    // If the reward's name were "Ring" and its value 2, this would be "Ringx2". The value is
    // turned into a whole number, so no decimals follow the count.
    const std::string bounty =
        obj::reward_manager::getInstance().str_reward(deck.reward_type(), deck.reward_index(), deck.reward_value()) +
        "x" + std::to_string(engine::to_int(deck.reward_value()));
    const auto nodes = game->nodes();
    EXPECT_TRUE(std::ranges::any_of(nodes, [&](const engine::shown_node& in_node) {
        return in_node.description.text == bounty;
    })) << bounty;
}

// A poster asked for a deck that has no row closes at once, and its show says it failed.
TEST_F(cards, a_boss_s_poster_for_an_unknown_deck_closes_and_answers_false) {
    start({.profile = "mid"});
    const deck_data& deck = first_boss_deck();
    // The kind of argument is deduced from the popup's typed id, so the helper builds the one this
    // screen reads.
    ASSERT_NO_FATAL_FAILURE(expect_an_unknown_deck_closes(popup_enums::POPUP_DECK_DETAIL_BOSS, deck.index()));
}

// The deck screens asked for a deck they cannot show close at once, and their show says so: popup 10 for a deck
// without a row, popup 39 also for a completed one.
TEST_F(cards, a_deck_s_detail_that_cannot_show_its_deck_closes_and_answers_false) {
    start({.profile = "mid"});
    const deck_data& deck = gold_deck_on_offer();
    ASSERT_NO_FATAL_FAILURE(expect_an_unknown_deck_closes(popup_enums::POPUP_DECK_DETAIL, deck.index()));

    // The owned deck's screen needs a deck that the player has, so the same deck is bought now
    // that its shop detail has been tried.
    ASSERT_TRUE(deck_manager::getInstance().buy(deck.index()));
    game->run(1);
    ASSERT_TRUE(deck_manager::getInstance().show_detail_have_popup(deck.index(), false));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    ui::popup::vexel::popup* const owned = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL_HAVE);
    ASSERT_TRUE(owned);
    const deck_detail_have_arg have{deck.index(), false};
    // Must succeed while the deck is unfinished, which leaves the completion below as the one
    // difference between the two shows.
    EXPECT_TRUE(owned->show(&have));
    // Completes the deck behind the open screen. The very same argument is then refused, and the
    // screen has to close.
    deck_info_manager::getInstance().complete(deck.index(), true, true);
    EXPECT_FALSE(owned->show(&have));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DECK_DETAIL_HAVE));
}

// The owned deck's screen is built once; shown again while open for another deck, it holds that deck's places only,
// and its one take button shows once that deck's cards are all in.
TEST_F(cards, an_owned_deck_s_screen_shown_again_holds_the_new_deck_s_places_and_one_take_button) {
    start({.profile = "mid"});
    const deck_data& first = gold_deck_on_offer();
    ASSERT_TRUE(deck_manager::getInstance().buy(first.index()));
    game->run(1);
    const deck_data* filled = nullptr;
    // Looks for an untouched deck with a different number of cards. The number matters: if both
    // decks had five places, a screen that kept the old ones instead of making new ones would
    // pass.
    for (const int type : {logic::deck::deck_enum::TYPE_ITEM, logic::deck::deck_enum::TYPE_EQUIPMENT})
        for (const deck_data* deck : *logic::deck::data::local_data::getInstance().get_data_vec_using_type(type))
            if (!filled && deck != &first && deck->card_count() != first.card_count() &&
                !deck_info_manager::getInstance().get_item(deck->index()) &&
                !deck_info_manager::getInstance().is_complete(deck->index()))
                filled = deck;
    ASSERT_TRUE(filled);
    logic::deck::info::deck_info* const owned = deck_info_manager::getInstance().add_item(filled->index());
    ASSERT_TRUE(owned);
    // Puts in every card of the second deck, so its take button has a reason to show, while the
    // deck opened first has none.
    for (const int card : filled->card_index_vec()) {
        card_info_manager::getInstance().add_item(card, -1, 0, true, false);
        ASSERT_TRUE(owned->equip_card(card));
    }

    ASSERT_TRUE(deck_manager::getInstance().show_detail_have_popup(first.index(), false));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE));
    ui::popup::vexel::popup* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL_HAVE);
    ASSERT_TRUE(screen);
    // Counts the places in the popup's own tree, visible or not, so places that were merely hidden
    // instead of removed are counted too.
    const auto places = [&] {
        const std::function<int(const engine::display_object&)> count = [&](const engine::display_object& in_node) {
            int found = dynamic_cast<const ui::popups::deck_detail::deck_card_have*>(&in_node) ? 1 : 0;
            if (const auto* const parent = dynamic_cast<const engine::container*>(&in_node))
                for (const auto& child : parent->children()) found += count(*child);
            return found;
        };
        return count(*screen);
    };
    // Counts shown nodes only, unlike the places above, because the button may exist and be
    // hidden.
    const auto take_buttons = [&] {
        return std::ranges::count_if(
            game->nodes(), [](const engine::shown_node& in_node) { return in_node.description.name == "btn_receive"; });
    };
    EXPECT_EQ(places(), first.card_count());
    EXPECT_EQ(take_buttons(), 0);

    const deck_detail_have_arg next{filled->index(), false};
    // Shown directly on the open popup, so the screen is not built anew.
    EXPECT_TRUE(screen->show(&next));
    game->run(1);
    // Going from a deck of three to one of five must give five places; three left behind would
    // make eight.
    EXPECT_EQ(places(), filled->card_count());
    EXPECT_EQ(take_buttons(), 1);
}

// The boss poster builds its take button with the rest of the screen: shown again while open it keeps that one
// button beside the new boss card, and a double tap on it pays once.
TEST_F(cards, a_boss_poster_shown_again_keeps_its_one_take_button_and_a_double_tap_pays_once) {
    start({.profile = "mid"});
    const deck_data* boss = nullptr;
    // Takes the first boss that pays in rubies, so that the payment can be read from the player's
    // rubies, and that is neither owned nor complete yet.
    for (const deck_data* deck :
         *logic::deck::data::local_data::getInstance().get_data_vec_using_type(logic::deck::deck_enum::TYPE_BOSS))
        if (!boss && deck->reward_type() == obj::reward_enum::TYPE_RUBY &&
            !deck_info_manager::getInstance().get_item(deck->index()) &&
            !deck_info_manager::getInstance().is_complete(deck->index()))
            boss = deck;
    ASSERT_TRUE(boss);
    logic::deck::info::deck_info* const owned = deck_info_manager::getInstance().add_item(boss->index());
    ASSERT_TRUE(owned);
    for (const int card : boss->card_index_vec()) {
        card_info_manager::getInstance().add_item(card, -1, 0, true, false);
        ASSERT_TRUE(owned->equip_card(card));
    }

    // The ordinary way to a deck's detail is used. With the boss's card in, it has to lead to the
    // paying poster.
    ASSERT_TRUE(deck_manager::getInstance().show_detail_popup(boss->index()));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
    ui::popup::vexel::popup* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS);
    ASSERT_TRUE(screen);
    const auto take_buttons = [&] {
        std::vector<engine::shown_node> found;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name == "btn_receive") found.push_back(node);
        return found;
    };
    // Kept from before the second show, so that the button can be compared as an object and not
    // just counted.
    const std::vector<engine::shown_node> built = take_buttons();
    ASSERT_EQ(built.size(), 1U);

    const deck_detail_have_boss_arg again{boss->index()};
    EXPECT_TRUE(screen->show(&again));
    game->run(1);
    const std::vector<engine::shown_node> buttons = take_buttons();
    ASSERT_EQ(buttons.size(), 1U);
    EXPECT_EQ(buttons.front().node, built.front().node) << "the show only says whether the button may be used";

    const int ruby = game->state().ruby;
    // Both taps use the place read before the first one, so the second lands there even if the
    // button has gone. From 50 rubies with a reward of 20, one payment makes 70 and two would make
    // 90.
    game->tap(buttons.front().box.center());
    game->tap(buttons.front().box.center());
    game->run(1);
    EXPECT_EQ(game->state().ruby, ruby + static_cast<int>(boss->reward_value()));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS));
}

// Starts from a balance chosen to fall one gold short. One card, a second by the direct pick and
// then ten make twelve cards for 72,000 gold, which fits 6,000 a card. From 131,999 this leaves
// 59,999, and ten more would need 60,000. The second order of ten must therefore give no card and
// take no gold.
TEST_F(cards, normal_picks_charge_for_every_card_and_ten_are_all_or_nothing) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    // Takes away whatever exceeds the wanted balance, so the profile has to hold at least that
    // much.
    logic::user::user_data::getInstance().gold_sub(game->state().gold - 131'999, "");
    const int before = cards_gained();
    const auto one = game->find(lang_text(lang_enum::CARD_PICK_1));
    ASSERT_TRUE(one);
    game->tap(*one);
    // The second tap comes with no time in between and must not buy another card.
    game->tap(*one);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK));
    EXPECT_EQ(cards_gained(), before + 1) << "the button rests while the card turns";
    // Picks the second card from the result's own button; leaving the view afterwards uncovers the
    // shop's buttons again.
    ASSERT_TRUE(press_text(lang_enum::PICK_DIRECT));
    game->back();
    game->run(1);

    ASSERT_TRUE(press_text(lang_enum::CARD_PICK_10));
    confirm();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK_MULTI_RESULT));
    // Closes the result of the first ten, so that the next order is made from the shop.
    ASSERT_TRUE(press_text(lang_enum::TXT_CONFIRM));
    game->run(1);
    ASSERT_TRUE(press_text(lang_enum::CARD_PICK_10));
    confirm();
    // A plain message comes instead of the ten cards. The checks after it show that the refusal
    // was complete: no part of the ten was given or charged.
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
    EXPECT_EQ(cards_gained(), before + 12);
    EXPECT_EQ(game->state().gold, 59'999);
}

// Reads the offer's children in order and compares them with a written list. Going by children and
// not by shown nodes names each card and the button as one entry, whatever they are drawn from.
TEST_F(cards, the_three_card_offer_lays_its_texts_then_its_cards_then_its_button) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    // The offer is the sprite that holds its subtitle.
    const std::function<const engine::text_field*(const engine::display_object*, const std::string&)> text_in =
        [&text_in](const engine::display_object* in_node, const std::string& in_text) -> const engine::text_field* {
        if (const auto* const text = dynamic_cast<const engine::text_field*>(in_node); text && text->text() == in_text)
            return text;
        if (const auto* const box = dynamic_cast<const engine::container*>(in_node))
            for (int at = 0; at < box->num_children(); ++at)
                if (const auto* const found = text_in(box->child_at(at), in_text)) return found;
        return nullptr;
    };
    // The subtitle leads to the offer: its parent is the sprite whose children are listed.
    const engine::text_field* const subtitle = text_in(drive::popup_lookup::get_popup(popup_enums::POPUP_CARD_MANAGE),
                                                       lang_text(lang_enum::CARD_PICK_PREMIUM_DESC1));
    ASSERT_TRUE(subtitle);
    const engine::container* const offer = subtitle->parent();
    std::vector<std::string> kinds;
    // Children of other kinds, such as pictures, add nothing to the list, so only the order of
    // texts, cards and button is held fast.
    for (int at = 0; at < offer->num_children(); ++at) {
        const engine::display_object* const child = offer->child_at(at);
        if (const auto* const text = dynamic_cast<const engine::text_field*>(child))
            kinds.push_back(text->text());
        else if (dynamic_cast<const ui::popups::card_manage::pick_card*>(child))
            kinds.push_back("card");
        else if (dynamic_cast<const ui::common::buy_btn::buy_btn*>(child))
            kinds.push_back("button");
    }
    const std::vector<std::string> listed{lang_text(lang_enum::CARD_PICK_PREMIUM),
                                          lang_text(lang_enum::CARD_PICK_PREMIUM_DESC1),
                                          lang_text(lang_enum::CARD_PICK_PREMIUM_DESC2),
                                          "card",
                                          "card",
                                          "card",
                                          "button"};
    EXPECT_EQ(kinds, listed);
}

// Buys the choice of three three times, each time with something else happening while the cards
// turn. Whatever happens, the paid choice has to come up, give one card for two touches of the
// take button, and cost 70 rubies once.
TEST_F(cards, a_paid_choice_of_three_outlasts_the_shop_and_gives_exactly_one_card) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    // What happens while the three cards turn: nothing, the shop closing, or the cards told to turn back.
    enum class meanwhile { nothing, shop_closes, cards_turn_back };
    // The turn that closes the shop has to be the last, since the others need the shop's price
    // button.
    for (const meanwhile during : {meanwhile::nothing, meanwhile::cards_turn_back, meanwhile::shop_closes}) {
        SCOPED_TRACE(static_cast<int>(during));
        // Both amounts are read anew in each turn, so a mistake in one turn is not carried into
        // the next.
        const int before = cards_gained();
        const double ruby = game->state().ruby;
        ASSERT_TRUE(press("x70"));
        confirm();
        // Closes the shop right after the payment, with no time run in between, so the choice has
        // to come up without it.
        if (during == meanwhile::shop_closes) popup_manager::getInstance().hide(popup_enums::POPUP_CARD_MANAGE);
        if (during == meanwhile::cards_turn_back) {
            // Lets the cards begin to turn before they are told to turn back.
            game->run(0.3);
            game_manager::getInstance().dispatch_event(game_enum::EVENT_CARD_SHOP_CARD_ANI_RESET);
        }
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK_MULTI));
        game->tap({384, 20});
        ASSERT_TRUE(press_text(lang_enum::TAKE));
        confirm();
        game->run(0.35);
        // A second take while the choice goes away. Its answer is left unread, as the button may
        // be gone by then; what counts is that no second card and no new question come of it.
        game->press(lang_text(lang_enum::TAKE));
        game->run(1);
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_COMMON_CONFIRM) ||
                     game->state().shows(popup_enums::POPUP_CARD_PICK_MULTI));
        EXPECT_EQ(cards_gained(), before + 1);
        EXPECT_EQ(game->state().ruby, ruby - 70);
    }
}

// Quits shortly after the payment, before a card has been chosen. The first time, the choice has
// to come up by itself at the next start; the second time it is put away and the shop has to offer
// it again. A last restart shows that a choice once taken does not return.
TEST_F(cards, a_choice_of_three_left_by_a_quit_is_offered_at_the_next_start_and_in_the_shop) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    const int before = cards_gained();
    const double ruby = game->state().ruby;
    const auto pay_and_quit = [&] {
        ASSERT_TRUE(press("x70"));
        confirm();
        // A short run after the payment; the restart comes before anything has been taken.
        game->run(0.2);
        game->restart();
        ASSERT_TRUE(game->log_in());
    };
    const auto take_one = [&] {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK_MULTI));
        game->tap({384, 20});
        ASSERT_TRUE(press_text(lang_enum::TAKE));
        confirm();
        game->run(1);
    };

    pay_and_quit();
    EXPECT_EQ(game->state().ruby, ruby - 70);
    // Nothing has been opened since the login, so the awaited popup can only have come up on its
    // own.
    take_one();
    EXPECT_EQ(cards_gained(), before + 1);

    ASSERT_TRUE(open_popup(popup_enums::POPUP_CARD_MANAGE));
    pay_and_quit();
    // Were the choice put away, the shop would offer it again.
    popup_manager::getInstance().hide(popup_enums::POPUP_CARD_PICK_MULTI);
    game->run(1);
    ASSERT_TRUE(game->popup(popup_enums::POPUP_CARD_MANAGE));
    take_one();
    EXPECT_EQ(cards_gained(), before + 2);

    // With both choices taken, this start must offer nothing more. Two payments of 70 make the 140
    // rubies missing.
    game->restart();
    ASSERT_TRUE(game->log_in());
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CARD_PICK_MULTI));
    EXPECT_EQ(cards_gained(), before + 2);
    EXPECT_EQ(game->state().ruby, ruby - 140);
}

// Puts the select offer's panel on the open card shop by hand, reads the order of its texts, then
// buys through it. The purchase must give one card and take one card off the offer.
TEST_F(cards, the_select_offer_sells_one_of_its_cards_where_a_screen_places_its_panel) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    auto& offer = logic::card::card_shop_info::card_shop_info_manager::getInstance();
    offer.refresh(false);
    // Read after the refresh, which may change the offer. The last check compares with this
    // number.
    const std::size_t offered = offer.info().index_vec().size();
    const int before = cards_gained();
    popup_base* const shop = drive::popup_lookup::get_popup(popup_enums::POPUP_CARD_MANAGE);
    // The panels' price buttons are the card shop's own picture.
    engine::ref<engine::texture_atlas> atlas;
    // The atlas comes through a callback, so time has to run before it can be used. The ref keeps
    // hold of it for both panels.
    packbound::load_atlas(atlas_paths::of("popups/card_manage/card_manage"),
                          {shop, [&atlas](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
    run(1);
    ASSERT_NE(atlas, nullptr);
    shop->add_child(engine::make<ui::popups::card_manage::pick_offline>(atlas.get()))->set_position(52, 300);
    auto* const panel = shop->add_child(engine::make<ui::popups::card_manage::pick_select>(atlas.get()));
    panel->set_position(52, 600);
    panel->refresh();
    // Sets the end 90 seconds ahead, so that there is time left to show. The search below needs
    // that text to be written.
    panel->set_cooltime(game_manager::getInstance().current_date_sec() + 90);
    run(0.1);
    // Built in its listed order: the time left, the two captions, then the description.
    const auto place_of = [panel](const std::string& in_text, bool in_is_end = false) {
        for (int at = 0; at < panel->num_children(); ++at)
            if (const auto* const text = dynamic_cast<const engine::text_field*>(panel->child_at(at));
                text && !text->text().empty() &&
                (in_is_end ? text->text().ends_with(in_text) : text->text() == in_text))
                return at;
        // Stands for a text that is not there; positions of real children start at zero.
        return -1;
    };
    // Only the end of this text is compared, as what stands before it is the time left and changes
    // with the clock.
    const int time_at = place_of(lang_text(lang_enum::CARD_REFRESH2), true);
    const int refresh_at = place_of(lang_text(lang_enum::CARD_REFRESH));
    const int take_at = place_of(lang_text(lang_enum::CARD_TAKE2));
    const int desc_at = place_of(lang_text(lang_enum::CARD_PICK_SELECT_DESC, 2));
    // Rules out -1 for the first text, after which each comparison proves that the next one exists
    // too: 0 < 1 < 2 passes, while a missing caption at -1 fails.
    EXPECT_GE(time_at, 0);
    EXPECT_LT(time_at, refresh_at);
    EXPECT_LT(refresh_at, take_at);
    EXPECT_LT(take_at, desc_at);
    // Both panels lie on the shop's bottom band, as the shop's own band does.
    EXPECT_EQ(game->find_all("shop/layer_btm").size(), 3u);

    ASSERT_TRUE(press("100,000"));
    confirm();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK_SELECT));
    ASSERT_TRUE(press_text(lang_enum::TAKE));
    confirm();
    EXPECT_EQ(cards_gained(), before + 1);
    EXPECT_EQ(offer.info().index_vec().size(), offered - 1);
}

// Checks the three sub tabs with fixed codes: card 1 has a free copy, card 2 has its single copy
// used, and the card written "vr000" was never gained. The first tab shows all three, the second
// only "vr001", the third only "vr002".
TEST_F(cards, the_inventory_tells_cards_at_hand_from_those_used_up) {
    enter("btn_card_market", popup_enums::POPUP_CARD_MANAGE);
    card_info_manager& owned = card_info_manager::getInstance();
    owned.reset();
    owned.add_item(1, -1, 0, true, false);
    owned.add_item(2, -1, 0, true, false);
    // Uses up the only copy of card 2, which moves it from the cards at hand to those used up.
    owned.sub_count(2);
    ASSERT_TRUE(press_text(lang_enum::CARD_MANAGE_TAB2));
    EXPECT_TRUE(box_of("vr000") && box_of("vr001") && box_of("vr002"));
    ASSERT_TRUE(press_text(lang_enum::CARD_TAB2));
    EXPECT_TRUE(!box_of("vr000") && box_of("vr001") && !box_of("vr002"));
    ASSERT_TRUE(press_text(lang_enum::CARD_TAB3));
    EXPECT_TRUE(!box_of("vr000") && !box_of("vr001") && box_of("vr002"));
    ASSERT_TRUE(press("small/2.png"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CARD_PICK));
    // Opened from the inventory, the card's view must not carry the button that picks another
    // card, as it does after a pick in the shop.
    EXPECT_FALSE(box_of(lang_text(lang_enum::PICK_DIRECT)));
}

// Clears a stage, goes from its result into the library and back, then clears the next stage. The
// team must still count three pets at the end, so the library's own pets may not have disturbed
// the ones in battle.
TEST_F(cards, a_visit_to_the_library_leaves_the_battle_s_team_fit_for_the_next_stage) {
    start({.profile = "mid"});
    const auto clear_stage = [this] {
        // Asked again and again until it holds. Each time the result shows, it first tries to
        // close whatever carries a close button; a press that succeeded means that something was
        // in the way, so the answer is not yet. It is ready only when nothing was closed and the
        // card button is there.
        const auto is_result_ready = [this] {
            return game->state().shows(popup_enums::POPUP_RESULT) && !game->press("btn_close") &&
                   game->find(embed_image_common_name::btn_card);
        };
        return game->run_until(is_result_ready, 300);
    };
    // Lets the battle play by itself, since the test gives no orders during a stage.
    logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_AUTO);
    ASSERT_TRUE(game->battle(0, 3));
    ASSERT_TRUE(clear_stage());
    ASSERT_TRUE(press(embed_image_common_name::btn_card));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DECK_HOME));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
    game->back();
    game->run(1);
    // The library hid the currency bar, so it has to come back along with the result screen.
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    ASSERT_TRUE(press("arrow_up"));
    game->run(3);
    EXPECT_TRUE(clear_stage());
    EXPECT_EQ(game_manager::getInstance().pet_list->pet_count(), 3);
}

// The glow behind a card turns; its picture's corners, which hold nothing, must not count as lying over the title.
TEST_F(cards, the_turning_glow_behind_a_card_never_covers_the_title) {
    start({.profile = "mid"});
    // Drops what the start reported, so that the list compared at the end holds only what came up
    // after this point.
    engine::clear_problems();
    // The glow's corners move as it turns, so the screen is watched for the whole run instead of
    // being checked once.
    game->watch_screen(0.25);
    ASSERT_TRUE(open_popup(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE));
    game->run(8);
    // Compares with an empty list and not just for emptiness, so that a failure prints the
    // problems themselves.
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
}

// The deck and card screens stand on their own panels, which keep their size on every screen, and wear no
// surface of the common kit.
TEST_F(cards, the_deck_and_card_screens_keep_their_own_panels_on_every_height) {
    // The ids are typed, each for its own popup; listing them as plain numbers lets one loop go
    // over them all.
    for (const int popup :
         std::initializer_list<int>{popup_enums::POPUP_DECK_MANAGE, popup_enums::POPUP_CARD_MANAGE,
                                    popup_enums::POPUP_DECK_DETAIL, popup_enums::POPUP_DECK_DETAIL_HAVE}) {
        std::optional<engine::rect> first;
        for (const int height : {1024, 1707}) {
            start({.profile = "mid", .device = {.screen_height = height}});
            ASSERT_TRUE(open_popup(popup));
            std::optional<engine::rect> panel;
            for (const engine::shown_node& node : game->nodes()) {
                EXPECT_FALSE(node.description.name.starts_with("kit/")) << popup << " " << node.description.name;
                // Takes only the first node with this frame, in drawing order.
                if (node.description.name == "bg" && !panel) panel = node.box;
            }
            ASSERT_TRUE(panel) << popup;
            // The first height has nothing to be compared with and only leaves its panel for the
            // next one. Only the height is compared, as the panel may well stand at another place.
            if (first) EXPECT_EQ(panel->height, first->height) << popup;
            first = panel;
            game.reset();
        }
    }
}

// Both deck lists are made where their parts stand, so they take drags where they are drawn on every height, the
// owned decks too, which first show after the popup has been placed.
TEST_F(cards, the_deck_lists_take_drags_where_they_are_drawn_on_every_height) {
    for (const int height : {1024, 1707}) {
        SCOPED_TRACE(height);
        start({.profile = "mid", .device = {.screen_height = height}});
        engine::clear_problems();
        ASSERT_TRUE(open_popup(popup_enums::POPUP_DECK_MANAGE));
        // Checked once on each part, because the owned decks are not shown until their tab has
        // been pressed.
        game->check_screen();
        ASSERT_TRUE(press_text(lang_enum::DECK_HAVE));
        game->run(1);
        game->check_screen();
        // Other problems are no matter of this test, so only those about a scrolling list fail it;
        // the rest are dropped by the clearing that follows.
        for (const std::string& problem : engine::problems())
            EXPECT_FALSE(problem.starts_with("a list scrolls")) << problem;
        engine::clear_problems();
        game.reset();
    }
}

// The guide speaks above the card that the player has just won; her words must leave its title in view.
// On the shortest screen, where the panel has least room.
TEST_F(cards, the_card_tutorial_leaves_the_card_s_title_in_view) {
    start({.profile = "mid", .device = {.screen_height = 1024}});
    // The "mid" player may have the tutorials behind it, so their state is reset before one is
    // started.
    tutorial::tutorial_data_manager::getInstance().reset(false);
    ASSERT_TRUE(game->popup(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE));
    ASSERT_TRUE(tutorial::tutorial_manager::getInstance().start(tutorial::tutorial_enum::TYPE_CARD_TAKE));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE));
    game->run(2);
    const auto title = box_of(lang_text(lang_enum::TXT_CARD));
    ASSERT_TRUE(title);
    // The part of the title that lies under the message has to be empty, so even an edge of it
    // covered by her words fails.
    EXPECT_TRUE(title->clipped(tutorial::MESSAGE_BOX).is_empty());
}

// The same fixture with a language code as its parameter, so the helpers above also serve the
// suite that runs once for each language.
class cards_in_language : public cards, public testing::WithParamInterface<const char*> {};

// The fixture fails the test on a missing picture or a text that does not fit.
TEST_P(cards_in_language, every_screen_deck_and_card_can_be_read) {
    start({.profile = "mid", .device = {.language = GetParam()}});
    // Opens a popup, goes through its tabs in the given order and drags each list upwards by 400,
    // so that rows further down are drawn as well. It then removes the popup instead of hiding it,
    // which leaves nothing for the next one to lie over.
    const auto visit = [this](int in_popup, std::initializer_list<int> in_tabs = {}) {
        ASSERT_TRUE(open_popup(in_popup));
        for (const int tab : in_tabs) {
            ASSERT_TRUE(press_text(tab));
            game->drag({300, 900}, {300, 500}, 0.2);
            game->run(3);
        }
        popup_manager::getInstance().remove_item(in_popup);
    };
    visit(popup_enums::POPUP_DECK_HOME);
    visit(popup_enums::POPUP_DECK_HOME_HELP, {lang_enum::CARD_SHOP2, lang_enum::DECK_HOME});
    visit(popup_enums::POPUP_CARD_MANAGE, {lang_enum::CARD_MANAGE_TAB2});
    // The owned decks' tab has to come first, because the three tabs after it belong to that part
    // and cannot be pressed from the shop.
    visit(popup_enums::POPUP_DECK_MANAGE,
          {lang_enum::DECK_HAVE, lang_enum::PET, lang_enum::TXT_EQUIPMENT, lang_enum::ITEM_GOODS});
    for (const int id : std::initializer_list<int>{
             popup_enums::POPUP_CARD_PICK_SELECT, popup_enums::POPUP_CARD_PICK_MULTI,
             popup_enums::POPUP_CARD_PICK_MULTI_RESULT, popup_enums::POPUP_DECK_DETAIL_HAVE_BOSS})
        visit(id);
    // Shows every deck in the table one after another, each for a moment. The answers are not
    // checked: what fails here is a picture or a text that the fixture objects to.
    for (const deck_data& deck : logic::deck::data::local_data::getInstance().data()) {
        deck_manager::getInstance().show_detail_popup(deck.index());
        game->run(0.05);
    }
    for (const auto& card : logic::card::data::local_data::getInstance().data()) {
        // The same round for the cards, each shown large in the view used after a pick.
        logic::card::card_manager::getInstance().show_pick_card(card.index, false, true);
        game->run(0.05);
    }
}

// One run for each language. The test framework numbers the runs from zero in the order given, so
// a failure in Japanese is reported with the ending "/1".
INSTANTIATE_TEST_SUITE_P(all, cards_in_language, testing::Values("en", "ja", "zh-TW", "zh-CN"));

} // namespace
} // namespace packbound
