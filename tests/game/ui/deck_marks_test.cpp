#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/ui/widgets/deck_brief.h"
#include "tests/support/game_test.h"

namespace packbound {
namespace {

using namespace ui::popups::deck_manage::inventory::list::card;

using deck_table = logic::deck::data::local_data;

// An item deck of four cards, and another that the player does not own.
constexpr const char* DECKS = R"([
    {"i":0,"t":0,"c_t":0,"c_v":500,"c1":3,"c2":7,"c3":8,"c4":9,"r_t":0,"r_v":900},
    {"i":1,"t":0,"c_t":0,"c_v":500,"c1":8,"c2":9,"r_t":0,"r_v":900}])";

class deck_marks : public game_test {
protected:
    void SetUp() override {
        game_test::SetUp();
        deck_table::getInstance().load_document(engine::json::parse(DECKS).value());
    }

    // A letter a place: "F" filled, "H" a held copy's "!" over the empty picture, "E" empty.
    static std::string marks_of(int in_deck, const card_list::look& in_look) {
        auto strip = engine::make<card_list>(in_look);
        if (!strip->refresh(deck_table::getInstance().get_data_using_index(in_deck))) return "none";
        std::string marks;
        for (const auto& child : strip->children()) {
            const auto* const place = dynamic_cast<const card_item_abstract*>(child.get());
            const auto* const face = place ? dynamic_cast<const engine::image*>(place->child_at(0)) : nullptr;
            if (!face) continue;
            const std::string frame = face->describe().name;
            if (dynamic_cast<const card_item_fill*>(place) && frame.ends_with("fill")) marks += 'F';
            if (dynamic_cast<const card_item_have*>(place) && frame.ends_with("empty") && place->num_children() == 2)
                marks += 'H';
            if (dynamic_cast<const card_item_empty*>(place) && frame.ends_with("empty")) marks += 'E';
        }
        return marks;
    }
};

TEST_F(deck_marks, the_album_marks_a_held_copy_before_a_placed_card_and_marks_decks_not_owned_too) {
    auto& decks = logic::deck::deck_manager::getInstance();
    auto& cards = logic::card::info::card_info_manager::getInstance();
    ASSERT_TRUE(decks.take(0, false));
    for (const int card : {3, 7}) {
        cards.add_item(card, -1, 0, true, false);
        ASSERT_TRUE(decks.equip_card(0, card, -1));
    }
    cards.add_item(8, -1, 0, true, false); // held, not placed
    cards.add_item(3, -1, 0, true, false); // placed, and held again; card 9 is missing
    ASSERT_EQ(cards.get_count(7), 0);

    const card_list::look album{.marks_every_deck = true};
    EXPECT_EQ(marks_of(0, album), "HFHE");
    EXPECT_EQ(marks_of(1, album), "HE");
    // The deck screens' short strip keeps its own rule: only an open place tells of a copy, and only for a deck owned.
    EXPECT_EQ(marks_of(0, {}), "FFHE");
    EXPECT_EQ(marks_of(1, {}), "none");
}

} // namespace
} // namespace packbound
