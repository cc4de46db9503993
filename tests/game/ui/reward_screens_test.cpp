/*
 * Drives the game's reward slots, detail popups, showcases, badges and price buttons through a
 * running screen and checks what a player would see. Most tests put a widget on the root or open a
 * popup, let game time pass with run, then read the shown nodes by picture name or text. Presses
 * and taps go through the same screen, and their effect is read from popups, managers, event
 * counters or callbacks. The managers are singletons, so tests that loop over cases close popups
 * or dispose widgets wherever a leftover could satisfy or spoil the next case.
 */
#include "engine/runtime/log.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/cube/cube_enum.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/common/show_window/show_window.h"
#include "game/ui/popup/args/reward_detail_card_deck_have_arg.h"
#include "game/ui/popup/args/reward_detail_equipment_arg.h"
#include "game/ui/popups/deck_detail/deck_reward.h"
#include "game/ui/screen.h"
#include "tests/support/game_test.h"
#include "tests/support/gear_test.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/popup_samples.h"

#include <functional>
#include <span>

namespace packbound {
namespace {

/// The size of a slot made with none of its own.
constexpr double SLOT_DEFAULT_SIZE = 103;

/// Where a shown node stands, in design units, against the box it should fill.
void expect_in_box(const engine::shown_node& in_node, const engine::rect& in_box, bool in_checks_height = true) {
    // global_bounds answers in screen pixels, so each side is divided by the resolution ratio to
    // get design units; half a unit of rounding is allowed. The ASSERT leaves this helper alone
    // when the node has no bounds, and the calling test goes on.
    const std::optional<engine::rect> placed = in_node.node->global_bounds();
    ASSERT_TRUE(placed);
    const double ratio = enums::RESOLUTION_RATIO();
    EXPECT_NEAR(placed->x / ratio, in_box.x, 0.5);
    EXPECT_NEAR(placed->y / ratio, in_box.y, 0.5);
    EXPECT_NEAR(placed->width / ratio, in_box.width, 0.5);
    // Price texts are checked with in_checks_height false: their place and width are fixed by the
    // test, their height is left open.
    if (in_checks_height) EXPECT_NEAR(placed->height / ratio, in_box.height, 0.5);
}

/// The first child of that kind: the button that an offer makes on its face, if it made one.
template <class Kind> const Kind* child_of_kind(const engine::container* in_parent) {
    // Looks at direct children only, in child order, and does not descend into them. The result
    // still belongs to in_parent, so it must not be used once the parent has let it go.
    for (int at = 0; at < in_parent->num_children(); ++at)
        if (const auto* const found = dynamic_cast<const Kind*>(in_parent->child_at(at))) return found;
    return nullptr;
}

using namespace testing_gear;
using ids = std::vector<unsigned>;
using texts = std::vector<std::string>;

// Shared ground for the tests below: shortcuts to the managers, a way to place a widget on the
// root and ways to look at the screen and count events. Google Test makes a new fixture object for
// each test, so nothing kept in a fixture passes from one test to the next.
class reward_screens : public game_test {
protected:
    static popup_manager& popups() { return popup_manager::getInstance(); }
    static obj::reward_manager& rewards() { return obj::reward_manager::getInstance(); }

    // Gives the hero the full set at index 0 and a huge amount of experience. The tests that press
    // the equip button call this first.
    static void make_hero() {
        logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
        hero().exp(1e12);
    }

    // Adds the widget to the game's root and lets 0.3 seconds pass so that it is on the screen
    // before anything is checked. Callers mostly pass a temporary reference and keep the plain
    // pointer returned, so it is the display tree that holds the widget; the pointer is for use
    // while the widget stands there.
    template <class Widget> Widget* put(const engine::ref<Widget>& in_widget) {
        game_manager::getInstance().vexel_root()->add_child(in_widget);
        run(0.3);
        return in_widget;
    }

    // Matches any part of a node's name, so "pet_" or "item" is enough where the exact picture
    // depends on the data. Because the match is that loose, a widget left over from an earlier
    // case could answer for the present one.
    bool shows_part_of(std::string_view in_name) {
        const auto nodes = screen->shown_nodes();
        return std::any_of(nodes.begin(), nodes.end(), [=](const engine::shown_node& in_node) {
            return in_node.description.name.find(in_name) != std::string::npos;
        });
    }

