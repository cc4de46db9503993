/*
 * Journey tests that drive the running game through touches, popups and events, then check it
 * through the nodes it draws and the state it reports. They cover the stage map, the popups
 * reached from it and the test stage. A test first enters the hub with a named profile, then opens
 * what it needs, since the helpers assume the hub is already showing. Calls to run let game time
 * pass between an action and its check, so fades, countdowns and scrolling can move on. Progress
 * and clear records are reached through the game's own singletons, so what a test writes there is
 * what the map then shows.
 */
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/reward_preview.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/sound/sound_manager.h"
#include "game/stages/test/stage_test.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tests/support/journey_test.h"
#include "tests/support/sound_probe.h"
#include <functional>

namespace {

using namespace packbound;

// Returns the shared instance by reference, so a change made through it reaches the running game
// instead of a copy.
logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }
logic::stage_data::info::stage_data_info_manager& records() {
    return logic::stage_data::info::stage_data_info_manager::getInstance();
}

/// The first stage with five or more of something and the first with one to three, 0 where none is found.
std::pair<int, int> many_and_few(const std::function<int(int)>& in_count) {
    // Stages start at 1, so 0 can stand for "not found"; callers must check both values before
    // using them.
    int many = 0;
    int few = 0;
    // The scan ends as soon as both are found, or after stage 200.
    for (int stage = 1; stage <= 200 && (many == 0 || few == 0); ++stage) {
        const int count = in_count(stage);
        // A count of four fits neither case, and zero is passed over. Counts of 2, 4 and 6 for
        // stages 1 to 3 give {3, 1}: stage 3 has many, stage 1 has few.
        if (many == 0 && count >= 5) many = stage;
        if (few == 0 && count > 0 && count < 4) few = stage;
    }
    return {many, few};
}

class stage_map_test : public journey_test {
protected:
    // Starts the game on the profile and waits for the hub. The wait is an EXPECT, so a failure
    // here is reported but the test body still goes on.
    void enter_hub(const char* in_profile) {
        drive::options options;
        options.profile = in_profile;
        start(options);
        EXPECT_TRUE(await_stage(stage_enum::ID_WORLD));
    }

    // Asks for the map directly instead of touching a hub button, and waits until it shows.
    // Calling it again while the map is open is allowed, and one test relies on that.
    void open_map() {
        game->popup(popup_enums::POPUP_MAP);
        EXPECT_TRUE(await_popup(popup_enums::POPUP_MAP));
    }
};

TEST_F(stage_map_test, a_stage_is_selected_by_one_touch_and_confirmed_by_a_second) {
    enter_hub("mid");
    open_map();
    ASSERT_TRUE(press("62"));
    EXPECT_FALSE(shows("62F")) << "it is locked";

    // This point, 66 from the left edge and 48 above the middle of the screen, is the arrow to the
    // previous floor: it takes the map from 61F~70F to 51F~60F.
    game->tap({66, game->screen_size().y / 2 - 48});
    EXPECT_TRUE(shows("51F~60F"));
    ASSERT_TRUE(press("55"));
    EXPECT_TRUE(shows("55F"));
    // The first touch changes the stage shown on the map and nothing else; the stage in progress
    // is still 61.
    EXPECT_EQ(progress().current_stage(), 61);

    ASSERT_TRUE(press("menu_last_floor"));
    EXPECT_TRUE(shows("61F~70F"));
    // The button above brought back the top floor, so the arrow is needed again before stage 53
    // can be touched.
    game->tap({66, game->screen_size().y / 2 - 48});
    ASSERT_TRUE(press("53"));
    // Stage 55 was the one selected, so the first touch on 53 moves the selection and this second
    // one confirms it and closes the map.
    ASSERT_TRUE(press("53"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_MAP));
    // Logging in again after a restart shows that the confirmed stage was saved and not just held
    // in memory.
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(progress().current_stage(), 53);
}

