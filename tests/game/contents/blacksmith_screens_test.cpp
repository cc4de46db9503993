/*
 * Drives the forge's screens much as a player does: choosing pieces to reinforce, reset or break
 * down, shopping for items, reading the help and watching the outcome. The first fixture calls the
 * offer rules and the panels directly; most tests on the second open a popup or hang a widget
 * under the root, let time pass with run() and then search the node tree for what is shown. Pieces
 * come from a shared bag, while points, items and language live in singletons that a test sets
 * before the screen reads them.
 */
#include "engine/runtime/log.h"
#include "engine/vexel/button.h"
#include "engine/vexel/gauge.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/common_lib/kinemo_loader/kinemo_factory.h"
#include "game/conf.h"
#include "game/contents/blacksmith/counters.h"
#include "game/contents/blacksmith/equipment_offer.h"
#include "game/contents/blacksmith/ingredient/list.h"
#include "game/contents/blacksmith/reinforcement_stone/list.h"
#include "game/contents/blacksmith_disassemble/equipment/equipment.h"
#include "game/contents/blacksmith_disassemble/overview/overview.h"
#include "game/contents/blacksmith_disassemble/result/result.h"
#include "game/contents/blacksmith_reinforcement/ani/reinforcement_ani.h"
#include "game/contents/blacksmith_reinforcement/equipment/equipment.h"
#include "game/contents/blacksmith_reinforcement/panels.h"
#include "game/contents/blacksmith_shop/blacksmith_shop.h"
#include "game/contents/blacksmith_stat_reset/control/control.h"
#include "game/contents/blacksmith_stat_reset/equipment/equipment.h"
#include "game/contents/blacksmith_stat_reset/overview/overview.h"
#include "game/contents/blacksmith_stat_reset/result/result.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/util/user_currency.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"
#include "game/ui/popup/args/croong_hammer_arg.h"
#include "game/ui/popup/args/ingredient_arg.h"
#include "game/ui/popup/args/reinforcement_short_sword_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help.h"
#include "game/ui/popups/croong_hammer/croong_hammer.h"
#include "game/ui/popups/ingredient/ingredient.h"
#include "game/ui/popups/reinforcement_short_sword/reinforcement_short_sword.h"
#include "game/ui/widgets/stat_lines.h"
#include "tests/support/forge_probe.h"
#include "tests/support/game_test.h"
#include "tests/support/gear_test.h"
#include "tests/support/kinemo_probe.h"
#include "tests/support/popup_probe.h"
#include "tests/support/scripted_server.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/popup_lookup.h"

namespace packbound::testing_gear {
namespace {

/// A piece's picture made without a size of its own.
constexpr double PIECE_PIC_SIZE = 103;

namespace offer = contents::blacksmith::equipment_offer;

// Rows of the equipment table that the tests put into the bag and later compare with
// equipment_index(). The short sword tests also use the row after SWORD_B, which shows the A
// sword's texts.
constexpr int ROW_D = 0;
constexpr int ROW_C = 20;
constexpr int ROW_B = 40;
constexpr int ROW_B_61 = 279;
constexpr int ROW_A = 45;
constexpr int ROW_SHIELD_D = 50;
constexpr int ROW_ARMOR = 163;
constexpr int HAMMER_C = 199;
constexpr int HAMMER_A = 201;
constexpr int SWORD_B = 295;

// Adds a piece of that row to the bag and looks it up again by what the adding returned. The
// caller gets a plain pointer and holds no reference, so it relies on the bag to keep the piece. A
// level of 1 or less leaves the new piece's level as it was made.
equipment_info* piece(int in_row, int in_lv = 1) {
    equipment_info* added = piece_at(bag().add_item_using_data_index(in_row, -1, 0, false, false));
    if (in_lv > 1) added->lv(in_lv);
    return added;
}

class forge_screens : public gear_test {
protected:
    // Reduces an offer to its table rows, so the comparisons check the order as well as the
    // choice. Two pieces of one row look the same here: the C pieces of levels 2 and 3 both appear
    // as 20.
    static std::vector<int> rows(const std::vector<equipment_info*>& in_pieces) {
        std::vector<int> listed;
        for (const equipment_info* const shown : in_pieces) listed.push_back(shown->equipment_index());
        return listed;
    }
};

// Eleven pieces go in and eight are offered, as the level 5 weapon, the hammer and the armour drop
// out. ROW_B_61 at level 1 stands before ROW_B at level 2, which shows that the grade is compared
// before the level; ROW_B at level 2 then precedes SWORD_B at level 1.
TEST_F(forge_screens, reinforcement_offers_what_the_slot_may_take_with_the_piece_in_it_first) {
    equipment_info* const weapon_d = piece(ROW_D);
    piece(ROW_D, 5);
    piece(ROW_SHIELD_D);
    piece(ROW_C, 2);
    piece(ROW_C, 3);
    piece(HAMMER_C);
    piece(SWORD_B);
    piece(ROW_ARMOR);
    equipment_info* const main = piece(ROW_B, 2);
    piece(ROW_B_61);
    piece(ROW_A);

    // Level 5, hammers and armour never; the best grade, then the higher level, then weapons before shields.
    EXPECT_EQ(rows(offer::reinforcement({})),
              (std::vector{ROW_A, ROW_B_61, ROW_B, SWORD_B, ROW_C, ROW_C, ROW_D, ROW_SHIELD_D}));
    // The weapon in the slot leads the list, although its grade would otherwise put it next to
    // last.
    EXPECT_EQ(rows(offer::reinforcement({.equipment_info_slot_main = weapon_d})).front(), ROW_D);

    // A material of the main piece's letter or the next lower, at most its level, and never the main piece.
    const offer::reinforcement_request material{.enable_grade_vec = offer::material_grades(main->data()->grade()),
                                                .enable_max_lv = main->lv(),
                                                .select_type = 1,
                                                .equipment_info_slot_main = main};
    // The main piece is a B of level 2. The A and D pieces fall outside its letters, the C of
    // level 3 is above its level and the main itself is left out. What remains is ROW_B_61,
    // SWORD_B and the C of level 2.
    EXPECT_EQ(rows(offer::reinforcement(material)), (std::vector{ROW_B_61, SWORD_B, ROW_C}));
    EXPECT_EQ(offer::material_grades(5), (std::vector{3, 5, 2, 4}));
}

// One bag serves both offers, so the difference lies in their rules alone. The short sword and the
// armour appear in neither list, the hammers can be broken down but not reset, and the locked D
// piece can be reset but not broken down.
TEST_F(forge_screens, stat_reset_and_disassembly_offer_their_own_pieces) {
    piece(HAMMER_C);
    piece(HAMMER_A);
    piece(SWORD_B);
    piece(ROW_ARMOR);
    piece(ROW_D)->toggle_lock();
    piece(ROW_C);

    // Locked pieces may be reset but not broken down; hammers lead the disassembly, the best first.
    EXPECT_EQ(rows(offer::stat_reset(nullptr)), (std::vector{ROW_C, ROW_D}));
    EXPECT_EQ(rows(offer::disassemble()), (std::vector{HAMMER_A, HAMMER_C, ROW_C}));
}

// The purse holds 399 and a reset costs 350, so there is enough for exactly one. The two refusals
// for the piece without a table row must leave 399 untouched, the first real reset leaves 49, and
// the next is refused because 49 does not cover the price.
TEST_F(forge_screens, a_stat_reset_charges_only_for_a_piece_it_can_roll) {
    log_in();
    // With the server off a reset is settled within the call, so the purse can be read straight
    // after it without letting time run.
    conf::use_server(false);
    purse().ruby_add(399, "");
    constexpr int PRICE_VALUE = 350;
    using contents::blacksmith_stat_reset::control::control;
    const engine::ref<control> panel = engine::make<control>(nullptr);
    // The reset that a slot's confirmation runs.
    const auto reset = [&](bool in_is_all) {
        return contents::blacksmith_stat_reset::control::reset_stat(*panel, in_is_all);
    };

    // Without its table row a piece has nothing to roll from.
    const engine::ref<equipment_info> rowless = engine::make<equipment_info>(900, -7);
    panel->set_info(rowless);
    EXPECT_FALSE(reset(true));
    EXPECT_FALSE(reset(false));
    EXPECT_EQ(purse().ruby(), 399);

    // The reset of a single line is tried here and the reset of all lines after it, so both kinds
    // meet the purse: one with enough in it, the other without.
    panel->set_info(piece(ROW_C));
    EXPECT_TRUE(reset(false));
    EXPECT_EQ(purse().ruby(), 399 - PRICE_VALUE);
    EXPECT_FALSE(reset(true));
    EXPECT_EQ(purse().ruby(), 399 - PRICE_VALUE);
}

// Both pickers' grids scroll under a touch from their building; only the reinforcement's owner hears the scrolling
// too, so that the stat reset's rows redraw even in a fast fling.
TEST_F(forge_screens, only_the_reinforcement_picker_s_grid_is_heard_as_it_scrolls) {
    // A generic lambda, because the two pickers are separate classes that share only the names
    // called here. The grid can be looked up once init_list() has built it.
    const auto check = [](auto* picker, bool heard) {
        SCOPED_TRACE(heard);
        ASSERT_TRUE(picker->init_list());
        // The touch listener sits on the grid's inner sprite, and its presence shows that
        // scrolling works without the owner having subscribed.
        list_obj* const grid = forge_probe::grid(*picker);
        ASSERT_TRUE(grid);
        EXPECT_TRUE(grid->list_obj::list()->sprite()->has_event_listener(engine::TOUCH));
        // A second turn-on is refused only where the owner already hears it.
        EXPECT_EQ(!grid->add_event(), heard);
        picker->dispose();
    };
    // The reference returned by make is a temporary that lives until the end of the whole
    // statement, so the picker survives the call although only its plain pointer is passed.
    check(engine::make<contents::blacksmith_stat_reset::equipment::equipment>(nullptr).get(), false);
    check(engine::make<contents::blacksmith_reinforcement::equipment::equipment>(nullptr).get(), true);
}

// Three panels, each asked after dispose() for something that it could answer before: the control
// for its piece, the overview for a reset and the result page for its event. An answer that stayed
// the same would mean that the panel still holds its piece or its running reveal.
TEST_F(forge_screens, the_stat_reset_panels_let_go_of_what_they_hold_when_disposed) {
    using namespace contents::blacksmith_stat_reset;
    const engine::ref<control::control> panel = engine::make<control::control>(nullptr);
    panel->set_info(piece(ROW_C));
    ASSERT_TRUE(panel->select_equipment_info());
    panel->dispose();
    EXPECT_EQ(panel->select_equipment_info(), nullptr);

    const engine::ref<overview::overview> preview = engine::make<overview::overview>();
    // The return value is the probe: true while the overview stands, false once it is disposed.
    EXPECT_TRUE(preview->reset());
    preview->dispose();
    EXPECT_FALSE(preview->reset());

    // A reveal running when its page goes is stopped with it, and nothing answers afterwards.
    const engine::ref<result::result> page = engine::make<result::result>();
    int continued = 0;
    page->add_event_listener(result::result::EVENT_CONTINUE, page, [&continued] { ++continued; });
    page->set_info(piece(ROW_C));
    page->play_ani();
    page->dispose();
    // Longer than the longest reveal, which takes six lines at a second each and half a second
    // more, 6.5 in all. An event still to come would have arrived by then.
    run(8);
    EXPECT_EQ(continued, 0);
}

class forge_popups : public game_test {
protected:
    /// The reinforcement screen's atlas, loaded as the screen loads it; null when it did not come.
    engine::ref<engine::texture_atlas> reinforcement_atlas() {
        engine::ref<engine::texture_atlas> atlas;
        // The atlas comes through a callback that writes into the local variable by reference, so
        // the wait has to end before this method returns. If the callback has not come within that
        // second, the caller gets null, which is why the tests assert the atlas first.
        packbound::load_atlas(atlas_paths::of("popups/blacksmith_reinforcement/blacksmith_reinforcement"),
                              {screen, [&](engine::texture_atlas* in_atlas) { atlas = in_atlas; }});
        run(1);
        return atlas;
    }
};

/// The first node of that kind under a node, or null.
template <class Node> Node* first_under(engine::display_object* in_node) {
    // Searches depth first and counts the starting node itself, so the match drawn lowest in the
    // tree is returned. A null node gives null, which lets callers pass the result of a popup
    // look-up or of another search without a check of their own.
    if (auto* const found = dynamic_cast<Node*>(in_node)) return found;
    if (engine::container* const holder = in_node ? in_node->as_container() : nullptr)
        for (const auto& child : holder->children())
            if (Node* const found = first_under<Node>(child.get())) return found;
    return nullptr;
}

// Follows a reset through its whole path: pick a piece in the grid, confirm the choice, ask for
// the reset, and send the screen away before the question is answered. The piece must be charged
// for and its result shown even though the screen is already fading.
TEST_F(forge_popups, a_stat_reset_confirmed_while_its_screen_closes_is_still_revealed) {
    // Logged in, as a reset asks, to a server that answers everything alike.
    const scripted_server server([](const std::string&) { return scripted_server::response("x|ok|7"); });
    conf::use_server(true);
    logic::Session::getInstance().network_status(1);
    // The list of servers is emptied before the scripted one is pushed, so the login goes to it
    // and to no address left from before. The login then needs a moment of running time before it
    // can be checked.
    logic::network::server_info_manager::getInstance().reset();
    logic::network::server_info_manager::getInstance().push_ip(server.address());
    logic::Session::getInstance().login_req("1");
    run(0.1);
    ASSERT_TRUE(logic::Session::getInstance().did_login());
    purse().ruby_add(1000, "");
    piece(ROW_C);
    popup_manager& popups = popup_manager::getInstance();
    popups.show(popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    run(2);
    engine::display_object* const forge = drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_STAT_RESET);
    auto* const picker = first_under<contents::blacksmith_stat_reset::equipment::equipment>(forge);
    auto* const page = first_under<contents::blacksmith_stat_reset::result::result>(forge);
    // The grid's first cell must exist before it is touched, as the tap dereferences it.
    ASSERT_TRUE(picker && page && forge_probe::get_cell(*picker, 0));
    tap_middle(*forge_probe::get_cell(*picker, 0));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_REINFORCEMENT_SELECT_OK)));
    run(0.5);
    auto* const panel = first_under<contents::blacksmith_stat_reset::control::control>(forge);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(panel->select_equipment_info());
    // Opens the question whose confirm button is pressed further down, after the back key.
    ASSERT_TRUE(press("btn_select"));
    run(0.5);
    // The back key takes the screen away under the question, which is answered while the screen fades.
    press_back_key();
    run(0.1);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    EXPECT_TRUE(page->visible());
    // Compares with the 1000 put in at the start rather than a price, so this test does not depend
    // on what a reset costs.
    EXPECT_LT(purse().ruby(), 1000);
}

