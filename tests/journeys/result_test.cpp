/*
 * Plays battles to their clear and checks what the result popup does next: the countdown to the
 * following stage, the popups laid over it, the stories and the way back to the hub. A test starts
 * the game from a named profile, and most then enter a fight and drive it through win_until, which
 * wins and closes reward popups until a condition holds. Two tests show the result popup straight
 * from the hub with hand-made arguments instead. The managers are singletons shared with the
 * running game, so tests write their preconditions into them and read the outcome from the field,
 * the shown texts and the popup state.
 */
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_enum.h"
#include "game/ui/common/buff_doll/buff_doll_list.h"
#include "game/ui/popup/args/result_arg.h"
#include "tests/support/field_test.h"
#include "tests/support/unit_probe.h"
#include "tools/drive/popup_lookup.h"

namespace packbound {
namespace {

using logic::story::story_data_manager;

class result : public field_test {
protected:
    // Which way a unit looks is read from its model's visibility: hidden means turned to the
    // player.
    static bool faces_player(const obj::unit::unit* in_unit) { return !model_of(*in_unit)->visible(); }
    // The text is built with the argument 2, so this looks for the countdown at that value.
    bool shows_countdown() const { return shows(lang_text(lang_enum::STAGE_AUTO_START, 2)); }

    // One that is still loading holds the battle already, but the back key would pass it by; it never closes the
    // result, the currency bar or a notice.
    bool has_popup_to_close() const {
        // Taken into a local first, so that begin and end belong to one and the same vector.
        const std::vector<unsigned> shown = game->state().popups;
        return std::any_of(shown.begin(), shown.end(), [](unsigned in_id) {
            return in_id != popup_enums::POPUP_RESULT && in_id != popup_enums::POPUP_STAT &&
                   in_id != popup_enums::POPUP_NOTICE;
        });
    }
    // A second back key during the fade would pause the battle.
    void close_popup() {
        game->back();
        // The outcome of the wait is dropped: a popup that outlasts 0.6 is met again at the next
        // step of win_until.
        game->run_until([] { return !popup_manager::getInstance().is_show_anyting(); }, 0.6);
    }
    // Wins the stage and closes the popups of its rewards until the condition holds.
    bool win_until(const std::function<bool()>& in_condition) {
        const auto step = [&] {
            // The condition comes before the closing, so a popup that is itself what the caller
            // waits for stays open.
            if (in_condition()) return true;
            if (has_popup_to_close()) close_popup();
            return false;
        };
        return win() && game->run_until(step, 20);
    }
    bool win_until_prompt(int in_text_id) {
        return win_until([=, this] { return shows(lang_text(in_text_id)); });
    }
    bool stays_open() {
        // Longer than the two seconds that shows_countdown looks for, so a countdown still running
        // would have left the result by then.
        game->run(5);
        return game->state().shows(popup_enums::POPUP_RESULT);
    }

    // Skips the story that comes and answers its scene, or -1.
    int skip_story() {
        if (!await_stage(stage_enum::ID_STORY) || !await_popup(popup_enums::POPUP_STORY)) return -1;
        // Read before the back key, while the story is surely the one on show. A failure at any
        // step gives -1, which equals no scene a test expects.
        const int scene = logic::story::story_manager::getInstance().reserved_show_index;
        game->back();
        return await_popup(popup_enums::POPUP_COMMON_CONFIRM) && press(lang_text(lang_enum::TXT_CONFIRM)) ? scene : -1;
    }
    // Leaves in_first as the earliest scene without a record: for 12, the records are wiped and 1
    // to 11 are written back.
    static void forget_scenes_from(int in_first) {
        story_data_manager::getInstance().reset();
        for (int scene = 1; scene < in_first; ++scene) story_data_manager::getInstance().push_data(scene, true, true);
    }
};

TEST_F(result, going_on_to_a_boss_stage_marks_the_boss_and_after_it_comes_the_story) {
    start({.profile = "early"});
    ASSERT_TRUE(fight(9));
    EXPECT_FALSE(shows("minimap/boss"));
    ASSERT_TRUE(win_until([this] { return shows_countdown(); }));
    // Nothing is pressed here. The countdown has to run out by itself and bring on stage 10.
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(field().game_data()->stage_level, 10);
    EXPECT_TRUE(shows("minimap/boss"));

    ASSERT_TRUE(win_until([this] { return shows_countdown(); }));
    // After the boss stage the same countdown ends in scene 3 first, and stage 11 follows once
    // that is skipped.
    EXPECT_EQ(skip_story(), 3);
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(field().game_data()->stage_level, 11);
    EXPECT_FALSE(shows("minimap/boss"));
}

// The boss's fall and the line-up after the gate each keep the clear's books; the run is paid only once.
TEST_F(result, a_boss_stage_counts_its_clear_at_the_fall_and_again_at_the_line_up) {
    start({.profile = "early"});
    ASSERT_TRUE(fight(10));
    const int gold_before = game->state().gold;
    ASSERT_TRUE(win());
    EXPECT_EQ(field().game_data()->play_count_for_save, 2);
    // Compared as a difference, so a second payment would show: a run that gained 500 and was paid
    // twice would differ by 1000.
    EXPECT_EQ(game->state().gold - gold_before, field().game_data()->total_gain_gold());
}

TEST_F(result, a_touched_fighter_turns_round_and_holds_the_countdown) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    ASSERT_TRUE(win_until([this] { return shows_countdown(); }));
    obj::unit::unit* const hero = field().hero();
    obj::unit::unit* const pet = field().pet_list()->get_pet_using_list_index(0);
    tap_unit(hero);
    EXPECT_TRUE(faces_player(hero));
    tap_unit(pet);
    // One fighter at a time faces the player: touching the pet also turns the hero back.
    EXPECT_TRUE(faces_player(pet) && !faces_player(hero));
    tap_unit(pet);
    EXPECT_FALSE(faces_player(pet));
    // Nobody faces the player any more after the second touch of the pet, yet the countdown does
    // not start again.
    EXPECT_TRUE(stays_open());
}

TEST_F(result, a_request_to_stop_holds_the_countdown) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    ASSERT_TRUE(win_until([this] { return shows_countdown(); }));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_RESULT_AUTO_TIMER_STOP);
    EXPECT_FALSE(shows("2")) << "the seconds go with it";
    // A reward's popup closing runs the checks of the clear again; a stopped countdown stays stopped.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW);
    EXPECT_TRUE(stays_open());
}