// Shown again while open, the map still hears each arrow and each stage once: twice would skip a floor, and take a
// first touch on a stage for its confirmation.
TEST_F(stage_map_test, a_second_show_hears_each_touch_once) {
    enter_hub("mid");
    open_map();
    open_map();
    game->tap({66, game->screen_size().y / 2 - 48});
    // One step down from 61F~70F. An arrow heard twice would already show 41F~50F.
    EXPECT_TRUE(shows("51F~60F"));
    ASSERT_TRUE(press("55"));
    // Leaves time for a wrongly confirmed map to close, so the check below can't pass too early.
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_MAP));
    EXPECT_TRUE(shows("55F"));
    EXPECT_EQ(progress().current_stage(), 61);
}

// A floor move leaves the chosen stage as it was, and the drops shown are those of the floor in view.
TEST_F(stage_map_test, another_floor_in_view_keeps_the_chosen_stage_and_names_its_own_drops) {
    enter_hub("mid");
    // Set before the map opens, because the map takes its first selection and floor from the
    // current stage.
    progress().set_current_stage_using_level(0, 55, false);
    open_map();
    // The hub's own label shows the current stage too.
    const auto labels = [this](const std::string& in_text) {
        // Counts exact text matches over the whole screen, so the hub's label and the map's are
        // counted together.
        const std::vector<engine::shown_node> nodes = game->nodes();
        return std::count_if(nodes.begin(), nodes.end(),
                             [&](const engine::shown_node& in_node) { return in_node.description.text == in_text; });
    };
    // One label from the hub and one from the map. The count stays at two after the arrow, which
    // shows the map did not swap its chosen stage for one on the new floor.
    ASSERT_EQ(labels("55F"), 2);
    game->tap({66, game->screen_size().y / 2 - 48});
    ASSERT_TRUE(shows("41F~50F"));
    EXPECT_EQ(labels("55F"), 2);
    ASSERT_TRUE(press("menu_item"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_APPEAR_INFO));
    // The drops name 41 to 50, the floor in view, although the chosen stage 55 lies on the floor
    // above.
    EXPECT_TRUE(shows(lang_text(lang_enum::APPEAR_INFO_DESC3, 41, 50)));
    game->back();
    game->run(1);

    // The challenge stage is chosen, and its floor comes back into view.
    ASSERT_TRUE(press("menu_last_floor"));
    EXPECT_TRUE(shows("61F~70F"));
    // The map now names 61F while the hub keeps 55F, so each text appears once: choosing on the
    // map has not changed the current stage.
    EXPECT_EQ(labels("61F"), 1);
    EXPECT_EQ(labels("55F"), 1);
}

// The close button clicks once: a second touch while the map fades out neither closes it again nor clicks.
TEST_F(stage_map_test, the_close_button_clicks_once_while_the_map_fades_out) {
    enter_hub("mid");
    open_map();
    const auto effects = [] { return effects_started(); };
    // Taken after the map is open, so sounds made on the way there are not counted.
    const int sounds = effects();
    ASSERT_TRUE(press("btn_close"));
    // Short enough that the button is still drawn and the second press finds it; a longer wait
    // would let the fade finish and the press would fail.
    game->run(0.1);
    ASSERT_TRUE(press("btn_close"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_MAP));
    EXPECT_EQ(effects(), sounds + 1);
}

TEST_F(stage_map_test, a_boss_shows_its_lock_until_it_returns) {
    enter_hub("early");
    records().clear_stage(0, 10, true, false);
    // The boss rests for 1800 seconds after its clear, so about 10 are left when the map opens.
    // The wait below catches the countdown at "0:5", written without a leading zero.
    game->run(1790);
    open_map();
    EXPECT_TRUE(game->run_until([this] { return shows("0:5"); }, 6));
    EXPECT_TRUE(shows("lock"));
    // Longer than the five seconds left, so the rest ends while the map stays open and the lock
    // must go without a reopening.
    game->run(6);
    EXPECT_FALSE(shows("lock"));
}