/// Where a card's close button and its body stand among the children of its group; -1 for none.
template <class Body> std::pair<int, int> close_and_body_at(const engine::container* in_card) {
    // Goes one level down: each child of the card that is a container counts as a group, and the
    // positions are those within that group. When several nodes match, the last one wins. The two
    // numbers can be compared as drawing order only when both nodes are in one group, as a higher
    // position is drawn later and so lies on top.
    std::pair<int, int> found{-1, -1};
    for (const auto& layer : in_card->children()) {
        const auto* const group = dynamic_cast<const engine::container*>(layer.get());
        if (!group) continue;
        for (int at = 0; at < std::ssize(group->children()); ++at) {
            const engine::display_object* const child = group->children()[at].get();
            if (dynamic_cast<const engine::button*>(child)) found.first = at;
            if (dynamic_cast<const Body*>(child)) found.second = at;
        }
    }
    return found;
}

TEST_F(forge_popups, a_stat_reset_result_reveals_a_line_a_second_and_goes_on_half_a_second_after_the_last) {
    using contents::blacksmith_stat_reset::result::result;
    equipment_info* const shown = piece(ROW_C);
    // The page has six lines at most, so a piece with more stats still takes six seconds to
    // reveal. With none the timing below would prove nothing, hence the assertion.
    const int lines = std::min<int>(std::ssize(*shown->stat_include_reinforcement_vec()), 6);
    ASSERT_GT(lines, 0);
    const engine::ref<result> page = game_manager::getInstance().vexel_root()->add_child(engine::make<result>());
    int told = 0;
    page->add_event_listener(result::EVENT_CONTINUE, page.get(), [&] { ++told; });
    page->set_info(shown);
    page->play_ani();
    // The event is due at the number of lines plus half a second. For three lines that is 3.5 s:
    // at 3.4 s nothing has been told, and 0.2 s later, at 3.6 s, it has been told once.
    run(0.5 + lines - 0.1);
    EXPECT_EQ(told, 0);
    run(0.2);
    EXPECT_EQ(told, 1);
}

// The result page writes a piece's stats with the same bonus as the overview did before the reset, each bound as
// x + x × ratio: 272 × 1.4 would write 380.79999999999995 where the overview wrote 380.8.
TEST_F(forge_popups, the_result_page_writes_the_ranges_the_overview_wrote_for_the_same_piece) {
    using contents::blacksmith_stat_reset::overview::stat::stat_obj;
    // Collects the range of each visible stat line under a page, top of the tree first. A line's
    // last text field is its range, so later texts overwrite earlier ones, and the walk does not
    // go into a line any further. Hidden lines are left out because a page keeps them for pieces
    // with more stats.
    const auto ranges = [](engine::display_object* in_page) {
        std::vector<std::string> shown;
        const std::function<void(engine::display_object*)> walk = [&](engine::display_object* in_node) {
            if (auto* const line = dynamic_cast<stat_obj*>(in_node)) {
                if (!line->visible()) return;
                std::string last;
                for (const auto& child : line->children())
                    if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get()))
                        last = text->text();
                shown.push_back(last);
                return;
            }
            if (engine::container* const holder = in_node->as_container())
                for (const auto& child : holder->children()) walk(child.get());
        };
        walk(in_page);
        return shown;
    };
    engine::container* const root = game_manager::getInstance().vexel_root();
    const engine::ref<contents::blacksmith_stat_reset::result::result> page =
        root->add_child(engine::make<contents::blacksmith_stat_reset::result::result>());
    const engine::ref<contents::blacksmith_stat_reset::overview::overview> overview =
        root->add_child(engine::make<contents::blacksmith_stat_reset::overview::overview>());
    // Four rows at five levels give twenty pieces, all shown on the same two pages in turn, so a
    // line left over from the piece before would show up as well. The texts themselves are
    // compared, which catches a difference in the last digits that comparing rounded numbers would
    // miss.
    for (const int row : {ROW_D, ROW_C, ROW_B, ROW_A}) {
        for (int lv = 1; lv <= 5; ++lv) {
            equipment_info* const shown = piece(row, lv);
            page->set_info(shown);
            overview->set_info(shown);
            const std::vector<std::string> written = ranges(page.get());
            // Two empty lists would be equal too, so the page must have written something first.
            EXPECT_FALSE(written.empty());
            EXPECT_EQ(written, ranges(overview.get())) << "row " << row << " level " << lv;
        }
    }
    page->dispose();
    overview->dispose();
}

// Both 0.15 and 0.1 sit on a boundary and belong to the band above it: 0.15 already reads low,
// while 0.1 reads very low. A value over 1, such as 1.151, stays in the highest band. Zero has a
// text of its own without a word for the chance.
TEST_F(forge_popups, the_chance_is_told_in_bands_that_include_their_lower_bound) {
    const auto prob_words = [](double in_prob) { return forge_probe::prob_words(in_prob); };
    using namespace lang_enum;
    for (const auto& [prob, words] : {std::pair{0.15, REINFORCE_PROB_LOW},
                                      {0.1, REINFORCE_PROB_VERY_LOW},
                                      {0.451, REINFORCE_PROB_NORMAL},
                                      {0.9, REINFORCE_PROB_VERY_HIGH},
                                      {1.151, REINFORCE_PROB_VERY_HIGH}}) {
        EXPECT_EQ(prob_words(prob), lang_text(REINFORCE_PROB2, lang_text(words))) << prob;
    }
    EXPECT_EQ(prob_words(0), lang_text(REINFORCE_PROB));
}

// The result page's block shows stats alone: it is no overview block with its options.
static_assert(!std::is_base_of_v<contents::blacksmith_stat_reset::overview::stat::stat,
                                 contents::blacksmith_stat_reset::result::stat::stat>);

// The options step down 27, and 27 more for a text that breaks itself: every
// piece's options, in every language, must then stand on their own lines without wrapping or shrinking.
TEST_F(forge_popups, every_piece_s_options_step_down_past_their_written_breaks_in_every_language) {
    using contents::blacksmith_stat_reset::overview::stat::stat;
    // Goes through the whole equipment table in four languages with one block for each language.
    // The block is reused for all pieces, so what it keeps hidden from an earlier piece has to be
    // passed over when the places are measured.
    const auto& pieces = logic::equipment::info::equipment_info_manager::getInstance();
    bool saw_break = false;
    for (const auto language : {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN}) {
        lang_manager::getInstance().set_lang(language);
        const engine::ref<stat> block = game_manager::getInstance().vexel_root()->add_child(engine::make<stat>());
        for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
            const engine::ref<equipment_info> shown = pieces.make_info(row.index());
            // Some table rows may make no piece, and these have nothing to show.
            if (!shown) continue;
            ASSERT_TRUE(block->set_info(shown.get()));
            // The lowest visible child that is not a text marks the end of the stat lines; the
            // options are counted from there, in the order in which they were added.
            double base = 0;
            std::vector<const engine::text_field*> options;
            for (const auto& child : block->children()) {
                if (!child->visible()) continue;
                if (const auto* const option = dynamic_cast<const engine::text_field*>(child.get()))
                    options.push_back(option);
                else
                    base = std::max(base, child->y());
            }
            // With a base of 100 the first option stands at 130. If it has no break the next is at
            // 157; if that one has a break, the third is 54 further down, at 211.
            double y = base + 30;
            for (const engine::text_field* const option : options) {
                const auto breaks = std::count(option->text().begin(), option->text().end(), '\n');
                saw_break = saw_break || breaks > 0;
                EXPECT_EQ(option->y(), y) << language << ": " << option->text();
                // One line more than the written breaks means that the field added no break of its
                // own, and the fitted size of 20 means that the text was not shrunk to fit.
                EXPECT_EQ(option->num_lines(), breaks + 1) << language << ": " << option->text();
                EXPECT_EQ(option->fitted_size(), 20) << language << ": " << option->text();
                y += stat::TXT_ABILITY_OFFSET_Y * (breaks > 0 ? 2 : 1);
            }
        }
        block->dispose();
    }
    // The language belongs to a shared manager, so it is set back for whatever runs afterwards.
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
    // Without one text that holds a break, the doubled step would have gone untested.
    EXPECT_TRUE(saw_break);
}

// Under the small material slot a piece's name and level stand at their full size, whatever the piece and language.
TEST_F(forge_popups, every_piece_s_name_fits_under_the_material_slot_in_every_language) {
    using contents::blacksmith_reinforcement::control::equipment_slot_sub;
    const engine::ref<engine::texture_atlas> atlas = reinforcement_atlas();
    ASSERT_TRUE(atlas);
    const auto& pieces = logic::equipment::info::equipment_info_manager::getInstance();
    for (const auto language : {lang_enum::LANG_ENG, lang_enum::LANG_JP, lang_enum::LANG_TW, lang_enum::LANG_CN}) {
        lang_manager::getInstance().set_lang(language);
        const engine::ref<equipment_slot_sub> slot = game_manager::getInstance().vexel_root()->add_child(
            engine::make<equipment_slot_sub>(atlas.get(), engine::callback<>{}));
        slot->set_position(274.5, 36);
        for (const auto& row : logic::equipment::data::local_data::getInstance().data()) {
            const engine::ref<equipment_info> shown = pieces.make_info(row.index());
            if (!shown) continue;
            // Level 5 is the highest level these tests give a piece, and the name is expected with
            // that number in it.
            shown->lv(5);
            ASSERT_TRUE(slot->set_info(shown.get()));
            // Builds the text that the slot should show, from the piece's name and level, and then
            // looks for a visible field with exactly that text. A wrong name therefore fails as a
            // missing field, before its size is looked at.
            const std::string name =
                lang_text(lang_enum::TXT_REINFORCEMENT_LV,
                          logic::equipment::equipment_manager::getInstance().str_name(shown->base_data()), 5);
            const engine::text_field* found = nullptr;
            for (const auto& child : slot->children())
                if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get()))
                    if (text->visible() && text->text() == name) found = text;
            ASSERT_NE(found, nullptr) << language << ": " << name;
            // A size of 18 means that the name was not shrunk, and a single line that it was not
            // wrapped; either could make a long name fit without being wanted here.
            EXPECT_EQ(found->fitted_size(), 18) << language << ": " << name;
            EXPECT_EQ(found->num_lines(), 1) << language << ": " << name;
        }
        // Each language gets a new slot, since the texts of this one were made in the language
        // before.
        slot->dispose();
    }
    lang_manager::getInstance().set_lang(lang_enum::LANG_ENG);
}