    // Adds one to out_count for each dispatch and does not zero it first. The listener holds the
    // integer by reference, so the integer has to live for as long as the event can still be sent.
    void count(const engine::event<>& in_event, int& out_count) {
        game_manager::getInstance().add_event_listener(in_event, owner(), [&out_count] { ++out_count; });
    }
};

// Runs each of its tests once per language. The language is set in the constructor because Google
// Test calls SetUp after it, so whatever is set up there already finds the chosen language.
class reward_screens_in : public reward_screens, public ::testing::WithParamInterface<const char*> {
protected:
    reward_screens_in() { device.language = GetParam(); }
};

// Walks one table of rewards through three checks: whether the reward has a name, whether its slot
// shows the expected picture, and which popup its details open. ELSEWHERE marks the rows whose
// popup is not opened here, and being ~0u it cannot be mistaken for one of the ids in the table.
TEST_P(reward_screens_in, every_reward_has_its_slot_name_and_popup) {
    constexpr unsigned ELSEWHERE = ~0u;
    // The picture is matched as part of a node's name, so a row may give a mere prefix. is_named
    // is false where the name is expected to be an empty string, as for the ingredient and the
    // cube.
    const struct {
        int type;
        int index;
        const char* picture;
        bool is_named;
        unsigned popup;
    } cases[] = {
        {obj::reward_enum::TYPE_GOLD_BOX, 0, "reward_icon/gold_box", true, 15},
        {obj::reward_enum::TYPE_RUBY, 0, "reward_icon/ruby", true, 15},
        {obj::reward_enum::TYPE_CARD, 66, "reward_icon/card_boss", true, ELSEWHERE},
        {obj::reward_enum::TYPE_PET, 1, "pet_magician_f", true, 44},
        {obj::reward_enum::TYPE_EQUIPMENT_CARD, 21, "equipment/question", true, 50},
        {obj::reward_enum::TYPE_EQUIPMENT_CARD, 23, "ui/txt_top10", false, 50},
        {obj::reward_enum::TYPE_DECK, 251, "reward_icon/deck", true, 45},
        {obj::reward_enum::TYPE_SKILL, 0, "skill", true, 49},
        {obj::reward_enum::TYPE_GOLD, 0, "reward_icon/gold_box", true, 15},
        {obj::reward_enum::TYPE_EQUIPMENT, 207, "equipment/symbol_legend", true, 60},
        {obj::reward_enum::TYPE_PET_CARD, 0, "pet_", true, ELSEWHERE},
        {obj::reward_enum::TYPE_ITEM, 0, "item", true, 15},
        {obj::reward_enum::TYPE_ITEM, 7, "item", true, 75},
        {obj::reward_enum::TYPE_ITEM_CARD, 0, "item", true, 70},
        {obj::reward_enum::TYPE_STORY_NOTE, 3, "reward_icon/story_note", true, 15},
        {obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, 97, "symbol_wood", true, 60},
        {obj::reward_enum::TYPE_KEY, 0, "reward_icon/key", true, 15},
        {obj::reward_enum::TYPE_INGREDIENT, 1, "ingredient/tear", false, ELSEWHERE},
        {obj::reward_enum::TYPE_CUBE, 71, "cube/2", false, 134},
        {obj::reward_enum::TYPE_CUBE_CARD, 1, "equipment/lv_51", true, 143},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fill_text("type {0}, index {1}", each.type, each.index));
        // One amount, 1500, serves every row, so a row differs from the others by its type and
        // index alone.
        const obj::reward_data reward{each.type, each.index, 1500, 1};
        EXPECT_EQ(!obj::reward_manager::getInstance().str_reward(reward.type(), reward.index(), reward.value()).empty(),
                  each.is_named);
        reward_slot_abstract* const slot = put(reward_slot_factory::getInstance().make(reward, false, 0, 0));
        EXPECT_TRUE(shows_part_of(each.picture));
        // The slot goes before the next row is looked at. Several rows share the picture "item",
        // and a slot left standing would let the following row pass without drawing anything.
        slot->dispose();
        if (each.popup == ELSEWHERE) continue;
        EXPECT_TRUE(rewards().show_detail_popup(reward.type(), reward.index(), reward.value()));
        run(0.3);
        // Compares the whole list of showing popups, so an extra popup fails the row just as a
        // wrong one does. This is also why hide_all follows: a popup still open would appear in
        // the next row's list.
        EXPECT_EQ(drive::popup_lookup::showing_ids(), ids{each.popup});
        popups().hide_all();
    }
    // Checked once after all rows, so a problem the engine noted for any slot or popup of the
    // table fails the test in that language.
    EXPECT_EQ(engine::problems(), texts{});
}

// Opens the page of every equipment piece outside the blacksmith's and of every cube, one after
// another. No single page is inspected; the test rests on the engine's problem list staying empty
// to the end.
TEST_P(reward_screens_in, every_piece_and_cube_fits_its_page) {
    const auto look = [](int in_type, int in_index) {
        // The answer is not looked at and the popup is not closed before the next one is asked
        // for. A tenth of a second each keeps the walk through both tables short.
        rewards().show_detail_popup(in_type, in_index, 1);
        run(0.1);
    };
    for (const auto& row : logic::equipment::data::local_data::getInstance().data())
        if (!equipment_kind::is_blacksmith_piece(row.index())) look(obj::reward_enum::TYPE_EQUIPMENT, row.index());
    for (const auto& row : logic::cube::data::local_data::getInstance().data())
        look(obj::reward_enum::TYPE_CUBE, row.index());
    EXPECT_EQ(engine::problems(), texts{});
}

// Four values and two TEST_P bodies give eight tests, each named after its place in this list.
INSTANTIATE_TEST_SUITE_P(languages, reward_screens_in, ::testing::Values("en", "ja", "zh-TW", "zh-CN"));

// Checks the reward manager's wording without putting anything on the screen, including what it
// answers for an index that no table row has.
TEST_F(reward_screens, names_group_amounts_and_mark_high_grades) {
    // The amount is grouped by thousands, so 1500 reads "1,500", and the word Gold follows it.
    EXPECT_EQ(obj::reward_manager::getInstance().str_reward(obj::reward_enum::TYPE_GOLD, 1, 1500), "1,500 Gold");
    EXPECT_EQ(obj::reward_manager::getInstance().str_reward(obj::reward_enum::TYPE_EQUIPMENT_CARD, 21, 1),
              lang_text(lang_enum::TXT_CARD_ARMOR_A51));
    // The grade mark is a suffix of the name: the blood weapon ends with "(51)", while the piece
    // at index 17 must not.
    EXPECT_TRUE(
        obj::reward_manager::getInstance().str_reward_equipment(equipment_enum::INDEX_WEAPON_BLOOD).ends_with("(51)"));
    EXPECT_FALSE(obj::reward_manager::getInstance().str_reward_equipment(17).ends_with("(51)"));
    // An unknown pet gives an empty name rather than a failure, so a caller can tell a missing
    // reward by testing for the empty string.
    EXPECT_EQ(obj::reward_manager::getInstance().str_reward(obj::reward_enum::TYPE_PET, 9999, 1), "");
    // A base without pieces gives no slot at all.
    EXPECT_FALSE(reward_slot_factory::getInstance().make(
        {obj::reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX, 9999, 1, 1}, false, 0, 0));
}

// Pet cards and item cards both stand for a prize not yet drawn, so both are held to the same
// mark. The slot is read straight from its children and is not put on the screen.
TEST_F(reward_screens, a_random_prize_is_marked_by_a_plain_orange_question_mark_at_its_right) {
    for (const int type : {obj::reward_enum::TYPE_PET_CARD, obj::reward_enum::TYPE_ITEM_CARD}) {
        SCOPED_TRACE(type);
        const auto slot = reward_slot_factory::getInstance().make({type, 0, 1, 1}, false, 140, 140);
        const engine::text_field* mark = nullptr;
        // Keeps the last text field among the direct children, so the mark is the text that lies
        // on top if the slot has more than one.
        for (const auto& child : slot->children())
            if (const auto* text = dynamic_cast<const engine::text_field*>(child.get())) mark = text;
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->text(), "?");
        // 60 is the place in a slot made 140 by 140, the size asked for above.
        EXPECT_EQ(mark->x(), 60);
        EXPECT_EQ(mark->format().color, 0xFF9933u);
        EXPECT_EQ(mark->format().size, 40);
        EXPECT_FALSE(mark->outline());
    }
}

// A boss deck's bounty reads the same on its row and on its poster: gold with a "G", rubies bare, anything else by
// name and count, equipment in its grade's colour and nothing for equipment the table lacks.
TEST_F(reward_screens, a_boss_bounty_reads_by_its_kind) {
    using obj::reward_enum;
    using ui::popups::deck_reward::describe_bounty;
    // The result can be empty, so it is asserted before its fields are read. A gold amount is not
    // grouped here: 5000 gives "5000G", unlike the "5,000" that a reward's name would use.
    const auto gold = describe_bounty(reward_enum::TYPE_GOLD_BOX, 0, 5000);
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->is_goods);
    EXPECT_EQ(gold->text, "5000G");
    EXPECT_EQ(describe_bounty(reward_enum::TYPE_RUBY, 0, 20)->text, "20");
    const auto piece = describe_bounty(reward_enum::TYPE_EQUIPMENT, 17, 1);
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->is_goods);
    // The expected text is built from the reward manager's own name, so the test follows a change
    // of wording and fixes just the "x1" after it.
    EXPECT_EQ(piece->text, obj::reward_manager::getInstance().str_reward(reward_enum::TYPE_EQUIPMENT, 17, 1) + "x1");
    const auto* const design = logic::equipment::data::local_data::getInstance().get_data_using_index(17);
    ASSERT_NE(design, nullptr);
    // The colour is looked up through the grade in the equipment table, so a change of that
    // piece's grade does not break the test.
    EXPECT_EQ(piece->fill, logic::equipment::equipment_enum::get_grade_color(design->grade()));
    // No row has the index 99999, so there is no design to take a colour from and the answer is
    // empty.
    EXPECT_FALSE(describe_bounty(reward_enum::TYPE_EQUIPMENT, 99999, 1));
}