// A resting boss is refused with the time left; its confirm leads to the map from the hub, and nowhere from a battle.
TEST_F(stage_map_test, a_resting_boss_points_the_way_to_the_map_only_from_the_hub) {
    enter_hub("early");
    records().clear_stage(0, 10, true, false);
    game->run(1675);
    // Of the 1800 seconds of rest, 1675 have passed, leaving 125, which is 2 minutes and 5
    // seconds.
    const std::string notice = lang_text(lang_enum::TXT_ENTER_UNABLE2, 2, 5);
    // The call does more than answer: when it refuses, it also raises the notice that the next
    // lines wait for.
    EXPECT_FALSE(progress().check_enable_start2(0, 10, true));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
    EXPECT_TRUE(shows(notice));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    EXPECT_TRUE(await_popup(popup_enums::POPUP_MAP));
    game->run(1);

    // The same refusal is now raised from a battle on another stage, while the boss is still
    // resting.
    ASSERT_TRUE(game->battle(0, 5));
    ASSERT_TRUE(await_stage(stage_enum::ID_FIELD));
    EXPECT_FALSE(progress().check_enable_start2(0, 10, true));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    // Gives the map time to appear if the confirm had asked for it; checked at once, its absence
    // would prove little.
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_MAP));
}

// A button stacks its number, the boss mark, the selection frame, then the lock with its time on top.
TEST_F(stage_map_test, a_selected_boss_button_draws_its_marks_in_order) {
    enter_hub("early");
    records().clear_stage(0, 10, true, false);
    progress().set_current_stage_using_level(0, 10, false);
    open_map();
    std::vector<std::string> names;
    // Nodes come in drawing order, so a later place in this list means drawn on top. A node is
    // listed by its text if it has one, otherwise by its name.
    for (const engine::shown_node& node : game->nodes()) {
        names.push_back(node.description.text.empty() ? node.description.name : node.description.text);
    }
    // Finds a name's place in the whole list, searching from the first "10" on so that like-named
    // nodes drawn before the button are passed over. A name matches whole or as the last part of a
    // path, and case counts, which keeps "boss" and "Boss" apart. A name that is missing gives the
    // size of the list.
    const auto at = [&names](const std::string& in_name) {
        const auto from = std::find(names.begin(), names.end(), "10");
        return std::find_if(from, names.end(),
                            [&](const std::string& in_shown) {
                                return in_shown == in_name || in_shown.ends_with("/" + in_name);
                            }) -
               names.begin();
    };
    ASSERT_LT(at("10"), std::ssize(names));
    EXPECT_LT(at("10"), at("boss"));
    EXPECT_LT(at("boss"), at("Boss"));
    EXPECT_LT(at("Boss"), at("character"));
    EXPECT_LT(at("character"), at("lock"));
    // Closes the chain: as each place is below the next and this last one lies inside the list,
    // none of the marks can be missing.
    EXPECT_LT(at("lock"), std::ssize(names));
}