// The material slot waits for a main piece, never keeps a material that the rule refuses beside the main, and the
// reinforce button wakes only with both slots filled.
TEST_F(forge_popups, the_reinforcement_slots_keep_a_material_only_beside_a_main_that_it_pairs_with) {
    namespace control = contents::blacksmith_reinforcement::control;
    const engine::ref<engine::texture_atlas> atlas = reinforcement_atlas();
    ASSERT_TRUE(atlas);
    const engine::ref<control::control> slots =
        game_manager::getInstance().vexel_root()->add_child(engine::make<control::control>(atlas.get()));
    // Records which kind of piece each request is for. The listener does not open a picker, so the
    // test itself plays the picker's part by calling set_equipment().
    std::vector<int> asked;
    slots->add_event_listener(control::control::EVENT_SHOW_EQUIPMENT, slots.get(),
                              [&](int in_type, equipment_info*, equipment_info*) { asked.push_back(in_type); });
    auto* const main_slot = first_under<control::equipment_slot_main>(slots.get());
    auto* const sub_slot = first_under<control::equipment_slot_sub>(slots.get());
    auto* const action_face = first_under<control::btn_reinforcement>(slots.get());
    const engine::button* const action = first_under<engine::button>(action_face);
    ASSERT_TRUE(main_slot && sub_slot && action);
    EXPECT_FALSE(action->enabled());
    // No slot has been touched yet, so a piece has nowhere to go and is refused.
    EXPECT_FALSE(slots->set_equipment(piece(ROW_C)));

    // A material before any main only says so: no picker is asked for and no slot is being chosen. The slots take
    // their taps in silence.
    const int sounds = effects_started();
    tap_middle(*sub_slot);
    run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_EQUIPMENT_SELECT)));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(slots->select_type(), -1);
    press_back_key();
    run(1);

    equipment_info* const main_b2 = piece(ROW_B, 2);
    equipment_info* const material_c2 = piece(ROW_C, 2);
    // A touch says which slot is being chosen, and the next set_equipment() fills that slot. The
    // main piece has to go first, because the material slot does not ask for a piece without one.
    // B at level 2 takes C at level 2: the letter is the next lower and the level is not above the
    // main's.
    const auto fill_both = [&] {
        tap_middle(*main_slot);
        slots->set_equipment(main_b2);
        tap_middle(*sub_slot);
        slots->set_equipment(material_c2);
    };
    fill_both();
    // Exactly two requests, main and then material; the earlier touch on the empty material slot
    // has left none.
    EXPECT_EQ(asked, (std::vector<int>{control::control::SELECT_TYPE_MAIN, control::control::SELECT_TYPE_SUB}));
    EXPECT_EQ(slots->equipment_info_slot_sub(), material_c2);
    EXPECT_TRUE(action->enabled());
    EXPECT_EQ(effects_started(), sounds);

    // A new main keeps the material only while the two still pair; the material itself as main lets it go.
    struct new_main {
        equipment_info* piece;
        bool keeps_material;
    };
    // The material is a C of level 2. A main of C at level 3 keeps it, a B of level 1 is below its
    // level, a D is below its letter, and the last case makes the material itself the main, which
    // cannot be both.
    for (const new_main next : {new_main{piece(ROW_C, 3), true}, new_main{piece(ROW_B, 1), false},
                                new_main{piece(ROW_D), false}, new_main{material_c2, false}}) {
        // Puts the first pair back before each case, so that each one starts with a material that
        // could be lost.
        fill_both();
        tap_middle(*main_slot);
        ASSERT_TRUE(slots->set_equipment(next.piece));
        EXPECT_EQ(slots->equipment_info_slot_main(), next.piece);
        EXPECT_EQ(slots->equipment_info_slot_sub(), next.keeps_material ? material_c2 : nullptr);
        // The index reads -1 once the material is gone, and the button follows it, as both slots
        // must be filled.
        EXPECT_EQ(slots->equipment_index_slot_sub(), next.keeps_material ? material_c2->equipment_index() : -1);
        EXPECT_EQ(action->enabled(), next.keeps_material);
    }

    // Both item switches are turned on first, so that the reset has something to undo besides the
    // slots.
    slots->is_use_item_add(true);
    slots->is_use_item_safe(true);
    EXPECT_TRUE(slots->reset());
    EXPECT_EQ(slots->equipment_info_slot_main(), nullptr);
    EXPECT_EQ(slots->select_type(), -1);
    EXPECT_FALSE(slots->is_use_item_add() || slots->is_use_item_safe());
    EXPECT_FALSE(action->enabled());
    slots->dispose();
}

TEST_F(forge_popups, a_reset_range_shows_whole_percents_or_the_bounds_as_they_are) {
    using contents::blacksmith_stat_reset::overview::stat::stat_obj;
    auto* const line = game_manager::getInstance().vexel_root()->add_child(engine::make<stat_obj>());
    // The range is the line's last text.
    const auto range = [line](int in_stat, double in_min, double in_max) {
        EXPECT_TRUE(line->set_info(in_stat, "", "", in_min, in_max));
        std::string last;
        for (const auto& child : line->children())
            if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get())) last = text->text();
        return last;
    };
    // Stat 5 is shown in percent. Sums such as 0.15 + 0.07 need not be exactly 0.22 in a double,
    // yet the text must say 22 and neither 21 nor a row of decimals.
    EXPECT_EQ(range(5, 0.05 + 0.07, 0.15 + 0.07), "(12~22%)");
    EXPECT_EQ(range(5, 0.05, 0.15), "(5~15%)");
    // Stat 0 is shown as it is: 10 × 1.15 and 20 × 1.15 give 11.5 and 23, so a decimal stays where
    // there is one and a whole number has none.
    EXPECT_EQ(range(0, 10 * 1.15, 20 * 1.15), "(11.5~23)");
    EXPECT_EQ(range(0, 10 * 1.4, 20 * 1.4), "(14~28)");
    line->dispose();
    EXPECT_FALSE(line->set_info(0, "", "", 1, 2));
}

// The same shop is opened six times, for three totals on two tabs. At 999 points both tabs list
// their first goods; at 1000 the one tab changes to 103 to 106 while the other stays; at 5000 the
// other changes as well. The two discounts are thus earned apart from each other, each from its
// exact total on.
TEST_F(forge_popups, the_shop_sells_at_a_discount_once_the_points_have_earned_it) {
    auto& points = logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance();
    auto& popups = popup_manager::getInstance();
    // The goods that a new shop lists on that tab, from the top.
    const auto goods_of = [&](int in_tab) {
        popups.show(popup_enums::POPUP_BLACKSMITH_SHOP, blacksmith_shop_arg{in_tab});
        run(2);
        std::vector<int> listed;
        if (const auto* const grid = first_under<contents::blacksmith_shop::list::list>(
                drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_SHOP)))
            for (const auto* const row : grid->records()) listed.push_back(static_cast<int>(row->type));
        // Each pack is priced on its row.
        EXPECT_NE(first_under<buy_btn>(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_SHOP)), nullptr);
        // Hidden and given time to go, so that the next call builds a new shop that reads the
        // points anew.
        popups.hide(popup_enums::POPUP_BLACKSMITH_SHOP);
        run(1);
        return listed;
    };
    for (const auto& [total, safe, prob_add] :
         {std::tuple{999, std::vector{94, 95, 96, 97}, std::vector{102, 98, 99, 100, 101}},
          {1000, std::vector{103, 104, 105, 106}, std::vector{102, 98, 99, 100, 101}},
          {5000, std::vector{103, 104, 105, 106}, std::vector{111, 107, 108, 109, 110}}}) {
        points.point(total);
        EXPECT_EQ(goods_of(blacksmith_shop_arg::TAB_SAFE), safe) << total;
        EXPECT_EQ(goods_of(blacksmith_shop_arg::TAB_PROB_ADD), prob_add) << total;
    }
}

TEST_F(forge_popups, the_point_panel_shows_the_benefits_earned_and_keeps_every_line_in_its_place) {
    auto& points = logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance();
    auto* const panel = game_manager::getInstance().vexel_root()->add_child(
        engine::make<contents::blacksmith::reinforcement_point_stat>());
    // The title, the four benefits and the point line, in that order.
    const auto lines = [&] {
        std::vector<engine::text_field*> found;
        for (engine::display_object* child : panel->children())
            if (auto* line = dynamic_cast<engine::text_field*>(child)) found.push_back(line);
        return found;
    };
    ASSERT_EQ(lines().size(), 6u);
    std::vector<double> places;
    // The places are noted before any points are set, and each total is then held against them, so
    // a hidden benefit must leave its gap rather than let the lines below move up.
    for (const engine::text_field* line : lines()) places.push_back(line->y());
    // The totals stand around the steps: 999 has earned nothing, 1000 the first benefit, 10000 the
    // third. 12000 lies between two steps and still shows three, and 50000 shows all four.
    for (const auto& [total, shown] : {std::pair{999, 0}, {1000, 1}, {10000, 3}, {12000, 3}, {50000, 4}}) {
        points.point(total);
        panel->refresh();
        const std::vector<engine::text_field*> now = lines();
        EXPECT_EQ(now[0]->text().empty(), shown == 0) << total;
        for (int benefit = 1; benefit <= 4; ++benefit) EXPECT_EQ(now[benefit]->visible(), benefit <= shown) << total;
        EXPECT_NE(now[5]->text().find(std::to_string(total)), std::string::npos) << total;
        for (int line = 0; line < 6; ++line) EXPECT_EQ(now[line]->y(), places[line]) << total;
    }
    // The point line stands further from the last benefit than the benefits stand from each other.
    EXPECT_GT(places[5] - places[4], places[4] - places[3]);
    panel->dispose();
}

TEST_F(forge_popups, an_ingredient_card_keeps_the_body_it_opened_with_while_it_is_open) {
    namespace ingredient_enum = logic::ingredient::ingredient_enum;
    // The card is opened with its count line, and none of this ingredient is held yet, so it reads
    // "(0)".
    popup_manager::getInstance().show(popup_enums::POPUP_INGREDIENT, ingredient_arg{ingredient_enum::TYPE_A, true});
    run(2);
    EXPECT_TRUE(shows(ingredient_enum::get_name(ingredient_enum::TYPE_A)));
    EXPECT_TRUE(shows("(0)"));
    // The body joins the card after its close button, so it is drawn above it.
    const auto [close_at, body_at] = close_and_body_at<ui::popups::ingredient::type::type_abstract>(
        drive::popup_lookup::get_popup(popup_enums::POPUP_INGREDIENT));
    EXPECT_GE(close_at, 0);
    EXPECT_GT(body_at, close_at);
    // Neither a new count nor another opening changes the card that is up.
    logic::ingredient::ingredient_info_manager::getInstance().take_item(ingredient_enum::TYPE_A, 5, false, false);
    popup_manager::getInstance().show(popup_enums::POPUP_INGREDIENT, ingredient_arg{ingredient_enum::TYPE_D, false});
    run(1);
    EXPECT_TRUE(shows(ingredient_enum::get_name(ingredient_enum::TYPE_A)));
    EXPECT_FALSE(shows(ingredient_enum::get_name(ingredient_enum::TYPE_D)));
    // Five have been added since, yet the line still says none: the count was written when the
    // card was made.
    EXPECT_TRUE(shows("(0)"));
}