TEST_F(result, the_ways_on_are_written_beneath_the_gold_and_the_arrows) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    ASSERT_TRUE(win_until([this] { return shows_countdown(); }));
    const std::vector<engine::shown_node> shown = game->nodes();
    // Answers a position in the list, which stands for the order of drawing: the earlier node lies
    // beneath the later. A test that matches nothing gives the size of the list.
    const auto at = [&](auto in_test) { return std::find_if(shown.begin(), shown.end(), in_test) - shown.begin(); };
    const auto next = at([](const engine::shown_node& in_node) { return in_node.description.text == "13F"; });
    const auto gold = at([](const engine::shown_node& in_node) {
        return in_node.description.kind == engine::node_kind::text && in_node.description.text.starts_with("x");
    });
    const auto arrow = at([](const engine::shown_node& in_node) { return in_node.description.name == "arrow_up"; });
    // This bound also covers the other two: with next below gold, gold below arrow and arrow below
    // the size, all three were found.
    ASSERT_LT(arrow, std::ssize(shown));
    EXPECT_LT(next, gold);
    EXPECT_LT(gold, arrow);
    // One faint ground lies under them all and leaves the field to the touch.
    const auto grounds = std::count_if(shown.begin(), shown.end(), [](const engine::shown_node& in_node) {
        // The ground is known by its look: at least 768 wide and faint, while a fully transparent
        // node does not count.
        return in_node.node->alpha() > 0 && in_node.node->alpha() < 0.05 && in_node.box.width >= 768;
    });
    EXPECT_EQ(grounds, 1);
}

// The buff dolls keep to the top of the screen at any height, though the parts stand centred below them.
TEST_F(result, the_buff_dolls_stand_at_the_top_of_any_screen) {
    for (const int height : {1024, 1707}) {
        SCOPED_TRACE(height);
        start({.profile = "mid", .device = {.screen_height = height}});
        ASSERT_TRUE(fight());
        ASSERT_TRUE(win_until([this] { return shows_countdown(); }));
        engine::display_object* const screen = drive::popup_lookup::get_popup(popup_enums::POPUP_RESULT);
        ASSERT_NE(screen, nullptr);
        // Held in a named std::function because the lambda calls itself to go down the tree, depth
        // first.
        const std::function<buff_doll_list*(engine::display_object*)> dolls_in = [&](engine::display_object* in_node) {
            if (auto* const dolls = dynamic_cast<buff_doll_list*>(in_node)) return dolls;
            if (auto* const parent = dynamic_cast<engine::container*>(in_node))
                for (const auto& child : parent->children())
                    if (buff_doll_list* const found = dolls_in(child.get())) return found;
            // The cast keeps the deduced return type the same in every branch; a bare nullptr
            // would have a type of its own.
            return static_cast<buff_doll_list*>(nullptr);
        };
        const buff_doll_list* const dolls = dolls_in(screen);
        ASSERT_NE(dolls, nullptr);
        EXPECT_EQ(dolls->x(), 550);
        // Measured on the screen, so that whatever shift the parents add at either height is
        // counted in.
        const engine::point place = dolls->local_to_global({0, 0});
        EXPECT_NEAR(place.y, 12, 0.5);
    }
}