TEST_F(stage_map_test, only_an_open_difficulty_can_be_chosen_and_the_map_follows_it) {
    enter_hub("mid");
    // Clearing up to stage 100 opens the next difficulty, while the one after it stays locked; the
    // test needs one of each.
    for (int stage = 61; stage <= 100; ++stage) progress().clear_challenge_stage(0, stage);
    open_map();
    ASSERT_TRUE(press("menu_level"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_LEVEL_SELECT));
    game->run(1);
    // The panel, drawn over the map's, stands centred on the screen.
    const std::vector<engine::shown_node> nodes = game->nodes();
    // Searched from the end because the map beneath has a "bg" too, and the one drawn last belongs
    // to the popup on top.
    const auto panel = std::find_if(nodes.rbegin(), nodes.rend(),
                                    [](const engine::shown_node& in_node) { return in_node.description.name == "bg"; });
    ASSERT_NE(panel, nodes.rend());
    EXPECT_NEAR(panel->box.y + panel->box.height / 2, game->screen_size().y / 2, 1);
    // A locked difficulty answers with the condition for opening it, clearing stage 100 of the
    // difficulty before, and the choice stays at 0.
    ASSERT_TRUE(press("lv_grimveil/normal"));
    const std::string limit = lang_text(lang_enum::LV_SELECT_LIMIT, lang_text(lang_enum::TXT_LV_HARD), 100);
    EXPECT_TRUE(shows(limit));
    EXPECT_EQ(game->state().difficulty, 0);
    // The help line, then the close button over it, then the rows.
    const std::vector<engine::shown_node> drawn = game->nodes();
    // Gives the index of the last match. The base of a reverse iterator points one past its
    // element, hence the minus one; with no match it is the start of the list, and the result is
    // -1.
    const auto last = [&drawn](auto in_is) {
        return std::find_if(drawn.rbegin(), drawn.rend(), in_is).base() - drawn.begin() - 1;
    };
    const auto help = last([&](const engine::shown_node& in_node) { return in_node.description.text == limit; });
    const auto close =
        last([](const engine::shown_node& in_node) { return in_node.description.name == "btn/btn_close"; });
    const auto first_row =
        last([](const engine::shown_node& in_node) { return in_node.description.name == "lv_difficult/normal"; });
    // Rules out -1 for the help line; the two comparisons after it then prove that the others were
    // found as well.
    ASSERT_GE(help, 0);
    EXPECT_LT(help, close);
    EXPECT_LT(close, first_row);

    ASSERT_TRUE(press("lv_difficult/normal"));
    game->back();
    game->run(1);
    EXPECT_EQ(game->state().difficulty, 1);
    // The new difficulty has no progress to follow, so the map goes back to its first floor.
    EXPECT_TRUE(shows("1F~10F"));
}

TEST_F(stage_map_test, a_one_time_reward_leaves_its_stage_and_lights_up_among_the_drops) {
    using namespace logic::stage_reward;
    enter_hub("early");
    // Taken before anything is won, as the later size is compared with it. The card iterator below
    // points into this list, so the list must live to the end of the test.
    const std::vector<obj::reward_data> before = remaining_rewards(1, 51);
    const auto card = std::find_if(before.begin(), before.end(), [](const auto& in_reward) {
        return in_reward.type() == obj::reward_enum::TYPE_CARD;
    });
    ASSERT_NE(card, before.end());
    records().take_reward(1, 51, obj::reward_enum::TYPE_CARD, card->index(), 1);
    records().take_reward(1, 51, obj::reward_enum::TYPE_GOLD_BOX, 0, 1);
    // Two rewards are taken but one leaves: the card is gone for good, while the gold box stays in
    // the list.
    EXPECT_EQ(remaining_rewards(1, 51).size(), before.size() - 1) << "gold can be won again";

    int gold_cells = 0;
    // Lists the drops of the whole floor that stage 51 belongs to, with taken ones kept and
    // flagged instead of removed.
    for (const obj::reward_data& drop : floor_drops(1, 51)) {
        const bool is_gold = obj::reward_manager::is_gold_type(drop.type());
        gold_cells += is_gold;
        EXPECT_NE(drop.type(), obj::reward_enum::TYPE_EQUIPMENT_SET);
        // The copy carries its flag as its attached record.
        ASSERT_NE(additional_as<taken_flag>(drop), nullptr);
        // Gold counts as taken here although it can still be won. Beyond gold, the flag must be
        // set for the card taken above and for no other drop.
        EXPECT_EQ(is_taken(drop),
                  is_gold || (drop.type() == obj::reward_enum::TYPE_CARD && drop.index() == card->index()));
    }
    EXPECT_EQ(gold_cells, 1);
}