TEST_F(forge_popups, an_ingredient_card_opened_without_an_ingredient_has_no_body) {
    namespace ingredient_enum = logic::ingredient::ingredient_enum;
    popup_manager::getInstance().show(popup_enums::POPUP_INGREDIENT);
    run(2);
    // The background proves that the card itself is up. Without it the missing names below could
    // just as well mean that no popup had come.
    ASSERT_TRUE(find_shown("bg"));
    for (const int type :
         {ingredient_enum::TYPE_D, ingredient_enum::TYPE_C, ingredient_enum::TYPE_B, ingredient_enum::TYPE_A})
        EXPECT_FALSE(shows(ingredient_enum::get_name(type))) << type;
}

// Closes a card and opens it for something else, for two kinds of card. What it shows must come
// from the second request, in contrast to a card that is still up, which keeps its first body.
TEST_F(forge_popups, a_closed_forge_card_is_built_anew_for_the_next_opening) {
    namespace ingredient_enum = logic::ingredient::ingredient_enum;
    popup_manager::getInstance().show(popup_enums::POPUP_INGREDIENT, ingredient_arg{ingredient_enum::TYPE_A, true});
    run(2);
    ASSERT_TRUE(press(embed_image_common_name::btn_close3));
    run(1);
    // Once the fade is over the popup is gone from the look-up, so the next show has to make a new
    // one.
    EXPECT_EQ(drive::popup_lookup::get_popup(popup_enums::POPUP_INGREDIENT), nullptr);
    popup_manager::getInstance().show(popup_enums::POPUP_INGREDIENT, ingredient_arg{ingredient_enum::TYPE_D, false});
    run(2);
    EXPECT_TRUE(shows(ingredient_enum::get_name(ingredient_enum::TYPE_D)));
    EXPECT_FALSE(shows("(0)")) << "the count line of the card before";

    popup_manager::getInstance().show(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD,
                                      reinforcement_short_sword_arg{SWORD_B});
    run(2);
    ASSERT_TRUE(press(embed_image_common_name::btn_close3));
    run(1);
    popup_manager::getInstance().show(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD,
                                      reinforcement_short_sword_arg{SWORD_B + 1});
    run(2);
    EXPECT_TRUE(shows(lang_text(lang_enum::BILLY_SWORD_A)));
    EXPECT_FALSE(shows(lang_text(lang_enum::BILLY_SWORD_B)));
}

/// The width asked of the first piece picture drawn on a card.
double piece_pic_width(const engine::display_object* in_node) {
    // Goes depth first and stops at the first picture whose asked width is above zero; 0 means
    // that none was found. A picture that reports zero inside a container is passed over and the
    // search goes on.
    if (const auto* const pic = dynamic_cast<const equipment_pic*>(in_node)) return pic->pic_width();
    if (const auto* const parent = dynamic_cast<const engine::container*>(in_node))
        for (const auto& child : parent->children())
            if (const double width = piece_pic_width(child.get()); width > 0) return width;
    return 0;
}

TEST_F(forge_popups, a_short_sword_card_keeps_the_sword_it_opened_with_above_its_close_button) {
    popup_manager::getInstance().show(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD,
                                      reinforcement_short_sword_arg{SWORD_B});
    run(2);
    EXPECT_TRUE(shows(lang_text(lang_enum::BILLY_SWORD_B)));
    // Its lines stand on a column of 362, wider than the card's inner room, on the card's middle.
    const std::optional<engine::rect> help = find_shown(lang_text(lang_enum::BILLY_SWORD_HELP));
    const std::optional<engine::rect> card = find_shown("bg");
    ASSERT_TRUE(help && card);
    // The width of the column is checked together with its middle, because a column wider than the
    // inner room could hang over on one side and still have the right width.
    EXPECT_DOUBLE_EQ(help->width, 362);
    EXPECT_DOUBLE_EQ(help->center().x, card->center().x);
    // The sword's picture at the usual size of a piece's picture.
    EXPECT_DOUBLE_EQ(piece_pic_width(drive::popup_lookup::get_popup(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD)),
                     PIECE_PIC_SIZE);
    const auto [close_at, body_at] = close_and_body_at<ui::popups::reinforcement_short_sword::type::type_abstract>(
        drive::popup_lookup::get_popup(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD));
    EXPECT_GE(close_at, 0);
    EXPECT_GT(body_at, close_at);
    // Asked for the other sword while it is up, the card stays as it was made.
    popup_manager::getInstance().show(popup_enums::POPUP_REINFORCEMENT_SHORT_SWORD,
                                      reinforcement_short_sword_arg{SWORD_B + 1});
    run(1);
    // Had the second request reached the open card, the A sword's text would stand here instead.
    EXPECT_TRUE(shows(lang_text(lang_enum::BILLY_SWORD_B)));
    EXPECT_FALSE(shows(lang_text(lang_enum::BILLY_SWORD_A)));
}

TEST_F(forge_popups, a_hammer_card_adds_its_yield_above_its_close_button_once_and_names_the_hammer_at_each_show) {
    namespace ingredient_enum = logic::ingredient::ingredient_enum;
    // The card is opened for one hammer and later asked for the other without being closed. Its
    // texts change with the request while its yield does not, so the two parts are checked apart
    // from each other.
    popup_manager::getInstance().show(popup_enums::POPUP_CROONG_HAMMER, croong_hammer_arg{HAMMER_C});
    run(2);
    EXPECT_TRUE(shows(lang_text(lang_enum::CROONG_HAMMER_NORMAL)));
    const auto [close_at, yield_at] = close_and_body_at<ui::popups::croong_hammer::type::type_abstract>(
        drive::popup_lookup::get_popup(popup_enums::POPUP_CROONG_HAMMER));
    EXPECT_GE(close_at, 0);
    EXPECT_GT(yield_at, close_at);
    // The card is drawn as wide as its lines; each of them stands across its whole width, and the three entries
    // stand centred on it.
    const auto* const card = drive::popup_lookup::get_popup(popup_enums::POPUP_CROONG_HAMMER);
    // The panel's rectangle gives the left edge and the width from which the places below are
    // counted.
    const engine::rect panel = panel_bounds(card);
    EXPECT_DOUBLE_EQ(panel.width, 373);
    EXPECT_DOUBLE_EQ(piece_pic_width(card), PIECE_PIC_SIZE);
    const engine::display_object* yield = nullptr;
    double yield_x = 0;
    double card_width = 0;
    std::vector<std::pair<double, double>> lines;
    // Adds up the x of each parent on the way down, so that nodes in different groups can be
    // compared. The yield is noted but not entered, which keeps the texts of its entries out of
    // the card's own three lines; the background is noted for its width.
    const std::function<void(const engine::container&, double)> walk = [&](const engine::container& in_parent,
                                                                           double in_x) {
        for (const auto& child : in_parent.children()) {
            const double x = in_x + child->x();
            if (dynamic_cast<const ui::popups::croong_hammer::type::type_abstract*>(child.get())) {
                yield = child.get();
                yield_x = x;
            } else if (child->describe().name == "bg") {
                card_width = child->width();
            } else if (dynamic_cast<const engine::text_field*>(child.get())) {
                // Taken relative to the panel's left edge, so a line that spans the card begins at
                // 0 and is 373 wide.
                lines.emplace_back(x - panel.x, child->width());
            } else if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) {
                walk(*inner, x);
            }
        }
    };
    walk(*card, 0);
    ASSERT_TRUE(yield);
    EXPECT_DOUBLE_EQ(card_width, 373);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& [x, width] : lines) {
        EXPECT_DOUBLE_EQ(x, 0);
        EXPECT_DOUBLE_EQ(width, 373);
    }
    // The entries' texts are centred on 95.
    constexpr double ENTRY_WIDTH = 95;
    const auto& entries = dynamic_cast<const engine::container*>(yield)->children();
    ASSERT_EQ(entries.size(), 3u);
    // The middle entry's centre is its x plus 47.5, and the panel's centre is 186.5 from its left
    // edge. The entry therefore begins about 139 in, give or take one unit.
    EXPECT_NEAR(yield_x + entries[1]->x() + ENTRY_WIDTH / 2, panel.x + panel.width / 2, 1);
    // Each entry's picture is its ingredient's own frame, unscaled, centred over the entry's texts.
    for (const auto& entry : entries) {
        const auto* const button = dynamic_cast<const engine::button*>(
            dynamic_cast<const engine::container*>(entry.get())->children()[0].get());
        ASSERT_TRUE(button);
        // The picture must keep the size of its own frame, so it is the place that centres it and
        // not the scale.
        EXPECT_DOUBLE_EQ(button->scale_x(), 1);
        EXPECT_NEAR(button->x() + button->width() / 2, ENTRY_WIDTH / 2, 0.5);
    }
    // Shown again for another hammer while it is up, its texts follow and its yield stays as it was made.
    popup_manager::getInstance().show(popup_enums::POPUP_CROONG_HAMMER, croong_hammer_arg{HAMMER_A});
    run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::CROONG_HAMMER_A)));
    EXPECT_FALSE(shows(lang_text(lang_enum::CROONG_HAMMER_NORMAL)));
    // The D ingredient belonged to the first hammer's yield and is still there after the texts
    // have gone over to the A hammer.
    EXPECT_TRUE(shows(ingredient_enum::get_name(ingredient_enum::TYPE_D)));
    // An entry's picture clicks, as the forge's buttons do, and opens its ingredient's detail.
    const int sounds = effects_started();
    ASSERT_TRUE(press(ingredient_enum::get_tex_name(ingredient_enum::TYPE_D)));
    run(1);
    EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_INGREDIENT));
    // One click for the touch, and none added by the detail that opens.
    EXPECT_EQ(effects_started(), sounds + 1);
}

TEST_F(forge_popups, an_item_slot_opens_the_shop_while_none_is_held_and_switches_once_one_is) {
    using contents::blacksmith_reinforcement::item_slot;
    auto& popups = popup_manager::getInstance();
    popups.show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT);
    run(2);
    std::vector<item_slot*> slots;
    // Collects both item slots in the order of the tree, which is the order in which they were
    // built.
    const std::function<void(engine::display_object*)> walk = [&](engine::display_object* in_node) {
        if (auto* found = dynamic_cast<item_slot*>(in_node)) slots.push_back(found);
        if (auto* parent = dynamic_cast<engine::container*>(in_node))
            for (const auto& child : parent->children()) walk(child.get());
    };
    walk(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT));
    ASSERT_EQ(slots.size(), 2u);
    // The safe item's slot is built first.
    item_slot* const safe = slots[0];
    // None of the item is held at first, so this touch leads to the shop and must leave the slot
    // unchecked.
    tap_middle(*safe);
    run(2);
    EXPECT_TRUE(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_SHOP));
    EXPECT_FALSE(safe->is_check());
    popups.hide(popup_enums::POPUP_BLACKSMITH_SHOP);
    run(2);
    // A count that arrives while the screen shows reaches the slot at once; a touch then switches the item on.
    obj::item_manager::getInstance().take_item(obj::item_enum::TYPE_REINFORCEMENT_SAFE, 2, false);
    // Read without letting time run, which shows that the slot follows the item's count by itself
    // and does not wait for another opening.
    EXPECT_TRUE(shows("2"));
    // The background, drawn first, wears "slot_sub" while off and "slot_sub_on" while on.
    const auto* const ground = dynamic_cast<const engine::image*>(safe->children().front().get());
    ASSERT_TRUE(ground && ground->get_texture());
    // The same image node is looked at before and after the touch, so it is the texture that is
    // exchanged and not the node.
    EXPECT_EQ(ground->get_texture()->name(), "slot_sub");
    // The same gesture as the first one, but now with two of the item held: it switches the slot
    // on, and the text tells that the item is in use.
    tap_middle(*safe);
    run(1);
    EXPECT_TRUE(safe->is_check());
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_SAFE_ITEM, lang_text(lang_enum::USE))));
    EXPECT_EQ(ground->get_texture()->name(), "slot_sub_on");
}

