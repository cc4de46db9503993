/*
 * Buys things on the growth screens round after round, ends the game at a random frame around the
 * confirmation, and compares the reloaded balances with those read before the purchase. A round
 * opens a popup, presses its button, and hands over to the confirmation helper, which restarts the
 * game and logs in again. Whether the price was paid is read from the loaded state, and the goods
 * must then agree with that answer. Records fetched before a restart must be fetched again after
 * it, so the accessors go back to the singletons at each call.
 */
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"

#include <optional>
#include <random>

namespace packbound {
namespace {

using logic::rebirth_piece::rebirth_piece_info_manager;
using item_enum = obj::item_enum;

constexpr int ROUNDS = 20;
// Serves as ruby stock, as button caption ("x120") and as expected deduction, so it has to equal
// the price the game asks.
constexpr double RESET_PRICE = 120;

// Call this afresh after a restart instead of keeping the reference: the record behind it is made
// anew.
auto& hero_set() { return *logic::dress::full_set::full_set_manager::getInstance().current_full_set_info(); }
auto& user() { return logic::user::user_data::getInstance(); }
auto& items() { return obj::item_manager::getInstance(); }
int piece_count() { return static_cast<int>(rebirth_piece_info_manager::getInstance().item_vec().size()); }
int tickets() { return items().get_count(item_enum::TYPE_PET_SELECT); }
bool owns(int in_pet) { return obj::pet_info_manager::getInstance().get_item(in_pet) != nullptr; }

// The game ends at a random moment after a growth screen's confirmation, as if the process were killed, and starts
// again on the same folder: each price stands with what it bought, or neither does.
class growth_sudden_end : public journey_test {
protected:
    // Frames are counted at 60 a second, so 75 frames run for 1.25 s. The second after the log-in
    // comes before the caller reads any balance.
    void end_after(int in_frames) {
        game->run(in_frames / 60.0);
        game->restart();
        ASSERT_TRUE(game->log_in());
        game->run(1);
    }
    // Both ends of the range can be drawn: 1.25 s gives 0 to 75 frames, and 0 ends the game
    // without another frame.
    int frames_up_to(double in_seconds) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(in_seconds * 60))(chance);
    }
    void open(int in_popup) { ASSERT_TRUE(open_popup(in_popup)); }
    /// Taps the highest shown text that reads or ends in `in_text`, or picture of that name: the first row's button.
    void press_top(const std::string& in_text, bool in_whole = true) {
        // The smallest y wins, and on a tie the node listed first stays. Suffix matching looks at
        // texts alone, while whole matching takes a picture's name too.
        std::optional<engine::rect> top;
        for (const auto& node : game->nodes()) {
            const bool hit = in_whole ? node.description.text == in_text || node.description.name == in_text
                                      : node.description.text.ends_with(in_text);
            if (hit && (!top || node.box.y < top->y)) top = node.box;
        }
        ASSERT_TRUE(top) << in_text;
        game->tap(top->center());
        game->run(0.5);
    }
    /// Ends the game at a random moment from the question's showing to a second after its answer.
    void confirm_and_end(const std::string& in_answer = lang_text(lang_enum::TXT_CONFIRM)) {
        // A draw of 0 to 14 ends the game with the question still unanswered; from 15 on the
        // answer is pressed and the rest of the draw runs after it. A draw of 40, for example,
        // ends the game 25 frames after the press.
        constexpr int ASKED_FRAMES = 15;
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        const int frames = frames_up_to(1.25);
        if (frames < ASKED_FRAMES) return end_after(frames);
        ASSERT_TRUE(press(in_answer));
        end_after(frames - ASKED_FRAMES);
    }

    // The fixed seed and a new fixture for each test make a test's draws independent of which
    // tests ran before it.
    std::mt19937 chance{31};
};

TEST_F(growth_sudden_end, a_level_bought_with_gold_keeps_its_gold_and_experience_together) {
    start({.profile = "mid"});
    // A large stock, so that a round without payment comes from the sudden end and not from an
    // empty purse.
    user().gold_add(50000000, "");
    int paid = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        const double gold = game->state().gold;
        const double exp = hero_set().exp();
        open(popup_enums::POPUP_LEVELUP_CHARACTER);
        // The hero's row comes first.
        press_top("EXP", false);
        confirm_and_end();
        const bool is_paid = game->state().gold < gold;
        // The loaded gold may be lower or unchanged; a gain would mean that the restart brought
        // back something else.
        EXPECT_TRUE(is_paid || game->state().gold == gold);
        EXPECT_EQ(hero_set().exp() > exp, is_paid) << "the experience goes with the gold";
        paid += is_paid;
    }
    // Without one paid round the comparisons above would have seen nothing but untouched balances.
    EXPECT_GT(paid, 0);
}