// Follows a slot through its life: amount shown, amount cleared by reset, reward and size gone
// after dispose. The local reference keeps the object alive, so it can still be asked after it was
// disposed.
TEST_F(reward_screens, a_deck_reward_slot_resets_its_amount_forgets_its_reward_when_disposed_and_answers_no_touch) {
    const auto slot =
        engine::make<reward_slot_goods>(obj::reward_data{obj::reward_enum::TYPE_GOLD, 0, 1500, 1}, false, -1, -1);
    put(slot);
    // Returns the first text on the screen. With this slot as the one thing placed, that is its
    // amount, and an empty string means no text is shown.
    const auto amount = [&] {
        for (const engine::shown_node& node : screen->shown_nodes())
            if (node.description.kind == engine::node_kind::text) return node.description.text;
        return std::string();
    };
    EXPECT_EQ(amount(), "1500G");
    // Width and height were given as -1, which leaves the slot at its default size of 103.
    EXPECT_EQ(slot->width(), SLOT_DEFAULT_SIZE);
    // reset answers false here and still takes the amount away, so the false must not be read as
    // "nothing was changed".
    EXPECT_FALSE(slot->reset());
    EXPECT_EQ(amount(), "");

    slot->dispose();
    EXPECT_EQ(slot->data(), nullptr);
    EXPECT_EQ(slot->width(), 0);
    EXPECT_EQ(slot->height(), 0);

    // A deck's reward keeps the touchability it was made with, while neither its picture nor its amount answers.
    const engine::ref<reward_slot_abstract> touchable_slots[] = {
        engine::make<reward_slot_goods>(obj::reward_data{obj::reward_enum::TYPE_GOLD, 0, 1500, 1}, true, -1, -1),
        engine::make<reward_slot_item>(obj::reward_data{obj::reward_enum::TYPE_ITEM, 0, 3, 1}, true, -1, -1)};
    // Both slots were made touchable and must say so, yet a hit test at three spots finds nothing
    // to answer. A slot that reported a hit would take touches meant for what holds it.
    for (const engine::ref<reward_slot_abstract>& touchable : touchable_slots) {
        put(touchable);
        EXPECT_TRUE(touchable->touchable());
        for (const engine::point at : {engine::point{50, 50}, engine::point{40, 105}, engine::point{100, 45}})
            EXPECT_EQ(touchable->hit_test(at), nullptr) << at.x << ", " << at.y;
        touchable->dispose();
    }
}

// Opens each of five reward popups and closes it in each way it allows, expecting the event that
// calls up the next reward exactly once. None would leave the queue of rewards standing; two would
// skip one.
TEST_F(reward_screens, reward_popups_hand_on_to_the_next_reward_once_however_they_close) {
    int handed_on = 0;
    count(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW, handed_on);
    // The order matters: waiting 15 seconds stands last so that a span of the first three leaves
    // it out for the popup that does not close by itself. The others are the back key, the close
    // button and a tap near the left edge.
    const std::function<void()> ways[] = {press_back_key, [this] { press("btn/btn_close"); }, [this] { tap(2, 500); },
                                          [] { run(15); }};
    for (const unsigned id : {45u, 47u, 48u, 49u, 68u}) {
        // Only the decks' popups close by themselves.
        const std::size_t way_count = id == popup_enums::POPUP_REWARD_DETAIL_SKILL ? 3 : 4;
        for (const auto& close : std::span(ways, way_count)) {
            // The one listener serves all rounds, so the count is zeroed before each popup;
            // otherwise the second round would already read 2.
            handed_on = 0;
            drive::open_popup_sample(id);
            run(1);
            ASSERT_TRUE(popups().is_show(id));
            close();
            run(1);
            // The popup must be gone altogether, not merely hidden, before the event is counted.
            EXPECT_FALSE(drive::popup_lookup::get_popup(id)) << id;
            EXPECT_EQ(handed_on, 1) << id;
        }
    }
}

// Pressing equip on a won card's popup swaps it for the page of its deck. The duty to call the
// next reward moves along with it, so the event must stay unsent while the deck page is open.
TEST_F(reward_screens, a_won_card_leads_to_its_deck_which_hands_on_in_its_place) {
    const auto& deck = *logic::deck::data::local_data::getInstance().get_data_using_index(251);
    // The deck and its first card are both given to the player beforehand, since the popup shown
    // below is the one for a card whose deck is already owned.
    logic::deck::deck_manager::getInstance().take(deck.index(), false);
    logic::card::info::card_info_manager::getInstance().add_item(deck.card_index_vec()[0], -1, 0, true, false);
    int handed_on = 0;
    int stops = 0;
    count(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW, handed_on);
    count(game_enum::EVENT_RESULT_AUTO_TIMER_STOP, stops);
    popups().show(popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE, {deck.index(), deck.card_index_vec()[0]});
    run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::CARD_EQUIP)));
    run(1);
    EXPECT_TRUE(popups().is_show(popup_enums::POPUP_DECK_DETAIL_HAVE));
    // Going to the deck stops the result screen's automatic timer once, so the screen does not
    // move on while the player looks at the deck.
    EXPECT_EQ(stops, 1);
    // The first popup has closed by now. A count of 1 here would mean it had called the next
    // reward over the deck page that took its place.
    EXPECT_EQ(handed_on, 0);
}

// Covers both offers of a picked piece's popup: wearing the piece, and picking again for free. One
// ticket is given, so the second offer can be used exactly once.
TEST_F(reward_screens, a_picked_piece_can_be_worn_and_the_pick_repeated_while_tickets_last) {
    make_hero();
    auto& tickets = logic::equipment::equipment_card::equipment_card_info_manager::getInstance();
    const int ticket = logic::equipment::equipment_card::equipment_card_enum::TYPE_WEAPON_GRADE_B;
    tickets.take_card(ticket, 1);
    // add_piece returns the piece's place in the bag, which is what the hero keeps as the worn
    // weapon. It is not the design's index 17, and the two must not be mixed up.
    const int place = add_piece(17);
    // The grade and type at the end name the pick to be repeated, and they fit the ticket taken
    // above: a weapon of grade B.
    rewards().show_detail_popup_equipment(17, piece_at(place), false, true, true, equipment_enum::GRADE_TYPE_B,
                                          equipment_enum::TYPE_WEAPON);
    run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_EQUIP)));
    EXPECT_EQ(hero().get_inventory_index(equipment_enum::TYPE_WEAPON), place);
    // Once the piece is worn the popup stays open, with its equip button taken away.
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_EQUIP)));

    ASSERT_TRUE(press(lang_text(lang_enum::TXT_PICK_FREE)));
    run(3);
    // The repeated pick adds a second weapon to the first and spends the one ticket: the bag goes
    // from 1 to 2 and the tickets from 1 to 0. With none left the free offer has to go as well.
    EXPECT_EQ(bag().get_item_vec(equipment_enum::TYPE_WEAPON).size(), 2u);
    EXPECT_EQ(tickets.get_count(ticket), 0);
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_PICK_FREE)));
    EXPECT_FALSE(shows(lang_text(lang_enum::PICK))) << "this kind has no price";
}