// The reinforcement help's tabs click, their labels set from the top; its page arrows turn in silence.
TEST_F(forge_popups, the_reinforcement_help_turns_its_pages_without_a_sound) {
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    run(2);
    // A tab's label, as a text button's, starts at its box's top (y 4 in the button).
    const engine::text_field* label = nullptr;
    // Visits the whole popup and keeps the last field with the tab's text, so a label drawn later
    // wins over an earlier one.
    const std::function<void(const engine::display_object*)> find = [&](const engine::display_object* in_node) {
        if (const auto* text = dynamic_cast<const engine::text_field*>(in_node))
            if (text->text() == lang_text(lang_enum::REINFORCEMENT_TAB1)) label = text;
        if (const auto* parent = dynamic_cast<const engine::container*>(in_node))
            for (const auto& child : parent->children()) find(child.get());
    };
    find(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP));
    ASSERT_TRUE(label);
    // It is the label of the tab's one text button.
    EXPECT_NE(dynamic_cast<const text_button*>(label->parent()), nullptr);
    EXPECT_DOUBLE_EQ(label->y(), 4);
    EXPECT_NEAR(label->text_bounds().y, 0, 1);
    const auto sounds = [] { return effects_started(); };
    // The count is taken again before each touch, as the tab should add one sound and the arrow
    // none.
    int before = sounds();
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB2)));
    run(0.5);
    EXPECT_EQ(sounds(), before + 1);
    ASSERT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_EQUIPMENT)));
    before = sounds();
    // Both arrows wear one frame; the right one, made last, is found last.
    ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
    run(0.5);
    // The text of the first page has given way to that of the second, so the press did reach the
    // right arrow, although both arrows go by the same frame name.
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_HELP)));
    EXPECT_FALSE(shows(lang_text(lang_enum::REINFORCEMENT_EQUIPMENT)));
    EXPECT_EQ(sounds(), before);
    // The bar's reset marks a tab without telling the screen, which keeps the part it shows.
    using ui::popups::blacksmith_reinforcement_help::tab::tab_list;
    tab_list* bar = nullptr;
    const std::function<void(engine::display_object*)> find_bar = [&](engine::display_object* in_node) {
        if (auto* found = dynamic_cast<tab_list*>(in_node)) bar = found;
        if (auto* parent = dynamic_cast<engine::container*>(in_node))
            for (const auto& child : parent->children()) find_bar(child.get());
    };
    find_bar(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP));
    ASSERT_TRUE(bar);
    // Called directly on the bar, which marks its tab without sending the event that a touch
    // would. The screen therefore goes on showing the rules while the bar names the description
    // tab.
    ASSERT_TRUE(bar->reset(tab_list::TYPE_DESC));
    run(0.1);
    EXPECT_EQ(bar->select_tab(), tab_list::TYPE_DESC);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_HELP)));
    // A type that belongs to no tab is refused.
    EXPECT_FALSE(bar->reset(7));
}

// The chosen tab takes no press; a tab keeps the page it was left on across tab switches, but not across openings.
TEST_F(forge_popups, the_reinforcement_help_keeps_a_tabs_page_until_it_is_opened_again) {
    namespace help = ui::popups::blacksmith_reinforcement_help;
    // Opens the help and returns its rules part, found in the popup that is up now. The pointer
    // belongs to that popup, so it has to be fetched again after the help has been closed and
    // reopened.
    const auto open = [] {
        popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
        run(2);
        return first_under<help::reinforcement::reinforcement>(
            drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP));
    };
    // The rules tab's arrows, left then right.
    const auto arrows = [](engine::container* in_part) {
        // Takes the part's direct children alone, in the order they were made; 0 is the left arrow
        // and 1 the right one.
        std::vector<engine::button*> found;
        for (const auto& child : in_part->children())
            if (auto* const arrow = dynamic_cast<engine::button*>(child.get())) found.push_back(arrow);
        return found;
    };
    const std::string first_page = lang_text(lang_enum::REINFORCEMENT_EQUIPMENT);
    const std::string last_page = lang_text(lang_enum::REINFORCEMENT_ADD_ITEM);

    help::reinforcement::reinforcement* rules = open();
    ASSERT_TRUE(rules);
    int before = effects_started();
    // The first tab is the one chosen on opening, so a press on it adds no sound and leaves its
    // text where it is.
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB1)));
    run(0.5);
    EXPECT_EQ(effects_started(), before);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_DESC1)));

    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB2)));
    run(0.5);
    // The topmost arrow is the right one, made last; on the last page a press changes nothing.
    for (int step = 0; step < 3; ++step) {
        // Two steps reach the last of the three pages, and the third is pressed there on purpose.
        ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
        run(0.5);
    }
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB3)));
    run(0.5);
    // Another tab is up at this point, so the page is hidden; the check after the way back then
    // shows that it was kept and not just left visible.
    EXPECT_FALSE(shows(last_page));
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB2)));
    run(0.5);
    EXPECT_TRUE(shows(last_page));
    EXPECT_FALSE(shows(first_page));
    std::vector<engine::button*> both = arrows(rules);
    ASSERT_EQ(both.size(), 2u);
    // On the last page the left arrow can be used and the right one cannot, and it fades to 0.3
    // instead of vanishing.
    EXPECT_TRUE(both[0]->enabled());
    EXPECT_FALSE(both[1]->enabled());
    EXPECT_DOUBLE_EQ(both[1]->mAlphaWhenDisabled, 0.3);

    ASSERT_TRUE(press("btn/btn_close3"));
    run(1);
    rules = open();
    ASSERT_TRUE(rules);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_DESC1)));
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB2)));
    run(0.5);
    // After a new opening the rules begin with their first page again, so the two arrows have
    // changed places: the left one is off and the right one on.
    EXPECT_TRUE(shows(first_page));
    both = arrows(rules);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_FALSE(both[0]->enabled());
    EXPECT_TRUE(both[1]->enabled());
}

// The rules tab's last page shows the chance item above the safe item, each with its catalogue name and text.
TEST_F(forge_popups, the_rules_tab_shows_the_chance_item_above_the_safe_item) {
    using obj::item_enum;
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    run(2);
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB2)));
    run(0.5);
    // Two turns lead from the first page to the third, where both items are described.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(press(embed_image_common_name::btn_arrow_left));
        run(0.5);
    }
    ASSERT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_ADD_ITEM)));
    // Returns the last field with that text that is itself visible, or null. The field's own flag
    // is looked at and not that of its parents, so the page's title is checked beforehand.
    const auto find_text = [](std::string_view in_text) {
        const engine::text_field* found = nullptr;
        const std::function<void(const engine::display_object*)> walk = [&](const engine::display_object* in_node) {
            if (const auto* text = dynamic_cast<const engine::text_field*>(in_node))
                if (text->text() == in_text && text->visible()) found = text;
            if (const auto* parent = dynamic_cast<const engine::container*>(in_node))
                for (const auto& child : parent->children()) walk(child.get());
        };
        walk(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP));
        return found;
    };
    const auto& items = obj::item_table::getInstance();
    const obj::item_data* const chance = items.get_data_using_index(item_enum::TYPE_REINFORCEMENT_PROB_ADD);
    const obj::item_data* const safe = items.get_data_using_index(item_enum::TYPE_REINFORCEMENT_SAFE);
    ASSERT_TRUE(chance && safe);
    // The catalogue's words are compared with the language table first, so that a search for them
    // below looks for the texts meant here and not for empty ones.
    EXPECT_EQ(chance->name(), lang_text(lang_enum::ITEM_TITLE15));
    EXPECT_EQ(safe->desc(), lang_text(lang_enum::ITEM_DESC14));
    const engine::text_field* const chance_name = find_text(chance->name());
    const engine::text_field* const safe_name = find_text(safe->name());
    ASSERT_TRUE(chance_name && safe_name && find_text(chance->desc()) && find_text(safe->desc()));
    // The blocks stand 117 apart, the chance item's first.
    EXPECT_DOUBLE_EQ(safe_name->global_bounds().y - chance_name->global_bounds().y, 628 - 511);
    // An item the catalogue lacks leaves its block empty.
    auto unknown =
        engine::make<ui::popups::blacksmith_reinforcement_help::reinforcement::reinforcement_stone_desc>(9999, nullptr);
    EXPECT_TRUE(unknown->children().empty());
    unknown->dispose();
}

TEST_F(forge_popups, the_point_table_of_the_help_shows_the_total_and_two_grades_a_page) {
    namespace point_tab = ui::popups::blacksmith_reinforcement_help::point;
    using logic::equipment::equipment_enum;
    auto& points = logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance();
    auto& popups = popup_manager::getInstance();
    // The total is read as the help opens.
    for (const auto& [total, shown] : {std::pair{0, "0"}, {999, "999"}, {12345, "12,345"}}) {
        points.point(total);
        popups.show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
        run(2);
        ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB4)));
        run(0.5);
        EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCEMENT_POINT, shown))) << total;
        // The help stays open after the last total, since the rest of the test reads its pages.
        // After the others it is closed, as the total would not be read again while it is up.
        if (total != 12345) {
            popups.hide(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
            run(1);
        }
    }
    engine::display_object* const help =
        drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    // A page's direct text fields in the order they were added, which is also their order from top
    // to bottom as the places below show.
    const auto lines_of = [](engine::container* in_page) {
        std::vector<const engine::text_field*> lines;
        for (const auto& child : in_page->children())
            if (const auto* line = dynamic_cast<const engine::text_field*>(child.get())) lines.push_back(line);
        return lines;
    };
    // The sentence names the grade and the level twice, once for the points of a success and once
    // for those of a failure.
    const auto level_line = [](unsigned in_grade, int in_lv, int in_success, int in_failure) {
        const std::string grade = equipment_enum::str_grade(in_grade, false);
        return lang_text(lang_enum::REINFORCEMENT_HELP2, grade, in_lv, in_success, grade, in_lv, in_failure);
    };
    const struct {
        engine::container* page;
        unsigned first, second;
        std::uint32_t first_color, second_color;
    } pages[] = {
        {first_under<point_tab::page1>(help), equipment_enum::GRADE_D, equipment_enum::GRADE_C, 0xFFFFFF, 0x009966},
        {first_under<point_tab::page2>(help), equipment_enum::GRADE_B, equipment_enum::GRADE_A, 0x07DEE6, 0xF9680C}};
    for (const auto& each : pages) {
        ASSERT_TRUE(each.page);
        const std::vector<const engine::text_field*> lines = lines_of(each.page);
        // A heading and levels 2 to 5 of each grade, with one white empty line between; none for level 6.
        ASSERT_EQ(lines.size(), 11u);
        for (int k = 0; k < 11; ++k) {
            SCOPED_TRACE(k);
            // The eleven lines stand 26 apart from 456 on, so the last one, at position 10, is at
            // 716. The first five wear the colour of the first grade and the last five that of the
            // second, with the white gap at position 5.
            EXPECT_DOUBLE_EQ(lines[k]->y(), 456 + 26.0 * k);
            EXPECT_EQ(lines[k]->format().color, k < 5 ? each.first_color : k == 5 ? 0xFFFFFFu : each.second_color);
        }
        EXPECT_TRUE(lines[5]->text().empty());
        EXPECT_EQ(lines[0]->text(),
                  lang_text(lang_enum::REINFORCEMENT_HELP1, equipment_enum::str_grade(each.first, false)));
        EXPECT_EQ(lines[6]->text(),
                  lang_text(lang_enum::REINFORCEMENT_HELP1, equipment_enum::str_grade(each.second, false)));
    }
    // Position 1 is the line after the first heading, level 2. On the second page the heading of
    // its lower half is at 6, so position 10 is level 5. The two lines are the least and the most
    // that the table promises: 1 and 0 points for D, 38 and 19 for A.
    EXPECT_EQ(lines_of(pages[0].page)[1]->text(), level_line(equipment_enum::GRADE_D, 2, 1, 0));
    EXPECT_EQ(lines_of(pages[1].page)[10]->text(), level_line(equipment_enum::GRADE_A, 5, 38, 19));
    // The first page opens; the second waits behind the right arrow.
    EXPECT_TRUE(pages[0].page->visible());
    EXPECT_FALSE(pages[1].page->visible());
}