// The selected drop's frame is its cell's ground, under the reward; a card's detail stands on no slot ground.
TEST_F(stage_map_test, a_selected_drop_keeps_its_reward_above_its_frame) {
    enter_hub("mid");
    // Opened straight from the hub, without the map, so the popup has to pick its floor and first
    // selection by itself.
    game->popup(popup_enums::POPUP_APPEAR_INFO);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_APPEAR_INFO));
    const auto drawn = [this] {
        std::vector<std::string> names;
        for (const engine::shown_node& node : game->nodes()) names.push_back(node.description.name);
        return names;
    };
    std::vector<std::string> names = drawn();
    const auto select = std::find(names.begin(), names.end(), "slot_select");
    ASSERT_NE(select, names.end());
    // Guards the read of the next node, which would otherwise step past the end if the frame were
    // drawn last.
    ASSERT_NE(select + 1, names.end());
    EXPECT_EQ(*(select + 1), "reward_icon/gold_box") << "the reward is drawn over the frame";
    // The detail panel is built before the grid, whose ground is "bg_white".
    const auto detail_grounds = [&names] {
        const auto detail = std::find(names.begin(), names.end(), "info_bg");
        return std::count(detail, std::find(detail, names.end(), "bg_white"), "slot_bg");
    };
    // The gold box is selected at first, and its detail does stand on one slot ground; this gives
    // the later zero something to differ from.
    EXPECT_EQ(detail_grounds(), 1);

    const std::vector<engine::shown_node> nodes = game->nodes();
    const auto card = std::find_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
        return in_node.description.name == "reward_icon/card";
    });
    ASSERT_NE(card, nodes.end());
    game->tap({card->box.x + card->box.width / 2, card->box.y + card->box.height / 2});
    game->run(0.5);
    names = drawn();
    EXPECT_EQ(detail_grounds(), 0) << "a card's detail shows its own picture only";
    // The selection moved: the touched cell alone wears the selected frame.
    const engine::point touched{card->box.x + card->box.width / 2, card->box.y + card->box.height / 2};
    int selected_frames = 0;
    for (const engine::shown_node& node : game->nodes()) {
        if (node.description.name != "slot_select") continue;
        ++selected_frames;
        EXPECT_TRUE(node.box.contains(touched));
    }
    EXPECT_EQ(selected_frames, 1);
}

TEST_F(stage_map_test, the_panels_take_touches_once_the_map_shows) {
    enter_hub("mid");
    open_map();
    // Lets the map finish appearing, so that the portrait is read and touched where it comes to
    // rest.
    game->run(0.5);
    const std::vector<engine::shown_node> nodes = game->nodes();
    const auto portrait = std::find_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
        return in_node.description.name.find("pic/monster/") != std::string::npos;
    });
    ASSERT_NE(portrait, nodes.end());
    game->tap({portrait->box.x + portrait->box.width / 2, portrait->box.y + portrait->box.height / 2});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_MONSTER_DETAIL));
}

// The reward row takes its drags where it stands in the map: a drag moves it and opens nothing; a touch that ends on
// a cell's ground, by its rim and off the reward's slot, opens that reward's detail.
TEST_F(stage_map_test, the_reward_row_scrolls_under_a_drag_and_opens_a_reward_from_its_cell_rim) {
    enter_hub("mid");
    open_map();
    game->run(0.5);
    // Finds the reward row by its width of 610, then the first slot ground of height 108 that
    // starts at or right of the row's left edge. Cells scrolled out to the left are skipped, so
    // after a drag the result may be another cell than before.
    const auto first_cell = [this] {
        const std::vector<engine::shown_node> nodes = game->nodes();
        const auto row = std::find_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
            return in_node.description.name == "bg_white" && in_node.box.width == 610;
        });
        EXPECT_NE(row, nodes.end());
        const auto cell = std::find_if(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
            return in_node.description.name == "slot_bg" && in_node.box.height == 108 && in_node.box.x >= row->box.x;
        });
        EXPECT_NE(cell, nodes.end());
        return cell == nodes.end() ? engine::rect{} : cell->box;
    };
    const engine::rect before = first_cell();
    // Starts on a filled cell on purpose: a drag mistaken for a touch would open that cell's
    // reward and add a popup to the list.
    game->drag(before.center(), {before.center().x - 300, before.center().y}, 0.5);
    game->run(1);
    EXPECT_EQ(game->state().popups, std::vector<unsigned>{popup_enums::POPUP_MAP}) << "the drag opened a reward";
    // Read again after the scroll, since the old box no longer tells where a cell stands.
    const engine::rect cell = first_cell();
    EXPECT_NE(cell.x, before.x) << "the row did not scroll";
    // Four units in from the corner, on the ground but outside the reward's own slot.
    game->tap({cell.x + 4, cell.y + 4});
    game->run(1);
    EXPECT_GT(game->state().popups.size(), 1u) << "the rim of a filled cell opens nothing";
}