// The tap lands in the middle of the screen, on the page itself, and the popup must already be
// gone when asked right after it, with no further time run.
TEST_F(reward_screens, a_touch_on_the_page_of_a_kind_of_equipment_closes_it) {
    drive::open_popup_sample(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE);
    run(1);
    ASSERT_TRUE(popups().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    tap(enums::WIDTH() / 2, enums::HEIGHT() / 2);
    EXPECT_FALSE(popups().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
}

// The two share their drawing: only an owned piece's popup cuts a running tutorial short, with or without the piece.
TEST_F(reward_screens, a_piece_s_popup_ends_a_running_tutorial_and_a_kind_s_popup_leaves_it) {
    using tutorial::tutorial_enum;
    // One tutorial is started and must outlast the first popup, so the second popup meets it still
    // running.
    tutorial::tutorial_manager& guide = tutorial::tutorial_manager::getInstance();
    ASSERT_TRUE(guide.start(tutorial_enum::TYPE_DECK_TAKE));
    // With nullptr for the piece, the popup for a kind of equipment opens instead of the one for
    // an owned piece.
    rewards().show_detail_popup_equipment(17, nullptr, false, false, true, logic::equipment::equipment_kind::NONE,
                                          logic::equipment::equipment_kind::NONE);
    run(1);
    ASSERT_TRUE(popups().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    EXPECT_TRUE(guide.is_playing(tutorial_enum::TYPE_DECK_TAKE));
    // Taken away before the other popup opens, so that what happens to the tutorial next can be
    // put down to that other popup alone.
    popups().remove_item(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE);

    // The argument names just the design 17 and no piece from the bag, which shows that the kind
    // of popup ends the tutorial and not the piece in it.
    popups().show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT, reward_detail_equipment_arg{17});
    run(1);
    ASSERT_TRUE(popups().is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    EXPECT_FALSE(guide.is_playing(tutorial::tutorial_enum::TYPE_NONE));
    // The tutorial that was cut short is found in the tutorial data afterwards, so it counts as
    // recorded although its steps were not played through.
    EXPECT_TRUE(tutorial::tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_DECK_TAKE));
}

// Goes through two popups that act on what was won: one equips a new skill, the other opens an
// item card and shows the item drawn from it.
TEST_F(reward_screens, a_new_skill_is_equipped_and_an_item_card_opened_from_their_popups) {
    make_hero();
    logic::skill::skill_manager::getInstance().take(0);
    rewards().show_detail_popup_skill(0, true, false);
    // Twenty seconds is longer than the 15 after which the decks' popups have closed. The equip
    // button can still be pressed, so this popup waits for the player.
    run(20);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_EQUIP)));
    EXPECT_TRUE(hero().is_equipped_skill(0));
    run(1);

    int resumes = 0;
    count(game_enum::EVENT_RESUME, resumes);
    // Two cards are given so that a double press has a second card it could wrongly spend.
    obj::item_manager::getInstance().take_card(2);
    rewards().show_detail_popup_item_card(0, true);
    run(1);
    press(lang_text(lang_enum::PICK_NOW));
    // The second press follows at once, with no time run between the two. The count of 1 below
    // shows that just one of the two cards was used.
    press(lang_text(lang_enum::PICK_NOW));
    run(1);
    EXPECT_EQ(obj::item_manager::getInstance().card_count(), 1);
    EXPECT_EQ(resumes, 0) << "the drawn item is still on show";
    // The game resumes when the drawn item's popup is closed, not when the card is opened, so the
    // count goes from 0 to 1 here.
    press_back_key();
    run(1);
    EXPECT_EQ(resumes, 1);
}

// Opens the detail popup of each monster in the table at level 7 and checks its heading and its
// health. An empty list has nobody to show, and the manager answers false.
TEST_F(reward_screens, every_monster_can_be_looked_at) {
    EXPECT_FALSE(obj::monster_manager::getInstance().show_detail_info_popup({}));
    for (const obj::monster_data& row : obj::monster_table::getInstance().data()) {
        obj::monster_manager::getInstance().show_detail_info_popup({{row.index(), 7}});
        run(0.2);
        EXPECT_TRUE(shows(row.name() + " Lv.7")) << row.index();
        // A health of 0 would mean the monster's stats were not worked out for the level asked
        // for.
        EXPECT_FALSE(shows("HP 0")) << row.index();
        EXPECT_FALSE(shows("chain"));
    }
    EXPECT_EQ(engine::problems(), texts{});
}

// Hides and shows the showcase again at every change of picture. If show began from the first
// picture each time, the order would run 0, 1, 0 and not reach 2.
TEST_F(reward_screens, a_showcase_goes_round_and_resumes_where_it_stood) {
    item_show_window* const showcase = put(engine::make<item_show_window>(90, 90));
    // The item showcase holds its inner showcase as its only child.
    const auto* const window = dynamic_cast<const show_window*>(showcase->child_at(0));
    ASSERT_NE(window, nullptr);
    // Lists the places of the visible children, so an empty list means that nothing is shown and a
    // list of two means that pictures overlap.
    const auto shown = [window] {
        ids visible;
        for (int at = 0; at < window->num_children(); ++at)
            if (window->child_at(at)->visible()) visible.push_back(at);
        return visible;
    };
    EXPECT_EQ(shown(), ids{});
    showcase->show();
    ids order = shown();
    // Waits up to 22 seconds, in steps of a tenth, for five entries. The limit turns a showcase
    // that has stopped into a failed comparison instead of an endless loop.
    for (int step = 0; step < 220 && order.size() < 5; ++step) {
        run(0.1);
        ASSERT_EQ(shown().size(), 1u);
        if (shown()[0] == order.back()) continue;
        order.push_back(shown()[0]);
        showcase->hide();
        showcase->show();
    }
    // Four pictures and then the first again: the closing 0 proves that the loop wraps round.
    EXPECT_EQ(order, (ids{0, 1, 2, 3, 0}));
}