// Reads the third tab as a flat list of texts and finds each title's block through its target
// line. The other parts are then looked for beside that line, under the same parent, since the
// four blocks are built alike and differ in height.
TEST_F(forge_popups, a_title_block_of_the_help_puts_its_target_gauge_and_total_under_its_benefits) {
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    run(2);
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCEMENT_TAB3)));
    run(0.5);
    std::vector<const engine::text_field*> texts;
    const std::function<void(const engine::display_object*)> collect = [&](const engine::display_object* in_node) {
        if (const auto* text = dynamic_cast<const engine::text_field*>(in_node)) texts.push_back(text);
        if (const auto* parent = dynamic_cast<const engine::container*>(in_node))
            for (const auto& child : parent->children()) collect(child.get());
    };
    collect(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP));
    // Tier t lists t benefits, so its target, its gauge and its total stand 22 lower for each.
    const struct {
        int tier;
        int target;
    } tiers[] = {{1, 1000}, {2, 5000}, {3, 10000}, {4, 50000}};
    for (const auto& each : tiers) {
        SCOPED_TRACE(each.tier);
        const std::string target = UserCurrency::thousandsSeperate(each.target);
        const auto named = [&](const std::string& in_text) -> const engine::text_field* {
            for (const engine::text_field* text : texts)
                if (text->text() == in_text) return text;
            return nullptr;
        };
        const engine::text_field* line = named(lang_text(lang_enum::REINFORCEMENT_POINT_DESC4, target));
        ASSERT_TRUE(line);
        // For the second title this gives 27 + 44 = 71, with the gauge's ground at 101 and the
        // total at 119. Each further title shifts the three by another 22.
        const double below = 27 + 22.0 * each.tier;
        EXPECT_DOUBLE_EQ(line->y(), below);
        const engine::text_field* total = nullptr;
        // The text before the slash depends on the player's points, so the total is recognised by
        // its ending and by sharing the target line's parent.
        for (const engine::text_field* text : texts)
            if (text->parent() == line->parent() && text->text().ends_with("/" + target)) total = text;
        ASSERT_TRUE(total);
        EXPECT_DOUBLE_EQ(total->y(), below + 48);
        const engine::display_object* ground = nullptr;
        for (const auto& child : line->parent()->children())
            if (const auto* picture = dynamic_cast<const engine::image*>(child.get())) ground = picture;
        ASSERT_TRUE(ground);
        EXPECT_DOUBLE_EQ(ground->y(), below + 30);
    }
}

// Each title's gauge and total compare the player's whole total with that title's target, not the step from the
// title below; the gauge stops at full while the total runs on.
TEST_F(forge_popups, the_title_gauges_measure_the_whole_total_against_each_target) {
    using ui::popups::blacksmith_reinforcement_help::achievement::point_buff_desc;
    // With 3000 points the four gauges read 1, 0.6, 0.3 and 0.06, as 3000 is divided by 1000,
    // 5000, 10000 and 50000. Measured from the title below, the second would read 0.5 instead.
    // With 60000 the gauges stop at 1, while the first text still says 60,000/1,000.
    const struct {
        int point;
        std::array<double, 4> ratios;
        std::array<const char*, 4> totals;
    } cases[] = {
        {0, {0, 0, 0, 0}, {"0/1,000", "0/5,000", "0/10,000", "0/50,000"}},
        {1000, {1, 0.2, 0.1, 0.02}, {"1,000/1,000", "1,000/5,000", "1,000/10,000", "1,000/50,000"}},
        {3000, {1, 0.6, 0.3, 0.06}, {"3,000/1,000", "3,000/5,000", "3,000/10,000", "3,000/50,000"}},
        {60000, {1, 1, 1, 1}, {"60,000/1,000", "60,000/5,000", "60,000/10,000", "60,000/50,000"}},
    };
    auto& popups = popup_manager::getInstance();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.point);
        // Set before the popup is shown, because the blocks take the total as they are built.
        logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance().point(each.point);
        popups.show(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
        run(2);
        std::vector<const point_buff_desc*> blocks;
        const std::function<void(const engine::display_object*)> collect = [&](const engine::display_object* in_node) {
            if (const auto* block = dynamic_cast<const point_buff_desc*>(in_node)) blocks.push_back(block);
            if (const auto* parent = dynamic_cast<const engine::container*>(in_node))
                for (const auto& child : parent->children()) collect(child.get());
        };
        collect(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP));
        ASSERT_EQ(blocks.size(), 4u);
        for (std::size_t tier = 0; tier < blocks.size(); ++tier) {
            const engine::gauge* gauge = nullptr;
            bool has_total = false;
            // The gauge is compared as a number and the total as a text, so a gauge held at full
            // cannot hide a total that was cut down as well.
            for (const auto& child : blocks[tier]->children()) {
                if (const auto* found = dynamic_cast<const engine::gauge*>(child.get())) gauge = found;
                if (const auto* text = dynamic_cast<const engine::text_field*>(child.get()))
                    has_total = has_total || text->text() == each.totals[tier];
            }
            ASSERT_TRUE(gauge) << tier;
            EXPECT_NEAR(gauge->ratio(), each.ratios[tier], 1e-9) << tier;
            EXPECT_TRUE(has_total) << each.totals[tier];
        }
        // Closed and given a second to go, so that the next total meets a newly built help.
        popups.hide(popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
        run(1);
    }
}

// Goes to the second tab and back twice, so that a page left visible by an earlier switch would be
// noticed. The arrow is looked for as well, since these tabs have a single page each and nothing
// to turn.
TEST_F(forge_popups, the_stat_reset_help_shows_one_fixed_page_a_tab) {
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP);
    run(2);
    EXPECT_TRUE(shows(lang_text(lang_enum::STAT_RESET_STORY1)));
    EXPECT_FALSE(shows(lang_text(lang_enum::STAT_RESET_HELP2_1)));
    EXPECT_FALSE(shows("ui/btn_arrow_left"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(press(lang_text(lang_enum::STAT_RESET_TAB)));
        run(0.1);
        EXPECT_TRUE(shows(lang_text(lang_enum::STAT_RESET_HELP2_1)));
        EXPECT_FALSE(shows(lang_text(lang_enum::STAT_RESET_STORY1)));
        ASSERT_TRUE(press(lang_text(lang_enum::STAT_RESET_TITLE)));
        run(0.1);
        EXPECT_TRUE(shows(lang_text(lang_enum::STAT_RESET_STORY1)));
        EXPECT_FALSE(shows("ui/btn_arrow_left"));
    }
}

TEST_F(forge_popups, the_shop_puts_its_start_tab_up_without_the_bars_event_and_shows_that_tab) {
    using contents::blacksmith_shop::tab::tab_list;
    auto& popups = popup_manager::getInstance();
    // Opened on the second tab, since a shop that ignored the argument could still pass by
    // starting on its first one.
    popups.show(popup_enums::POPUP_BLACKSMITH_SHOP, blacksmith_shop_arg{blacksmith_shop_arg::TAB_PROB_ADD});
    run(2);
    tab_list* bar = nullptr;
    const std::function<void(engine::display_object*)> walk = [&](engine::display_object* in_node) {
        if (auto* found = dynamic_cast<tab_list*>(in_node)) bar = found;
        if (auto* parent = dynamic_cast<engine::container*>(in_node))
            for (const auto& child : parent->children()) walk(child.get());
    };
    walk(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_SHOP));
    ASSERT_TRUE(bar);
    // Centred again once built, 50 below the middle of the screen.
    const engine::rect panel = panel_bounds(drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_SHOP));
    EXPECT_NEAR(panel.y + panel.height / 2, enums::HEIGHT() / 2 + 50, 1);
    // The bar must have a chosen tab before its type is read, as the look-up gives a pointer.
    ASSERT_TRUE(forge_probe::select_item(*bar));
    EXPECT_EQ(forge_probe::select_item(*bar)->type(), tab_list::TYPE_ITEM_ADD);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_ADD_ITEM_DESC)));
    // Shown again on the other tab while it is up: the bar says nothing, the shop turns to that tab itself.
    int heard = 0;
    // Counts what the bar tells. The listener is added once the shop is up, so the count covers
    // the second show and the two touches: 0, still 0, and then 1.
    bar->add_event_listener(tab_enum::EVENT_SELECT, owner(), [&heard](int) { ++heard; });
    popups.show(popup_enums::POPUP_BLACKSMITH_SHOP, blacksmith_shop_arg{blacksmith_shop_arg::TAB_SAFE});
    run(1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(forge_probe::select_item(*bar)->type(), tab_list::TYPE_ITEM_SAFE);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_SAFE_ITEM_DESC)));
    // Both texts are checked after the turn, because the description of the tab before has to go
    // as the new one comes.
    EXPECT_FALSE(shows(lang_text(lang_enum::REINFORCE_ADD_ITEM_DESC)));
    // The chosen tab takes no touch; the other one turns the shop to its item and tells the bar's listeners.
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCE_SAFE_ITEM2)));
    run(0.1);
    EXPECT_EQ(heard, 0);
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCE_ADD_ITEM2)));
    run(0.1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(forge_probe::select_item(*bar)->type(), tab_list::TYPE_ITEM_ADD);
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_ADD_ITEM_DESC)));
}

// Builds the overview alone and reads its children by position. Later children are drawn on top,
// so finding the title and the arrow at 0 and 1, before the two columns, shows that the columns
// lie above them.
TEST_F(forge_popups, the_overview_draws_title_and_arrow_under_its_columns_and_shows_the_arrow_for_the_main_slot) {
    using namespace contents::blacksmith_reinforcement;
    auto* const view = game_manager::getInstance().vexel_root()->add_child(engine::make<overview::overview>());
    const auto& children = view->children();
    ASSERT_EQ(children.size(), 4u);
    auto* const arrow = dynamic_cast<engine::text_field*>(children[1].get());
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->text(), "->");
    EXPECT_TRUE(dynamic_cast<overview::stat::stat_before*>(children[2].get()));
    EXPECT_TRUE(dynamic_cast<overview::stat::stat_after*>(children[3].get()));
    // The columns stand at their own places in the panel, their names at their corners, with no room of ours.
    EXPECT_EQ(std::pair(children[2]->x(), children[2]->y()), std::pair(35.0, 81.0));
    EXPECT_EQ(std::pair(children[3]->x(), children[3]->y()), std::pair(367.0, 81.0));
    const auto& column = dynamic_cast<engine::sprite*>(children[2].get())->children();
    EXPECT_EQ(std::pair(column[0]->x(), column[0]->y()), std::pair(0.0, 0.0));
    EXPECT_EQ(std::pair(column[1]->x(), column[1]->y()), std::pair(0.0, 32.0));
    equipment_info* const shown = piece(ROW_B, 3);
    auto* const title = dynamic_cast<engine::text_field*>(children[0].get());
    ASSERT_TRUE(title);
    const std::string name = parts::piece_name(*shown);
    EXPECT_TRUE(view->set_info(shown, SELECT_TYPE_MAIN));
    EXPECT_TRUE(arrow->visible());
    // The main slot's title names the level now and the next one.
    EXPECT_EQ(title->text(), name + " +3 → +4");
    EXPECT_TRUE(view->set_info(shown, SELECT_TYPE_SUB));
    EXPECT_FALSE(arrow->visible());
    // As a material the piece is used up and gains no level, so its title has the present level
    // alone and no arrow.
    EXPECT_EQ(title->text(), name + " +3");
    // Null is accepted and clears the view: the call returns true and the arrow goes, even for the
    // main slot.
    EXPECT_TRUE(view->set_info(nullptr, SELECT_TYPE_MAIN));
    EXPECT_FALSE(arrow->visible());
    view->dispose();
}

/// Gives a piece the stats a test wants.
struct stats_of : equipment_info {
    // Deriving from the piece's class gives access to its protected members, and a member pointer
    // named through this struct can then be used on a plain equipment_info. No object of this type
    // is made. The sorting runs after the stats are replaced, so that what depends on their order
    // agrees with the new list; nullopt leaves the piece without stats.
    static void set(equipment_info* in_piece, std::optional<std::vector<obj::stat_data>> in_stats) {
        in_piece->*& stats_of::stat_vec_ = std::move(in_stats);
        (in_piece->*&stats_of::sort_stat_vec)();
    }
};