// A cell that a stage with fewer rewards leaves empty shows nothing of the stage seen before.
TEST_F(stage_map_test, cells_left_empty_by_a_smaller_stage_show_nothing_of_the_last) {
    enter_hub("mid");
    // Read once so that the counts below are for the difficulty the map shows.
    const int level = progress().current_level();
    const auto rewards = [level](int in_stage) {
        return static_cast<int>(logic::stage_reward::remaining_rewards(level, in_stage).size());
    };
    const auto [many, few] = many_and_few(rewards);
    ASSERT_NE(many, 0);
    ASSERT_NE(few, 0);
    open_map();
    // The reward row is the first row's area; a cell is filled when anything is drawn on its ground.
    const auto filled_cells = [this] {
        const std::vector<engine::shown_node> nodes = game->nodes();
        const auto row = std::find_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
            return in_node.description.name == "bg_white" && in_node.box.width == 610;
        });
        if (row == nodes.end()) return -1;
        int filled = 0;
        // The row's own nodes follow its ground directly, so the first node whose centre lies
        // outside the row ends it.
        const auto end = std::find_if(row + 1, nodes.end(), [&](const engine::shown_node& in_node) {
            return !row->box.contains(in_node.box.center());
        });
        for (auto ground = row + 1; ground != end; ++ground) {
            if (ground->description.name != "slot_bg") continue;
            const auto next = std::find_if(ground + 1, end, [](const engine::shown_node& in_node) {
                return in_node.description.name == "slot_bg";
            });
            // A ground is empty when the next ground, or the end of the row, follows it at once.
            // For ground, icon, ground, ground this counts one filled cell.
            filled += next != ground + 1;
        }
        return filled;
    };
    // The event shows a stage on the map without touches or floor moves. The fuller stage must
    // come first, as otherwise nothing could be left behind in the cells.
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_STAGE_OVERVIEW, many);
    game->run(1);
    // Five is the number of cells that the row draws, however many rewards the stage has beyond
    // that.
    ASSERT_EQ(filled_cells(), 5);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_STAGE_OVERVIEW, few);
    game->run(1);
    EXPECT_EQ(filled_cells(), rewards(few));
}

// The monster row's cells keep one portrait each: a stage with fewer monsters leaves the rest blank.
TEST_F(stage_map_test, a_stage_with_fewer_monsters_leaves_its_empty_cells_without_portraits) {
    enter_hub("mid");
    const int level = progress().current_level();
    // A boss counts as one more portrait beside the enemies. A stage without data counts as zero,
    // which the search passes over.
    const auto monsters = [level](int in_stage) {
        const auto* const row = progress().get_data_using_level(level, in_stage);
        return row ? static_cast<int>(row->enemy_data().size()) + (row->boss_data() ? 1 : 0) : 0;
    };
    const auto [many, few] = many_and_few(monsters);
    ASSERT_NE(many, 0);
    ASSERT_NE(few, 0);
    open_map();
    const auto portraits = [this] {
        const std::vector<engine::shown_node> nodes = game->nodes();
        return std::count_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
            return in_node.description.name.find("pic/monster/") != std::string::npos;
        });
    };
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_STAGE_OVERVIEW, many);
    game->run(1);
    ASSERT_EQ(portraits(), 5) << "five cells show in the row";
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SELECT_STAGE_OVERVIEW, few);
    game->run(1);
    // The smaller stage has one to three monsters, fewer than the five cells, so a portrait left
    // from the last stage would raise this count.
    EXPECT_EQ(portraits(), monsters(few));
}