// A new pick in the middle of the loop throws the old pictures away at once and starts again at its first picture,
// from alpha 0; the old pictures' fades and turns never come back.
TEST_F(reward_screens, a_pick_showcase_reset_midway_starts_at_its_first_new_picture) {
    equipment_show_window* const picks = put(engine::make<equipment_show_window>(90, 90, false));
    const auto* const window = dynamic_cast<const show_window*>(picks->child_at(0));
    ASSERT_NE(window, nullptr);
    const auto shown = [window] {
        ids visible;
        for (int at = 0; at < window->num_children(); ++at)
            if (window->child_at(at)->visible()) visible.push_back(at);
        return visible;
    };
    ASSERT_TRUE(picks->reset(equipment_enum::TYPE_WEAPON, equipment_enum::GRADE_TYPE_NORMAL));
    // Steps until the second picture stands alone, for 6 seconds at most, and the next second
    // takes the loop further into that picture's turn. The reset then hits a showcase with work
    // still under way.
    for (int step = 0; step < 60 && shown() != ids{1}; ++step) run(0.1);
    ASSERT_EQ(shown(), ids{1});
    run(1);
    // This reference keeps the old picture in memory after the showcase lets go of it, so that
    // disposed can still be asked.
    const engine::ref<const engine::display_object> fading = window->child_at(1);

    ASSERT_TRUE(picks->reset(equipment_enum::TYPE_SHIELD, equipment_enum::GRADE_TYPE_PREMIUM));
    EXPECT_TRUE(fading->disposed());
    // The new pick has three pictures. A larger count would mean that old ones were still
    // attached.
    ASSERT_EQ(window->num_children(), 3);
    EXPECT_EQ(shown(), ids{0});
    // Read before any time has run, so this is the state that reset itself leaves: the first
    // picture visible but still fully transparent.
    EXPECT_EQ(window->child_at(0)->alpha(), 0);
    ids order = shown();
    // A turn left over from the old pick would show up here as a second visible picture or as a
    // place out of order. The wait ends after 12 seconds at the latest.
    for (int step = 0; step < 120 && order.size() < 3; ++step) {
        run(0.1);
        ASSERT_EQ(shown().size(), 1u);
        if (shown()[0] != order.back()) order.push_back(shown()[0]);
    }
    EXPECT_EQ(order, (ids{0, 1, 2}));
}

// A press on a pick's showcase lists the pick, silently, only while both its equipment type and its kind are 0 or
// more.
TEST_F(reward_screens, a_pick_showcase_lists_its_pick_only_for_a_type_and_kind_of_0_or_more) {
    // When is_reset is false the type and the kind are not handed over, so their zeros mean
    // nothing: the showcase is left as it was made.
    const struct {
        bool is_reset;
        int type;
        int grade_type;
        bool opens;
    } cases[] = {
        {false, 0, 0, false},
        {true, static_cast<int>(equipment_enum::TYPE_WEAPON), static_cast<int>(equipment_enum::GRADE_TYPE_NORMAL),
         true},
        {true, static_cast<int>(equipment_enum::TYPE_ALL), static_cast<int>(equipment_enum::GRADE_TYPE_TOP10), true},
        {true, -1, static_cast<int>(equipment_enum::GRADE_TYPE_NORMAL), false},
        {true, static_cast<int>(equipment_enum::TYPE_SHIELD), -2, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.type << " " << each.grade_type);
        equipment_show_window* const picks = put(engine::make<equipment_show_window>(90, 90, false));
        // reset answers true even for the rows with -1 and -2. A negative type or kind is accepted
        // there, and it is the press that then opens nothing.
        if (each.is_reset) ASSERT_TRUE(picks->reset(each.type, each.grade_type));
        // Sounds are compared with the number started just before the tap, so effects from earlier
        // rows do not count.
        const int before = effects_started();
        tap_middle(*picks);
        run(0.5);
        EXPECT_EQ(popups().is_show(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW), each.opens);
        EXPECT_EQ(effects_started(), before) << "the press plays no sound";
        // The popup is closed and given time to go before the next row, where it would otherwise
        // still be showing and pass for one opened by the tap.
        popups().hide_all();
        run(0.5);
        picks->dispose();
    }
}

// A showcase disposes its inner showcase with it, and answers false after.
TEST_F(reward_screens, a_disposed_showcase_no_longer_shows_or_resets) {
    item_show_window* const items = put(engine::make<item_show_window>(90, 90));
    equipment_show_window* const picks = put(engine::make<equipment_show_window>(90, 90, false));
    // Both showcases must work first; only then does a false after dispose show that disposing is
    // what stopped them.
    ASSERT_TRUE(items->show());
    ASSERT_TRUE(picks->reset(equipment_enum::TYPE_WEAPON, equipment_enum::GRADE_TYPE_NORMAL));
    items->dispose();
    picks->dispose();
    EXPECT_FALSE(items->show());
    EXPECT_FALSE(picks->show());
    EXPECT_FALSE(picks->reset(equipment_enum::TYPE_WEAPON, equipment_enum::GRADE_TYPE_NORMAL));
}

// A pet's front view stands at the slot's corner at its own size, so each pet is drawn to stand in a plain slot; its
// feet and shadow reach a little below it.
TEST_F(reward_screens, every_pet_stands_inside_its_reward_slot) {
    // How far a pet's feet and shadow may reach past the slot, in design units.
    constexpr double SLACK = 16;
    for (const obj::pet_data& each : obj::pet_table::getInstance().data()) {
        const obj::pet_data* const pet = &each;
        SCOPED_TRACE(pet->armature_name_front());
        reward_slot_abstract* const slot =
            put(reward_slot_factory::getInstance().make({obj::reward_enum::TYPE_PET, pet->index(), 1, 1}, false, 0, 0));
        const auto nodes = screen->shown_nodes();
        // The front view is found by its full name, since a part of it might also fit another pet.
        const auto figure = std::find_if(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
            return in_node.description.name == pet->armature_name_front();
        });
        ASSERT_NE(figure, nodes.end());
        const engine::rect room = engine::rect{0, 0, SLOT_DEFAULT_SIZE, SLOT_DEFAULT_SIZE}.grown(SLACK);
        // Clipping a box to the room leaves it unchanged exactly when the box lies wholly inside,
        // so one comparison checks all four sides.
        EXPECT_EQ(figure->box.clipped(room), figure->box);
        // A lower limit as well: a pet drawn tiny would fit the room easily, so it has to fill
        // more than 51.5 units each way.
        EXPECT_GT(figure->box.width, SLOT_DEFAULT_SIZE / 2);
        EXPECT_GT(figure->box.height, SLOT_DEFAULT_SIZE / 2);
        slot->dispose();
    }
}