// A column shows one line for each stat of the piece it shows now, and none of the lines of the piece before.
TEST_F(forge_popups, a_column_shows_only_the_lines_of_the_piece_it_shows_now) {
    using namespace contents::blacksmith_reinforcement;
    auto* const column =
        game_manager::getInstance().vexel_root()->add_child(engine::make<overview::stat::stat_before>());
    // Counts the visible stat lines alone. The column keeps lines it does not need as hidden
    // children, so the number of children would say nothing about the piece.
    const auto shown_lines = [column] {
        int shown = 0;
        for (const auto& child : column->children())
            if (dynamic_cast<const ui::popups::reward_detail_equipment::stat_obj*>(child.get()))
                shown += child->visible() ? 1 : 0;
        return shown;
    };
    equipment_info* const many = piece(ROW_B, 2);
    std::vector<obj::stat_data> stats;
    for (const unsigned index : {obj::stat_enum::INDEX_ATTACK, obj::stat_enum::INDEX_DEFENCE, obj::stat_enum::INDEX_HP,
                                 obj::stat_enum::INDEX_ATTACK_SPEED, obj::stat_enum::INDEX_DODGE_RATIO,
                                 obj::stat_enum::INDEX_CRITICAL_RATIO, obj::stat_enum::INDEX_ATTACK})
        stats.emplace_back(static_cast<int>(index), 0.01);
    // Seven stats, with attack in it twice, for a column that has six lines; the surplus must be
    // dropped without an error.
    stats_of::set(many, stats);
    EXPECT_TRUE(column->set_info(many, false, nullptr));
    // A seventh stat has no line.
    EXPECT_EQ(shown_lines(), 6);
    equipment_info* const few = piece(ROW_D);
    // From six lines down to two: the four that are not needed have to be hidden, as they still
    // hold the texts of the piece before.
    stats_of::set(few, std::vector<obj::stat_data>(stats.begin(), stats.begin() + 2));
    EXPECT_TRUE(column->set_info(few, true, nullptr));
    EXPECT_EQ(shown_lines(), 2);
    // A piece with no stats at all differs from one with few, and the column must accept it and
    // show nothing.
    stats_of::set(few, std::nullopt);
    EXPECT_TRUE(column->set_info(few, false, nullptr));
    EXPECT_EQ(shown_lines(), 0);
    column->dispose();
}

// After an attempt the page tells the outcome in its colour with only the lines of the piece it shows now, and its
// button goes on, silently, once for each show.
TEST_F(forge_popups, the_reinforcement_result_shows_the_piece_s_own_lines_and_goes_on_once_a_show) {
    using contents::blacksmith_reinforcement::result::result;
    const engine::ref<engine::texture_atlas> atlas = reinforcement_atlas();
    ASSERT_TRUE(atlas);
    const engine::ref<result> page =
        game_manager::getInstance().vexel_root()->add_child(engine::make<result>(atlas.get()));
    EXPECT_FALSE(page->visible());
    // A page without a piece refuses it, in contrast to the reinforcement overview, which takes
    // null as a way to clear itself.
    EXPECT_FALSE(page->set_info(nullptr, true));
    // Counts the visible lines and on the way checks the colour of each text in them, so a line
    // that kept the colour of the outcome before fails even when the count is right. Empty texts
    // have no colour to see and are passed over.
    const auto shown_lines = [&page](std::uint32_t in_color) {
        int shown = 0;
        for (const auto& child : page->children()) {
            const auto* const line = dynamic_cast<const ui::popups::reward_detail_equipment::stat_obj*>(child.get());
            if (!line || !line->visible()) continue;
            ++shown;
            for (const auto& text : line->children())
                if (const auto* const words = dynamic_cast<const engine::text_field*>(text.get());
                    words && !words->text().empty())
                    EXPECT_EQ(words->format().color, in_color) << words->text();
        }
        return shown;
    };
    std::vector<obj::stat_data> stats;
    for (const unsigned index : {obj::stat_enum::INDEX_ATTACK, obj::stat_enum::INDEX_DEFENCE, obj::stat_enum::INDEX_HP,
                                 obj::stat_enum::INDEX_ATTACK_SPEED, obj::stat_enum::INDEX_DODGE_RATIO,
                                 obj::stat_enum::INDEX_CRITICAL_RATIO, obj::stat_enum::INDEX_ATTACK})
        stats.emplace_back(static_cast<int>(index), 0.01);
    equipment_info* const many = piece(ROW_B, 3);
    stats_of::set(many, stats);
    ASSERT_TRUE(page->set_info(many, true));
    EXPECT_EQ(shown_lines(result::TXT_COLOR_NAME_SUCC), 6);
    equipment_info* const few = piece(ROW_D);
    stats_of::set(few, std::vector<obj::stat_data>(stats.begin(), stats.begin() + 3));
    // The second piece has three stats after one that filled six lines, and it failed where the
    // first succeeded, so both the number and the colour of the lines have to change.
    ASSERT_TRUE(page->set_info(few, false));
    EXPECT_EQ(shown_lines(result::TXT_COLOR_NAME_FAIL), 3);

    int told = 0;
    page->add_event_listener(result::EVENT_CONTINUE, page.get(), [&] { ++told; });
    page->show();
    EXPECT_TRUE(shows(lang_text(lang_enum::REINFORCE_FAIL, 1)));
    const int sounds = effects_started();
    // Pressed twice within one show: the event goes out for the first press alone and the number
    // of sounds does not move.
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCE_AGAIN)));
    run(0.1);
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCE_AGAIN)));
    run(0.1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(effects_started(), sounds);
    // Hiding and showing makes the button ready again, so the next press brings the count to 2.
    page->hide();
    page->show();
    ASSERT_TRUE(press(lang_text(lang_enum::REINFORCE_AGAIN)));
    run(0.1);
    EXPECT_EQ(told, 2);
    page->dispose();
}

// Follows two counters through three phases: before subscribing, while subscribed and after it has
// ended. Cell 0 counts the safe item and cell 1 the chance item, and what a cell shows is kept
// apart from what the player holds.
TEST_F(forge_popups, the_item_counters_follow_their_own_items_only_while_subscribed) {
    namespace reinforcement_stone = contents::blacksmith::reinforcement_stone;
    auto& items = obj::item_manager::getInstance();
    auto* const row =
        game_manager::getInstance().vexel_root()->add_child(engine::make<reinforcement_stone::list>(nullptr));
    // Returns the first text in the cell, or "?" when there is none, which matches no expected
    // count.
    const auto count_of = [&](int in_cell) {
        for (engine::display_object* child : dynamic_cast<engine::sprite*>(row->children()[in_cell].get())->children())
            if (auto* line = dynamic_cast<engine::text_field*>(child)) return line->text();
        return std::string{"?"};
    };
    ASSERT_TRUE(row->refresh());
    EXPECT_EQ(count_of(0), "0");
    // Not yet following: a change waits for the next refresh.
    items.take_item(obj::item_enum::TYPE_REINFORCEMENT_SAFE, 3, false);
    EXPECT_EQ(count_of(0), "0");
    EXPECT_TRUE(row->add_event());
    // A second subscription is refused, so a change is not handled twice.
    EXPECT_FALSE(row->add_event());
    items.take_item(obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD, 12000, false);
    // Three safe items are held by now, but the event was for the chance item, so cell 0 keeps its
    // old text. Each event refreshes its own cell and not the whole row.
    EXPECT_EQ(count_of(0), "0");
    EXPECT_EQ(count_of(1), "12000");
    EXPECT_TRUE(row->refresh_using_type(obj::item_enum::TYPE_REINFORCEMENT_SAFE));
    EXPECT_EQ(count_of(0), "3");
    // The row has no cell for cards, so there is nothing to refresh and the call says so.
    EXPECT_FALSE(row->refresh_using_type(obj::item_enum::TYPE_CARD));
    EXPECT_TRUE(row->remove_event());
    EXPECT_FALSE(row->remove_event());
    items.take_item(obj::item_enum::TYPE_REINFORCEMENT_SAFE, 1, false);
    // Four are held now, while the cell still shows the three of its last refresh.
    EXPECT_EQ(count_of(0), "3");
    row->dispose();
}

// Runs the scene on one object four times: with pictures to be loaded, with the same pictures
// again, with a piece that has none, and with a disposal on the way. The list of outcomes grows by
// one in each of the first three and not in the last, and the loading circle is gone after each
// one that is checked.
TEST_F(forge_popups, the_scene_tells_each_outcome_once_also_for_pictures_already_shown_and_never_hangs) {
    using contents::blacksmith_reinforcement::reinforcement_ani;
    auto* const ani = game_manager::getInstance().vexel_root()->add_child(engine::make<reinforcement_ani>());
    std::vector<bool> told;
    ani->add_event_listener(reinforcement_ani::EVENT_SHOW_RESULT,
                            {screen, [&](bool in_is_succ) { told.push_back(in_is_succ); }});
    const loading_manager& circle = loading_manager::getInstance();

    ani->set_info(ROW_D, ROW_C, true);
    ani->show();
    run(1);
    // After one second the scene is still running, so an outcome told at the start would show up
    // here.
    EXPECT_TRUE(told.empty());
    run(5);
    EXPECT_EQ(told, std::vector{true});
    EXPECT_FALSE(circle.is_show_circle());
    EXPECT_FALSE(ani->visible());

    // The same pictures again are in memory and arrive within their own request.
    ani->set_info(ROW_D, ROW_C, false);
    ani->show();
    run(6);
    // Pictures that arrive before the request has returned are the case in which the scene could
    // start twice or not at all; one more outcome, now a failure, shows that it ran once.
    EXPECT_EQ(told, (std::vector{true, false}));

    // A piece without a picture skips the scene at once.
    ani->set_info(-5, ROW_C, true);
    ani->show();
    EXPECT_FALSE(ani->visible());
    // Told without running time, as there is no scene to wait for; the player still has to learn
    // the result.
    EXPECT_EQ(told, (std::vector{true, false, true}));
    run(1);
    EXPECT_FALSE(circle.is_show_circle());

    // Disposed mid-run with its screen, it takes its circle with it and tells nothing more.
    ani->set_info(ROW_D, ROW_B, true);
    ani->show();
    // Disposed right after the start, before time has run. The wait that follows is longer than a
    // whole scene, so an outcome left waiting would be added to the three already told.
    ani->dispose();
    run(1);
    EXPECT_FALSE(circle.is_show_circle());
    run(6);
    EXPECT_EQ(told.size(), 3u);
}

// Counted from the second picture: the slide takes 3 s and the flash 1 s, the outcome comes at 4 s and the overlay is
// gone at 5 s, still white. The next run starts black, its pieces back at their places in their own colours.
TEST_F(forge_popups, the_scene_keeps_its_timing_and_the_next_run_starts_black_with_its_pieces_back) {
    using contents::blacksmith_reinforcement::equipment_ani;
    using contents::blacksmith_reinforcement::reinforcement_ani;
    auto* const ani = game_manager::getInstance().vexel_root()->add_child(engine::make<reinforcement_ani>());
    int told = 0;
    ani->add_event_listener(reinforcement_ani::EVENT_SHOW_RESULT, {screen, [&](bool) { ++told; }});
    // The two pieces are the children at 1 and 2, the main one first. The casts are asserted,
    // because the places and brightness below are read through them.
    auto* const main = dynamic_cast<equipment_ani*>(ani->child_at(1));
    auto* const sub = dynamic_cast<equipment_ani*>(ani->child_at(2));
    ASSERT_NE(main, nullptr);
    ASSERT_NE(sub, nullptr);

    ani->set_info(ROW_D, ROW_C, true);
    ani->show();
    // Enough time for loading and the whole scene. Afterwards the overlay is hidden but still
    // bright and its pieces still stand where they met, which is the state that the next run has
    // to undo.
    run(7);
    ASSERT_EQ(told, 1);
    EXPECT_FALSE(ani->visible());
    EXPECT_EQ(ani->bright(), 1);
    EXPECT_EQ(main->x(), reinforcement_ani::DEST_POS_X);
    EXPECT_EQ(sub->x(), reinforcement_ani::DEST_POS_X);
    EXPECT_EQ(main->bright(), 1);

    // The pictures are in memory now, so this run's scene starts as it is set.
    ani->set_info(ROW_D, ROW_C, false);
    ani->show();
    EXPECT_TRUE(ani->visible());
    EXPECT_EQ(ani->alpha(), 1);
    // Read before any time runs, so these are the values that the run sets itself and not the ones
    // it moves through.
    EXPECT_EQ(ani->bright(), 0);
    for (const auto& [piece, start_x] :
         {std::pair{main, reinforcement_ani::MAIN_POS_X}, std::pair{sub, reinforcement_ani::SUB_POS_X}}) {
        EXPECT_EQ(piece->x(), start_x);
        EXPECT_EQ(piece->y(), reinforcement_ani::MAIN_POS_Y);
        EXPECT_EQ(piece->bright(), 0);
    }
    // The outcome is due at 4 s: at 3.9 s the count is still 1, and at 4.1 s it is 2 with the
    // overlay up. One second later, at 5.1 s, the overlay has gone.
    run(3.9);
    EXPECT_EQ(told, 1);
    run(0.2);
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(ani->visible());
    run(1);
    EXPECT_FALSE(ani->visible());
    ani->dispose();
}