TEST_F(result, a_card_gets_the_popup_of_the_deck_that_wants_it) {
    using namespace logic::deck;
    start({.profile = "early"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // Shows a result whose single reward is the given card, and expects the popup to hold the
    // countdown back until it is closed. The result is then removed while its countdown runs, so
    // the next call starts from the bare hub.
    const auto expect_popup = [this](int in_card_index, int in_popup_id) {
        popup_manager::getInstance().show(popup_enums::POPUP_RESULT,
                                          {3, 0, {{obj::reward_enum::TYPE_CARD, in_card_index, 1, 1}}});
        SCOPED_TRACE(in_popup_id);
        ASSERT_TRUE(await_popup(in_popup_id, 6));
        EXPECT_FALSE(shows_countdown());
        game->back();
        EXPECT_TRUE(game->run_until([this] { return shows_countdown(); }, 1));
        popup_manager::getInstance().remove_item(popup_enums::POPUP_RESULT);
        game->run(3);
    };
    deck_manager& decks = deck_manager::getInstance();
    const data::deck_data& offered = *decks.get_shop_item_vec().front();
    // The same card is shown before and after the deck is taken, so owning the deck is what makes
    // the difference between the two popups.
    expect_popup(offered.card_index_vec().back(), popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_NOT_HAVE);
    ASSERT_TRUE(decks.take(offered.index(), false));
    expect_popup(offered.card_index_vec().back(), popup_enums::POPUP_REWARD_DETAIL_CARD_DECK_HAVE);

    const data::deck_data& boss =
        *data::local_data::getInstance().get_data_vec_using_type(deck_enum::TYPE_BOSS)->front();
    decks.take(boss.index(), false);
    // Every card of the boss deck is added and equipped before one of them is shown as the reward.
    for (const int card : boss.card_index_vec()) {
        logic::card::info::card_info_manager::getInstance().add_item(card, -1, 0, true, false);
        decks.equip_card(boss.index(), card, -1);
    }
    expect_popup(boss.card_index_vec().front(), popup_enums::POPUP_REWARD_DETAIL_DECK_BOSS);
}

TEST_F(result, a_reward_popup_closed_while_the_screen_pops_in_moves_it_on) {
    start({.profile = "early"});
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // With no reward in the arguments no reward popup comes up, so the test sends the closing
    // event itself.
    popup_manager::getInstance().show(popup_enums::POPUP_RESULT, {3, 0, {}});
    // The gold line is in, the ways on are not yet.
    ASSERT_TRUE(game->run_until([this] { return shows("x0"); }, 6));
    EXPECT_FALSE(shows_countdown());
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW);
    EXPECT_TRUE(game->run_until([this] { return shows_countdown(); }, 0.5));
}

TEST_F(result, asks_for_a_review_until_the_player_agrees) {
    start({.profile = "mid"});
    using namespace tutorial;
    tutorial_data_manager& done = tutorial_data_manager::getInstance();
    done.reset();
    // Marks the tutorials in this range as done except the review, which is left as the one still
    // open.
    for (unsigned type = tutorial_enum::TYPE_INTRO; type <= tutorial_enum::TYPE_INFINITE_BRIDGE; ++type)
        if (type != tutorial_enum::TYPE_REVIEW) done.push_data(type, true, true);

    ASSERT_TRUE(fight(60));
    ASSERT_TRUE(win_until_prompt(lang_enum::REVIEW_CONFIRM));
    // Turning the prompt down leaves no record, so the question can come again.
    game->back();
    EXPECT_TRUE(stays_open());
    EXPECT_FALSE(done.is_exist(tutorial_enum::TYPE_REVIEW));

    // Runs the checks of the clear once more, which brings the prompt back. Agreeing this time is
    // what writes the record.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_REWARD_TAKE_POPUP_SHOW);
    ASSERT_TRUE(press(lang_text(lang_enum::REVIEW)));
    EXPECT_TRUE(done.is_exist(tutorial_enum::TYPE_REVIEW));
}

TEST_F(result, the_very_last_stage_congratulates_and_leads_to_the_hub) {
    start({.profile = "late"});
    ASSERT_TRUE(fight(120, 3));
    ASSERT_TRUE(win_until_prompt(lang_enum::LAST_STAGE_CLEAR));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    EXPECT_TRUE(stays_open());
    // There is no stage to go on to, so the upward arrow leads to the hub.
    EXPECT_TRUE(shows(lang_text(lang_enum::WORLD_GO)));
    ASSERT_TRUE(press("arrow_up"));
    EXPECT_TRUE(await_stage(stage_enum::ID_WORLD));
}

TEST_F(result, the_last_stages_of_normal_and_very_hard_lead_through_their_endings) {
    start({.profile = "late"});
    // Pairs a difficulty with the scene that ends it: 0 with scene 12, 2 with scene 13.
    for (const auto& [level, scene] : {std::pair(0, 12), std::pair(2, 13)}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(fight(100, level));
        forget_scenes_from(scene);
        // The press is the condition itself: it is tried at each step until the button is there to
        // take it.
        ASSERT_TRUE(win_until([this] { return game->press("btn_world"); }));
        EXPECT_EQ(skip_story(), scene);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
        // A skipped scene counts as seen.
        EXPECT_TRUE(story_data_manager::getInstance().is_exist(scene));
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_RESULT));
        // Keeps scene 13 from standing open when the second round enters its fight. There
        // forget_scenes_from(13) wipes the records and writes back 1 to 12, so 13 is due again.
        story_data_manager::getInstance().push_data(13, true, true);
    }
}

} // namespace
} // namespace packbound