// Checks when each badge on an equipment or cube picture appears and goes, and then the order in
// which the parts lie on each other. One equipment picture is reused for several pieces, so a
// badge left from the piece before would be caught.
TEST_F(reward_screens, badges_follow_grade_and_level) {
    equipment_pic* const picture = put(engine::make<equipment_pic>(""));
    // The level is set before the piece, and the badges are looked at after set_info. Level 4
    // gives the badge plus4.
    picture->set_lv(4);
    picture->set_info(equipment_enum::INDEX_WEAPON_BLOOD, false);
    EXPECT_TRUE(shows("equipment/symbol_legend") && shows("equipment/lv_51") && shows("equipment/plus4"));
    picture->set_lv(6);
    picture->set_info(equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_A, false);
    // All three must be gone, as the expression is false only if none of them is shown. The legend
    // and level 51 badges belong to the blood weapon, and plus4 to the level before.
    EXPECT_FALSE(shows("equipment/symbol_legend") || shows("equipment/lv_51") || shows("equipment/plus4"));

    // A set's symbol stays up from one armour of the set to the next, and goes with a piece of no set.
    const auto& designs = logic::equipment::data::local_data::getInstance();
    const auto* const wood = designs.get_data_using_base_index(equipment_enum::BASE_INDEX_ARMOR_WOOD);
    const auto* const wood_high = designs.get_data_using_base_index(equipment_enum::BASE_INDEX_ARMOR_WOOD_HIGH);
    ASSERT_TRUE(wood && wood_high);
    ASSERT_TRUE(picture->set_info(wood->index(), false));
    // Gives the first set symbol time to appear. After the change to the second armour no time is
    // run, so a symbol taken down and loaded anew would be missed at that moment.
    run(0.5);
    EXPECT_TRUE(shows_part_of("symbol_wood"));
    ASSERT_TRUE(picture->set_info(wood_high->index(), false));
    EXPECT_TRUE(shows_part_of("symbol_wood"));
    ASSERT_TRUE(picture->set_info(equipment_enum::INDEX_WEAPON_BLOOD, false));
    // The slash matters: the legend badge is named "equipment/symbol_legend", which does not
    // contain "symbol/", so this looks for the set's symbol alone.
    EXPECT_FALSE(shows_part_of("symbol/"));

    // A piece's parts stand bottom to top: picture, level 51, legend, the set's symbol, plus.
    ASSERT_EQ(picture->num_children(), 5);
    // Gives the name of the texture held by the part at that place, or an empty string if the part
    // is no image or has no texture. It does not ask whether the part is visible, so a hidden
    // badge still gives a name; the count of 5 asserted before it keeps the places in range.
    const auto badge_at = [&](int in_at) {
        const auto* const badge = dynamic_cast<const engine::image*>(picture->children()[in_at].get());
        return badge && badge->get_texture() ? badge->get_texture()->name() : std::string{};
    };
    EXPECT_NE(dynamic_cast<const user_pic*>(picture->children()[0].get()), nullptr);
    EXPECT_EQ(badge_at(1), "equipment/lv_51");
    EXPECT_EQ(badge_at(2), "equipment/symbol_legend");
    EXPECT_NE(dynamic_cast<const user_pic*>(picture->children()[3].get()), nullptr);
    EXPECT_EQ(badge_at(4), "equipment/plus4");
    picture->dispose();

    // A cube's picture lies under its badges, which stand in the order level 51, legend, plus.
    cube_pic* const cube = put(engine::make<cube_pic>(""));
    cube->set_lv(3);
    ASSERT_TRUE(cube->set_info(logic::cube::cube_enum::GRADE_A_51, true));
    run(0.5);
    // Filled in the order in which the nodes are shown, from the bottom up. The cube's own picture
    // is recognised by its folder and noted as "icon", so its exact file does not matter.
    std::vector<std::string> order;
    for (const engine::shown_node& each : screen->shown_nodes()) {
        if (each.description.name.find("overview_img/cube/") != std::string::npos) order.emplace_back("icon");
        for (const char* badge : {"equipment/lv_51", "equipment/symbol_legend", "equipment/plus3"})
            if (each.description.name == badge) order.emplace_back(badge);
    }
    // Comparing the whole list fixes the order and also shows that each part is drawn once.
    EXPECT_EQ(order,
              (std::vector<std::string>{"icon", "equipment/lv_51", "equipment/symbol_legend", "equipment/plus3"}));
}

// The price's places and sizes are counted from the button's corner on a picture of any size; a press
// makes no sound, which the screen that placed the button plays.
TEST_F(reward_screens, a_price_button_keeps_its_places_on_any_picture_and_stays_silent) {
    namespace shop_enum = logic::shop::shop_enum;
    // One price and what it should look like. An empty time means no waiting time is shown; the
    // boxes give x, y, width and height from the button's corner.
    struct sample {
        int pay_type;
        const char* time;
        const char* text;
        engine::rect text_box;
        const char* icon;
        engine::rect icon_box;
    };
    // The icon fills its box exactly, whatever the picture's own proportions.
    const sample samples[] = {
        {shop_enum::PAY_TYPE_GOLD, "", "1,000", {9, 78, 125, 45}, "gold", {55, 26, 40, 49}},
        {shop_enum::PAY_TYPE_RUBY, "", "x1,000", {9, 78, 125, 45}, "ruby2", {50, 19, 55, 56}},
        {shop_enum::PAY_TYPE_KEY, "", "x1,000", {14, 83, 122, 45}, "key", {54, 23, 55, 59}},
        {shop_enum::PAY_TYPE_KEY, "01:02:03", "x1,000", {74, 72, 57, 45}, "key", {27, 65, 55, 59}},
        {shop_enum::PAY_TYPE_GOLD, "01:02:03", "1,000", {58, 76, 76, 39}, "gold", {10, 66, 55, 56}},
    };
    int presses = 0;
    // On the shared picture and on a screen's own of another size, the places stay those of the button's corner.
    engine::texture* const own = common_texture("slot_bg");
    ASSERT_NE(own, nullptr);
    for (engine::texture* const face : {common_texture("btn/btn_price"), own}) {
        for (const sample& each : samples) {
            SCOPED_TRACE(std::string(each.text) + " " + each.time +
                         (face == own ? " on its own" : " on the shared one"));
            // presses is shared by all ten buttons, so each round below compares it with its own
            // starting value.
            const engine::callback<> on_press{owner(), [&] { ++presses; }};
            buy_cooltime_btn* const button = put(engine::make<buy_cooltime_btn>(face, on_press));
            ASSERT_TRUE(button->set_info2(each.pay_type, 1000, each.time));
            run(0.1);
            const auto nodes = screen->shown_nodes();
            const auto cost = std::find_if(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
                return in_node.description.text == each.text;
            });
            ASSERT_NE(cost, nodes.end());
            expect_in_box(*cost, each.text_box, false);
            const auto icon = std::find_if(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
                return in_node.description.name == each.icon;
            });
            ASSERT_NE(icon, nodes.end());
            expect_in_box(*icon, each.icon_box);
            const int sounds = effects_started();
            const int before = presses;
            EXPECT_TRUE(press(each.text));
            EXPECT_EQ(presses, before + 1);
            EXPECT_EQ(effects_started(), sounds);
            // The button has to be gone before the next one is made. The texts "1,000" and
            // "x1,000" come back in later rows, and both the search and the press go by text.
            button->dispose();
            run(0.1);
        }
    }
}