TEST_F(forge_popups, a_forge_put_away_while_its_pictures_load_takes_its_circle_with_it) {
    popup_manager& popups = popup_manager::getInstance();
    const loading_manager& circle = loading_manager::getInstance();
    popups.show(popup_enums::POPUP_BLACKSMITH);
    // The circle is there as soon as the forge is asked for, before any time has run, so the
    // removal below falls into the loading.
    ASSERT_TRUE(circle.is_show_circle());
    popups.remove_item(popup_enums::POPUP_BLACKSMITH);
    // Gives the pictures time to arrive for a forge that is no longer there; they must neither
    // bring it back nor leave the circle standing.
    run(2);
    EXPECT_FALSE(circle.is_show_circle());
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_BLACKSMITH));
}

TEST_F(forge_popups, a_closed_forge_takes_its_scenes_skeletons_out_of_the_cache) {
    popup_manager& popups = popup_manager::getInstance();
    popups.show(popup_enums::POPUP_BLACKSMITH);
    run(5);
    ASSERT_TRUE(popups.is_show(popup_enums::POPUP_BLACKSMITH));
    // The skeleton must have users while the forge is open, or the zero after closing would be
    // reached without anything having been released.
    ASSERT_GT(kinemo_probe::user_count("bs_croong"), 0);
    popups.hide(popup_enums::POPUP_BLACKSMITH);
    run(2);
    EXPECT_EQ(kinemo_probe::user_count("bs_croong"), 0);
    EXPECT_EQ(kinemo_probe::user_count("bs_doll"), 0);
}

// A pick's slot is a plain button under the picture, the row's one touch target; the disassemble button darkens under
// a finger and keeps its size.
TEST_F(forge_popups, a_picks_slot_opens_its_piece_and_the_disassemble_button_keeps_its_size_while_held) {
    piece(ROW_D);
    popup_manager& popups = popup_manager::getInstance();
    popups.show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    run(2);
    ASSERT_TRUE(press("btn_all"));
    run(1);
    auto* const shown = drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    auto* const action = first_under<contents::blacksmith_disassemble::overview::btn_disassemble>(shown);
    auto* const face = first_under<engine::button>(action);
    ASSERT_TRUE(face && face->enabled());
    const double ratio = enums::RESOLUTION_RATIO();
    // Bounds are in the game's own units while the screen takes a touch in device pixels, so both
    // coordinates are multiplied by the resolution ratio.
    const engine::point middle = face->global_bounds().center();
    screen->press({middle.x * ratio, middle.y * ratio});
    run(0.1);
    EXPECT_EQ(face->state(), engine::button_state::down);
    // The button's answer to the finger is its filter: the scale of its contents stays at 1.
    EXPECT_EQ(face->contents()->scale_x(), 1);
    EXPECT_TRUE(face->filter().has_value());
    // Let go far away: nothing is asked.
    screen->release({middle.x * ratio, (middle.y + 400) * ratio});
    run(0.5);
    // A release 400 units below the button does not count as a click, so the question whether to
    // break the pieces down must not open.
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_COMMON_CONFIRM));

    auto* const picks = first_under<contents::blacksmith_disassemble::overview::list::list>(shown);
    ASSERT_TRUE(picks);
    auto* const slot = first_under<engine::button>(picks);
    const auto* const picture = first_under<equipment_pic>(picks);
    ASSERT_TRUE(slot && picture);
    // The picture lies over the slot's button and would catch the touch if it were touchable
    // itself.
    EXPECT_FALSE(picture->touchable());
    EXPECT_EQ(slot->mFilterWhenDown, std::nullopt);
    // Beside the slot the row takes no click.
    int row_clicks = 0;
    picks->add_event_listener(list_view_base::EVENT_ITEM_CLICK, picks, [&row_clicks](int) { ++row_clicks; });
    const engine::rect slot_box = slot->global_bounds();
    // Touches the same row 150 units to the right of the slot, where neither the row's click nor
    // the piece's detail may follow. The touch on the slot afterwards shows that the way to the
    // detail is open.
    tap(slot_box.right() + 150, slot_box.center().y);
    run(0.5);
    EXPECT_EQ(row_clicks, 0);
    EXPECT_FALSE(popups.is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
    tap_middle(*slot);
    run(1);
    EXPECT_TRUE(popups.is_show(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT));
}

// Three places hold the picks: the grid's selection, the list above it and the lines that give way
// once something is picked. A screen brought back in mid-fade is not rebuilt, so the three must
// agree as they did before.
TEST_F(forge_popups, a_screen_asked_for_again_while_it_fades_keeps_its_picks) {
    for (int count = 0; count < 3; ++count) piece(ROW_D);
    popup_manager& popups = popup_manager::getInstance();
    popups.show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    run(2);
    ASSERT_TRUE(press("btn_all"));
    run(1);
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_DISASSEMBLE_DESC1_1)));
    popups.hide(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    // Short enough for the fade to be still under way when the screen is asked for again.
    run(0.2);
    popups.show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    run(1);
    EXPECT_TRUE(popups.is_show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE));
    // The same screen shows again: the grid, the lines and the picks above it still agree on all three pieces.
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_DISASSEMBLE_DESC1_1)));
    auto* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    const auto* const picks = first_under<contents::blacksmith_disassemble::overview::list::list>(screen);
    ASSERT_TRUE(picks);
    EXPECT_EQ(picks->records().size(), 3u);
    const auto* const grid = first_under<contents::blacksmith_disassemble::equipment::list::list>(screen);
    ASSERT_TRUE(grid);
    EXPECT_EQ(forge_probe::selected(*grid).size(), 3u);
}

// The picks' list scrolls under a finger where the screen shows it, centred as the screen is.
TEST_F(forge_popups, the_picks_list_scrolls_where_it_stands) {
    // Four picks make the list longer than its box, and without that a drag would have nothing to
    // scroll.
    for (int count = 0; count < 4; ++count) piece(ROW_D);
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    run(2);
    ASSERT_TRUE(press("btn_all"));
    run(1);
    auto* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    auto* const picks = first_under<contents::blacksmith_disassemble::overview::list::list>(screen);
    ASSERT_TRUE(picks);
    const engine::rect box = picks->global_bounds();
    const double x = box.x + 200;
    // The finger moves up by 100 within the list's own bounds, which are measured on the screen as
    // it stands. A negative offset means that the contents moved up with it.
    drag({x, box.y + 220}, {x, box.y + 120}, 0.5);
    run(1);
    EXPECT_LT(picks->offset(), 0);
}

// The shop's packs scroll under a finger where the panel shows them, placed below the middle as it is.
TEST_F(forge_popups, the_shop_list_scrolls_where_it_stands) {
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_SHOP,
                                      blacksmith_shop_arg{blacksmith_shop_arg::TAB_PROB_ADD});
    run(2);
    auto* const packs = first_under<contents::blacksmith_shop::list::list>(
        drive::popup_lookup::get_popup(popup_enums::POPUP_BLACKSMITH_SHOP));
    ASSERT_TRUE(packs);
    // The five packs of this tab are more than the panel shows at once, so the list has room to
    // scroll.
    ASSERT_EQ(packs->records().size(), 5u);
    const engine::rect box = packs->global_bounds();
    const double x = box.x + 40;
    // Starts and ends inside the list as it is drawn, 400 and 250 below its top. If the area that
    // takes the touch were still where the panel stood before it was moved down, the drag could
    // miss it.
    drag({x, box.y + 400}, {x, box.y + 250}, 0.5);
    run(1);
    EXPECT_LT(packs->offset(), 0);
}

// The longest stat names with the widest values, as a picked piece's row shows them, fit in every language.
class disassembly_rows : public game_test, public testing::WithParamInterface<const char*> {
protected:
    // The constructor runs before the test framework calls SetUp(), so the language is in place by
    // the time the game starts up.
    disassembly_rows() { device.language = GetParam(); }
};

// Gives a piece the widest values through its own save format: the record is saved, its "s" entry
// is replaced with the four long stats and the record is loaded back. The piece then goes through
// the screen as one read from a save would.
TEST_P(disassembly_rows, show_the_first_four_stats_in_full) {
    using namespace obj::stat_enum;
    equipment_info* const picked = piece(ROW_A);
    engine::json saved = picked->save();
    const std::vector<obj::stat_data> longest{
        {INDEX_ATTACK, 12345}, {INDEX_ATTACK_SPEED, 0.103}, {INDEX_DODGE_RATIO, 0.155}, {INDEX_CRITICAL_RATIO, 0.155}};
    engine::json stats = engine::json::array();
    for (const obj::stat_data& stat : longest) stats.push(stat.save());
    ASSERT_TRUE(picked->load(saved.set("s", stats)));
    // Clears what the preparation may have logged, so the list compared at the end holds only what
    // the screen had to say while showing the row.
    engine::clear_problems();
    popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_DISASSEMBLE);
    run(2);
    ASSERT_TRUE(press("btn_all"));
    run(1);
    EXPECT_TRUE(shows(obj::stat_manager::getInstance().str_stat(INDEX_ATTACK_SPEED, 0.103, true)));
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
}

// Runs the test once for each of the four languages, since the lengths of the names differ between
// them.
INSTANTIATE_TEST_SUITE_P(in, disassembly_rows, testing::Values("en", "ja", "zh-TW", "zh-CN"));

// A stat line sets its value at a fixed place after the name; a long name shrinks into its own 115 units.
class reinforcement_lines : public game_test, public testing::WithParamInterface<const char*> {
protected:
    reinforcement_lines() { device.language = GetParam(); }
};

// Sets six stats one after another on a single line and measures the name's field after each. The
// language is the parameter, so a name that is too long in one of the four shows up under that
// language and with its text in the trace.
TEST_P(reinforcement_lines, fit_every_stat_name_into_its_box) {
    auto* const line = game_manager::getInstance().vexel_root()->add_child(
        engine::make<ui::popups::reward_detail_equipment::stat_obj>());
    ASSERT_GE(line->children().size(), 2u);
    const auto* const name = dynamic_cast<const engine::text_field*>(line->children()[0].get());
    const auto* const value = dynamic_cast<const engine::text_field*>(line->children()[1].get());
    ASSERT_TRUE(name && value);
    for (const unsigned index : {obj::stat_enum::INDEX_ATTACK, obj::stat_enum::INDEX_DEFENCE, obj::stat_enum::INDEX_HP,
                                 obj::stat_enum::INDEX_ATTACK_SPEED, obj::stat_enum::INDEX_DODGE_RATIO,
                                 obj::stat_enum::INDEX_CRITICAL_RATIO}) {
        line->set_info(index, "12.3%");
        SCOPED_TRACE(name->text());
        // The fitted size may shrink below the format's size but must not exceed it.
        EXPECT_LE(name->fitted_size(), name->format().size);
        // The drawn text has to end within the field's own width, so a name that shrinks too
        // little fails here.
        EXPECT_LE(name->x() + name->text_bounds().right(), name->x() + name->width());
        // The value's place is fixed and does not depend on how long the name is, which keeps the
        // values of several lines in one column.
        EXPECT_EQ(value->x(), 110);
    }
    // A short name keeps the line's size after a long one.
    for (const unsigned index : {obj::stat_enum::INDEX_CRITICAL_RATIO, obj::stat_enum::INDEX_ATTACK}) {
        line->set_info(index, "12");
        // The critical ratio comes first and attack after it, so the full size of 20 shows that
        // any shrinking done for the name before was taken back.
        if (index == obj::stat_enum::INDEX_ATTACK) EXPECT_EQ(name->fitted_size(), 20);
    }
    line->dispose();
}

INSTANTIATE_TEST_SUITE_P(in, reinforcement_lines, testing::Values("en", "ja", "zh-TW", "zh-CN"));

} // namespace
} // namespace packbound::testing_gear