TEST_F(stage_map_test, the_test_stage_fights_until_one_side_is_gone) {
    enter_hub("mid");
    stage_manager::getInstance().change_stage(stage_enum::ID_TEST);
    game->run(2);
    // The cast holds because the stage change has had time to finish; taken earlier, the current
    // stage could still be the hub.
    const auto& sandbox = static_cast<stages::test::stage_test&>(*stage_manager::getInstance().current_stage());
    game_manager& hub = game_manager::getInstance();
    // A hero and a pet are put on the team before the fight, so that there is a side to face the
    // monster.
    hub.dispatch_event(game_enum::EVENT_CHARACTER_SELECT, {obj::unit_enum::UNIT_TYPE_HERO, 0});
    hub.dispatch_event(game_enum::EVENT_CHARACTER_SELECT, {obj::unit_enum::UNIT_TYPE_PET, 12});
    // The sandbox's buttons make no sound.
    int effects = effects_started();
    game->tap({198, 50}); // the first monster
    game->run(1);
    ASSERT_EQ(hub.monster_list->monster_count(), 1);
    EXPECT_EQ(effects_started(), effects);

    // Counted afresh, so that a sound made between the two touches is not blamed on the battle
    // button.
    effects = effects_started();
    // The button reads "battle". The reset button, checked below, is hidden while the fight runs
    // and comes back when it ends.
    ASSERT_TRUE(press("전투"));
    EXPECT_EQ(effects_started(), effects);
    EXPECT_FALSE(shows("리셋"));
    EXPECT_TRUE(game->run_until([&] { return !sandbox.is_battle_ing(); }, 60));
    EXPECT_EQ(hub.monster_list->monster_count(), 0);
    EXPECT_TRUE(shows("리셋"));

    // The level's field lies over the display, and goes with the stage.
    const auto shows_level_field = [&] {
        const auto nodes = game->nodes();
        return std::any_of(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
            return in_node.description.text == "1" && in_node.box.x == 656;
        });
    };
    EXPECT_TRUE(shows_level_field());
    stage_manager::getInstance().change_stage(stage_enum::ID_WORLD);
    game->run(3);
    EXPECT_FALSE(shows_level_field());
}

// The team's panel stands near the foot of the screen, and its list scrolls under a drag where it stands.
TEST_F(stage_map_test, the_test_stage_team_list_scrolls_where_it_stands) {
    enter_hub("mid");
    stage_manager::getInstance().change_stage(stage_enum::ID_TEST);
    game->run(2);
    // Finds the first text that starts with "hero - " and gives its box, or nothing when no such
    // row is drawn.
    const auto hero_row = [this]() -> std::optional<engine::rect> {
        for (const engine::shown_node& node : game->nodes())
            if (node.description.text.rfind("영웅 - ", 0) == 0) return node.box;
        return std::nullopt;
    };
    const std::optional<engine::rect> before = hero_row();
    ASSERT_TRUE(before);
    // Drags upwards by 280, from 300 below the first hero row to 20 below it, which keeps the
    // whole movement inside the list.
    game->drag({60, before->y + 300}, {60, before->y + 20}, 1.0);
    game->run(3);
    const std::optional<engine::rect> after = hero_row();
    // Either outcome proves the scroll: the row is no longer drawn, or it stands more than 100
    // higher. The margin is well under the 280 dragged, so the exact distance is left open.
    EXPECT_TRUE(!after || after->y < before->y - 100) << "the first row moved up and out of sight";
}

} // namespace