// A price of -1 is refused with false, and the button must go on showing and selling at the price
// it had before.
TEST_F(reward_screens, a_price_button_keeps_its_price_when_given_a_bad_one) {
    int presses = 0;
    buy_btn* const button =
        put(engine::make<buy_btn>(common_texture("btn/btn_price"), engine::callback<>{owner(), [&] { ++presses; }}));
    button->set_info(logic::shop::shop_enum::PAY_TYPE_KEY, 1000);
    EXPECT_FALSE(button->set_info(logic::shop::shop_enum::PAY_TYPE_GOLD, -1));
    // The key price is still the text on the button, so the refused gold price changed neither the
    // amount nor the currency.
    EXPECT_TRUE(press("x1,000"));
    button->enabled(false);
    press("x1,000");
    // One check for two presses: the first, on the enabled button, counted; the second, after it
    // was disabled, did not.
    EXPECT_EQ(presses, 1);
}

// One button changes currency in place: its one icon takes each currency's picture and box, whatever the size the
// picture before it was drawn at.
TEST_F(reward_screens, a_price_button_changes_currency_on_its_one_icon) {
    namespace shop_enum = logic::shop::shop_enum;
    struct sample {
        int pay_type;
        const char* icon;
        engine::rect icon_box;
    };
    // Gold comes twice, once after rubies and once after keys, and must get the same box both
    // times. A size carried over from the picture before would show as a difference between the
    // two.
    const sample samples[] = {{shop_enum::PAY_TYPE_RUBY, "ruby2", {50, 19, 55, 56}},
                              {shop_enum::PAY_TYPE_GOLD, "gold", {55, 26, 40, 49}},
                              {shop_enum::PAY_TYPE_KEY, "key", {54, 23, 55, 59}},
                              {shop_enum::PAY_TYPE_GOLD, "gold", {55, 26, 40, 49}}};
    buy_btn* const button =
        put(engine::make<buy_btn>(common_texture("btn/btn_price"), engine::callback<>{owner(), [] {}}));
    for (const sample& each : samples) {
        SCOPED_TRACE(each.icon);
        ASSERT_TRUE(button->set_info(each.pay_type, 5));
        run(0.1);
        const auto nodes = screen->shown_nodes();
        // Counts the icons of all three currencies together. More than one would mean that a
        // change had added an icon instead of changing the one in place.
        const auto icons = std::count_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
            return in_node.description.name == "gold" || in_node.description.name == "ruby2" ||
                   in_node.description.name == "key";
        });
        EXPECT_EQ(icons, 1);
        const auto icon = std::find_if(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
            return in_node.description.name == each.icon;
        });
        ASSERT_NE(icon, nodes.end());
        expect_in_box(*icon, each.icon_box);
    }
}

// Disabled, the button, its icon and its cost each stand at 0.3, not dimmed twice over, and come back to full when
// enabled; a press darkens the button alone.
TEST_F(reward_screens, a_disabled_price_button_shows_its_button_icon_and_cost_at_a_third) {
    buy_btn* const button =
        put(engine::make<buy_btn>(common_texture("btn/btn_price"), engine::callback<>{owner(), [] {}}));
    ASSERT_TRUE(button->set_info(logic::shop::shop_enum::PAY_TYPE_RUBY, 50));
    // Multiplies the alpha of the node and of everything above it, up to and including the button
    // itself. An icon dimmed on its own and again through its parent would give 0.3 times 0.3, or
    // 0.09. The answer stays -1 when nothing by that name or text is shown, so a missing part
    // fails too.
    const auto shown_alpha = [&](std::string_view in_what) {
        double alpha = -1;
        for (const engine::shown_node& node : screen->shown_nodes()) {
            if (node.description.name != in_what && node.description.text != in_what) continue;
            alpha = 1;
            for (const engine::display_object* at = node.node; at && at != button->parent(); at = at->parent())
                alpha *= at->alpha();
        }
        return alpha;
    };
    // Disabled first and enabled second on the same button, so the second round also proves that
    // the dimming is undone.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        button->enabled(enabled);
        run(0.1);
        const double expected = enabled ? 1 : buy_btn::ALPHA_WHEN_DISABLED;
        EXPECT_NEAR(shown_alpha("ruby2"), expected, 1e-9);
        EXPECT_NEAR(shown_alpha("x50"), expected, 1e-9);
        EXPECT_NEAR(shown_alpha("btn/btn_price"), expected, 1e-9);
    }
}

// A price button made from a picture alone stands at (0, 0) at that picture's size, and a press reaches its caller.
TEST_F(reward_screens, a_price_button_from_a_picture_stands_at_its_corner_at_the_pictures_size) {
    int presses = 0;
    engine::texture* const face = common_texture("btn/btn_price");
    ASSERT_NE(face, nullptr);
    buy_btn* const button = put(engine::make<buy_btn>(face, engine::callback<>{owner(), [&] { ++presses; }}));
    // Pay type 0 shows the amount bare, so 1500 is found below as "1,500".
    button->set_info(0, 1500);
    run(0.1);
    // The offer is a container, and the part that takes the press is a child button. It is the
    // child whose size must equal the picture's.
    const auto* const made = child_of_kind<kit::button>(button);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(button->x(), 0);
    EXPECT_EQ(button->y(), 0);
    EXPECT_NEAR(made->width(), face->width(), 1e-9);
    EXPECT_NEAR(made->height(), face->height(), 1e-9);
    EXPECT_TRUE(press("1,500"));
    run(0.1);
    EXPECT_EQ(presses, 1);
}