TEST_F(growth_sudden_end, a_piece_use_and_a_reset_keep_their_piece_point_and_ruby_together) {
    start({.profile = "late"});
    // 120 x 20 = 2400 ruby covers a paid reset in each round.
    user().ruby_add(RESET_PRICE * ROUNDS, "");
    int used = 0;
    int reset = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        // A use: one piece leaves the bag for the hero's points.
        int pieces = piece_count();
        int point = hero_set().rebirth_point();
        ASSERT_GT(pieces, 0);
        open(popup_enums::POPUP_REBIRTH_PIECE_USE);
        // The use button is the piece's picture, with no word on it.
        press_top("btn_buy");
        confirm_and_end();
        const bool is_used = piece_count() == pieces - 1;
        EXPECT_TRUE(is_used || piece_count() == pieces);
        EXPECT_EQ(hero_set().rebirth_point() > point, is_used) << "the point goes with the piece";
        used += is_used;

        // A reset: the ruby buys back every piece the hero holds, and its points go to nothing.
        pieces = piece_count();
        point = hero_set().rebirth_point();
        // With no points held, the check for zero points after the reset would hold whether or not
        // the ruby was paid.
        if (point == 0) continue;
        const double ruby = game->state().ruby;
        open(popup_enums::POPUP_LEVELUP_CHARACTER);
        ASSERT_TRUE(press("menu/rebirth_piece_reset"));
        game->run(0.5);
        press_top(fill_text("x{0}", static_cast<int>(RESET_PRICE)));
        confirm_and_end();
        const bool is_paid = game->state().ruby == ruby - RESET_PRICE;
        EXPECT_TRUE(is_paid || game->state().ruby == ruby);
        EXPECT_EQ(hero_set().rebirth_point() == 0, is_paid) << "the points go with the ruby";
        EXPECT_EQ(piece_count() > pieces, is_paid) << "and the pieces come back with them";
        reset += is_paid;
    }
    EXPECT_GT(used, 0);
    // At least one use has to be cut off before it took hold, so that both outcomes are covered.
    EXPECT_LT(used, ROUNDS);
    EXPECT_GT(reset, 0);
}

TEST_F(growth_sudden_end, a_compose_keeps_its_gold_its_seven_pieces_and_the_new_one_together) {
    start({.profile = "late", .device = {.screen_height = 1707}});
    user().gold_add(1e9, "");
    // Enough pieces for every round, copies of an owned one.
    auto& owned = rebirth_piece_info_manager::getInstance();
    ASSERT_FALSE(owned.item_vec().empty());
    const auto& model = *owned.item_vec().front();
    // A paid round takes seven pieces and gives one, a net loss of six. From 127 pieces, nineteen
    // paid rounds leave 13, still enough for the twentieth.
    while (piece_count() < 7 + 6 * ROUNDS) {
        // The copies are made before the first restart, while the manager and the model piece
        // referred to here are still the current ones.
        auto copy = engine::make<logic::rebirth_piece::rebirth_piece_info>(-1, model.type(), model.point());
        copy->clone_stat(model.stat_vec());
        ASSERT_TRUE(owned.add(copy));
    }
    game->run(1);
    int paid = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        const int pieces = piece_count();
        const double gold = game->state().gold;
        open(popup_enums::POPUP_REBIRTH_PIECE_COMPOSE);
        ASSERT_TRUE(compose_seven_pieces());
        confirm_and_end();
        const bool is_paid = game->state().gold < gold;
        // From 127 pieces a paid round leaves 121, an unpaid one 127; any other count means that
        // part of the exchange was lost.
        EXPECT_EQ(piece_count(), is_paid ? pieces - 6 : pieces) << "seven go and one comes, with the gold";
        paid += is_paid;
    }
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, ROUNDS);
}

TEST_F(growth_sudden_end, a_pet_taken_with_a_ticket_keeps_the_ticket_the_pet_and_the_deck_together) {
    start({.profile = "mid"});
    // One ticket for each round at most, so the stock cannot run out before the loop does.
    items().take_item(item_enum::TYPE_PET_SELECT, ROUNDS, false);
    // Each restart makes the game's tables and records anew: read them again after it.
    const auto decks = [] { return &logic::deck::info::deck_info_manager::getInstance(); };
    const auto deck = [] { return &logic::deck::deck_manager::getInstance(); };
    std::vector<int> pet_decks;
    for (const auto& row : logic::deck::data::local_data::getInstance().data()) {
        if (row.reward_type() != obj::reward_enum::TYPE_PET_CARD || decks()->is_complete(row.index())) continue;
        // A deck that cannot be taken is still used if the player already holds it.
        if (!deck()->take(row.index(), false) && !decks()->get_item(row.index())) continue;
        for (const int card : row.card_index_vec()) {
            // The card has to be in the player's hands before it is equipped; a deck filled this
            // way can then ask for its reward.
            logic::card::info::card_info_manager::getInstance().add_item(card, -1, 0, true, false);
            deck()->equip_card(row.index(), card, -1);
        }
        pet_decks.push_back(row.index());
    }
    int taken = 0;
    int rounds = 0;
    for (const int index : pet_decks) {
        // A deck is offered again until its pet is taken.
        while (rounds < ROUNDS && !decks()->is_complete(index) && !obj::pick_enable_pet_indexes().empty()) {
            SCOPED_TRACE(rounds);
            // The first pet on offer is the one that the press below is expected to choose, so the
            // ownership check depends on this order.
            const int pet = obj::pick_enable_pet_indexes().front();
            const int held = tickets();
            // A deck that names its pet pays it without a choice.
            if (deck()->receive_reward(index)) break;
            ++rounds;
            ASSERT_TRUE(await_popup(popup_enums::POPUP_PET_SELECT_TAKE));
            ASSERT_TRUE(press(lang_text(lang_enum::TAKE2)));
            confirm_and_end(lang_text(lang_enum::TAKE));
            const bool is_spent = tickets() == held - 1;
            EXPECT_TRUE(is_spent || tickets() == held) << "no ticket lost";
            EXPECT_EQ(owns(pet), is_spent) << "the pet goes with the ticket";
            EXPECT_EQ(decks()->is_complete(index), is_spent) << "and so does the deck's reward";
            taken += is_spent;
        }
    }
    EXPECT_GE(rounds, 5) << "every deck of the profile that offers a choice";
    EXPECT_GT(taken, 0);
    // Some round must end unpaid, which also proves that a deck is offered again after a restart.
    EXPECT_LT(taken, rounds);
}

} // namespace
} // namespace packbound