// Locked, a take button keeps its full colour with its lock at its own size at (45, 30), reads "Free" and takes no
// touch; unlocked it reads "Take", hides the lock and answers.
TEST_F(reward_screens, a_locked_take_button_shows_its_lock_and_ignores_touches) {
    // Counts the calls of the take button's callback: none may come while it is locked, and one
    // after it is unlocked.
    int presses = 0;
    take_btn* const button =
        put(engine::make<take_btn>(common_texture("btn/btn_price"), engine::callback<>{owner(), [&] { ++presses; }}));
    button->set_info(true);
    run(0.1);
    const double ratio = enums::RESOLUTION_RATIO();
    // The lock lies on the button's face, so it is looked for in the tree rather than among what the button shows.
    engine::texture* const lock_face = common_texture("lock");
    // Searches the tree depth first for a visible image with the lock's texture. The function
    // calls itself by name for each child, which is why it is held in a std::function. Because
    // visible is part of the test, a hidden lock counts as not found, and the check after
    // unlocking relies on that.
    const std::function<const engine::image*(engine::display_object*)> find_lock =
        [&](engine::display_object* in_node) -> const engine::image* {
        if (const auto* picture = dynamic_cast<const engine::image*>(in_node);
            picture && picture->get_texture() == lock_face && picture->visible())
            return picture;
        if (const engine::container* branch = in_node->as_container())
            for (const auto& child : branch->children())
                if (const engine::image* found = find_lock(child.get())) return found;
        return nullptr;
    };
    const engine::image* const lock = find_lock(button);
    ASSERT_NE(lock, nullptr);
    const engine::rect shown = lock->global_bounds();
    EXPECT_NEAR(shown.x / ratio, 45, 0.5);
    EXPECT_NEAR(shown.y / ratio, 30, 0.5);
    EXPECT_NEAR(shown.width / ratio, lock_face->width(), 0.5);
    // Every alpha from the lock up to the root is 1, so neither the lock nor the button beneath it
    // is dimmed while locked.
    for (const engine::display_object* at = lock; at; at = at->parent()) EXPECT_EQ(at->alpha(), 1);
    // press answers true because it found the text to press. That the button ignored it is seen
    // from the count, which stays 0.
    EXPECT_TRUE(press(lang_text(lang_enum::FREE)));
    EXPECT_EQ(presses, 0);

    // The caption is a text button's, its second child, in its box from the face's top left.
    const auto* const text_btn = child_of_kind<text_button>(button);
    ASSERT_NE(text_btn, nullptr);
    const auto* const caption = dynamic_cast<const engine::text_field*>(text_btn->child_at(1));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x(), 16);
    EXPECT_EQ(caption->y(), 52);
    EXPECT_EQ(caption->width(), 118);
    EXPECT_EQ(caption->height(), 34);
    EXPECT_EQ(caption->format().size, 26);

    // The same button is unlocked in place, so this covers the change from one state to the other
    // and not just a button made unlocked.
    button->set_info(false);
    run(0.1);
    EXPECT_EQ(find_lock(button), nullptr);
    EXPECT_TRUE(press(lang_text(lang_enum::TAKE)));
    EXPECT_EQ(presses, 1);
}

// Without a picture or without a callback there is no button: the price, the counts and the lock still show, but
// nothing answers a touch, disabling dims nothing and a take button keeps what it showed.
TEST_F(reward_screens, an_offer_made_without_picture_or_callback_shows_but_takes_no_touch) {
    namespace shop_enum = logic::shop::shop_enum;
    engine::texture* const picture = common_texture("btn/btn_price");
    ASSERT_NE(picture, nullptr);
    int presses = 0;
    const engine::callback<> on_press{owner(), [&] { ++presses; }};
    struct sample {
        const char* what;
        engine::texture* face;
        engine::callback<> callback;
    };
    // Each row lacks exactly one of the two, so either lack alone must be enough to leave the
    // button out.
    for (const sample& each :
         {sample{"no picture", nullptr, on_press}, sample{"no callback", picture, engine::callback<>{}}}) {
        SCOPED_TRACE(each.what);
        buy_btn* const price = put(engine::make<buy_btn>(each.face, each.callback));
        EXPECT_EQ(child_of_kind<kit::button>(price), nullptr);
        ASSERT_TRUE(price->set_info(shop_enum::PAY_TYPE_RUBY, 1000));
        price->enabled(false);
        run(0.1);
        EXPECT_TRUE(shows("ruby2"));
        // True means that the text was found and pressed. Whether anything answered is settled by
        // the count at the end.
        EXPECT_TRUE(press("x1,000"));
        // With no button to disable, enabled(false) must leave everything at full alpha. Each
        // shown node is followed up through its parents, so dimming the offer as a whole would be
        // noticed as well.
        for (const engine::shown_node& node : screen->shown_nodes())
            for (const engine::display_object* at = node.node; at && at != price->parent(); at = at->parent())
                EXPECT_EQ(at->alpha(), 1);
        price->dispose();

        free_btn* const free = put(engine::make<free_btn>(each.face, each.callback));
        EXPECT_TRUE(free->set_info(2));
        run(0.1);
        EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PICK_FREE)));
        EXPECT_TRUE(press(lang_text(lang_enum::TXT_PICK_COUNT, 2)));
        free->dispose();

        take_btn* const take = put(engine::make<take_btn>(each.face, each.callback));
        // Passing false would unlock a take button that has its button. Here the call still
        // answers true, but the lock stays up and the caption for taking does not appear.
        EXPECT_TRUE(take->set_info(false));
        run(0.1);
        EXPECT_TRUE(shows("lock"));
        EXPECT_FALSE(shows(lang_text(lang_enum::TAKE)));
        take->dispose();
        run(0.1);
    }
    EXPECT_EQ(presses, 0);
}

// Gives one button four counts in turn. A single card has a wording of its own, and other counts
// share the second one.
TEST_F(reward_screens, a_free_button_counts_the_pick_cards) {
    free_btn* const button =
        put(engine::make<free_btn>(common_texture("btn/btn_price"), engine::callback<>{owner(), [] {}}));
    struct sample {
        int count;
        bool answer;
        std::string shown;
    };
    // The answer tells whether there is a card to use: true for 1 and 2, false for 0 and -3. A
    // count below zero is shown as 0, so -3 reads the same as 0.
    for (const sample& each : {sample{1, true, lang_text(lang_enum::PICK_COUNT2, 1)},
                               sample{2, true, lang_text(lang_enum::TXT_PICK_COUNT, 2)},
                               sample{0, false, lang_text(lang_enum::TXT_PICK_COUNT, 0)},
                               sample{-3, false, lang_text(lang_enum::TXT_PICK_COUNT, 0)}}) {
        SCOPED_TRACE(each.count);
        EXPECT_EQ(button->set_info(each.count), each.answer);
        run(0.1);
        EXPECT_TRUE(shows(each.shown));
        EXPECT_TRUE(shows(lang_text(lang_enum::TXT_PICK_FREE)));
    }
}

} // namespace

// A boss deck's slot clears its card as it goes, so that the card lets its touch and its picture go with it.
TEST_F(reward_screens, a_boss_deck_slot_clears_its_card_when_disposed) {
    const logic::deck::data::deck_data* boss_deck = nullptr;
    // Takes the last boss deck in the table that has cards. The check on the card count matters
    // because front is called on its list of cards below, and front of an empty vector is
    // undefined.
    for (const auto& row : logic::deck::data::local_data::getInstance().data())
        if (row.type() == logic::deck::deck_enum::TYPE_BOSS && row.card_count() > 0) boss_deck = &row;
    ASSERT_NE(boss_deck, nullptr);
    reward_slot_abstract* const slot =
        put(reward_slot_factory::getInstance().make_for_deck(boss_deck, true, 1, -1, -1));
    // A counted reference and not a plain pointer, so the card can still be examined after the
    // slot that held it is disposed.
    engine::ref<card_frame> card;
    for (const auto& part : slot->children())
        if (auto* const found = dynamic_cast<card_frame*>(part.get())) card = found;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->card_index(), boss_deck->card_index_vec().front());
    slot->dispose();
    // An index of -1 means the card shows nothing. Together with having no children, this proves
    // that the slot emptied the card and did not merely let go of it.
    EXPECT_EQ(card->card_index(), -1);
    EXPECT_EQ(card->num_children(), 0);
}

} // namespace packbound
