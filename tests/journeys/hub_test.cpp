/*
 * Drives the hub, the screen between battles, through its menus, pets, gate, tutorials, popups and
 * currency bar. A test starts from a named profile or as a new player, presses nodes found by name
 * or caption, lets game time run, and then checks the shown nodes, the state and the logic
 * singletons. Since the checks read a snapshot of the screen, time has to run between an action
 * and an effect that takes a while. Tests that break a picture on purpose clear the recorded
 * problems themselves, because the fixture would otherwise fail them.
 */
#include "engine/runtime/log.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/enums.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"
#include "game/sound/sound_manager.h"
#include "game/stages/world/stage_world.h"
#include "game/stages/world/stage_world_enum.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/stat/stat.h"
#include "tests/support/journey_test.h"
#include "tests/support/own_assets.h"

#include "tests/support/sound_probe.h"
#include "tests/support/unit_probe.h"
#include "tools/drive/tutorial_lookup.h"
#include <algorithm>
#include <optional>

namespace packbound {
namespace {

using namespace stage_enum;

// A touch here selects the pet in team slot 0 while the team stands at rest.
constexpr engine::point FIRST_PET{400, 740};
// A touch here hits neither figure nor button: it drops a selection, or moves a tutorial on where
// the step allows it.
constexpr engine::point EMPTY_GROUND{200, 500};

class hub : public journey_test {
protected:
    // Matches any part of a text, so "1,234" would also be found in "1,234,567".
    bool shows_text(const std::string& in_part) const {
        const auto nodes = game->nodes();
        return std::any_of(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
            return in_node.description.text.find(in_part) != std::string::npos;
        });
    }

    /// The options' buttons are told apart by the captions under them.
    void tap_option(int in_caption) {
        // The caption lies under its button, so the touch goes 60 units above the caption's upper
        // edge: a caption centred on x 200 with its top at 500 is touched at (200, 440). The first
        // matching caption is used.
        for (const engine::shown_node& node : game->nodes()) {
            if (node.description.text == lang_text(in_caption))
                return game->tap({node.box.center().x, node.box.y - 60});
        }
        FAIL() << "no option is called " << lang_text(in_caption);
    }

    // For a new player this notice comes before the prologue, so it has to be answered before the
    // story is awaited or skipped.
    void take_first_gift() {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        game->run(1);
    }

    void confirm(int in_caption) {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(press(lang_text(in_caption)));
    }

    // The back key does not close the story at once but raises a question, which is why a
    // confirmation follows.
    void skip_story() {
        ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY, 10));
        game->back();
        confirm(lang_enum::TXT_CONFIRM);
    }
};

TEST_F(hub, a_new_player_reads_the_prologue_watches_the_intro_and_walks_out_of_the_gate) {
    start();
    take_first_gift();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY));
    EXPECT_FALSE(game->find("prev"));
    // Seven presses lead from the first page to the eighth, where "start" takes the place of
    // "next" and "skip".
    for (int page = 1; page < 8; ++page) ASSERT_TRUE(press("next"));
    EXPECT_FALSE(game->find("next") || game->find("skip"));
    ASSERT_TRUE(press("start"));

    ASSERT_TRUE(await_stage(ID_WORLD));
    EXPECT_EQ(game->state().tutorial, 1);
    EXPECT_FALSE(game->find("menu/map"));
    // The gate's button appears once the intro has played out, hence the long wait.
    ASSERT_TRUE(press("start_btn", 20));
    // The first way out passes through a story before it reaches the field.
    ASSERT_TRUE(await_stage(ID_STORY));
    skip_story();
    ASSERT_TRUE(await_stage(ID_FIELD));

    // Starting again from the saved data shows that the intro counts as seen: the player lands on
    // the hub with no tutorial running.
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(game->state().stage, ID_WORLD);
    EXPECT_EQ(game->state().tutorial, 0);
}

// The parameter is how many seconds of the intro play before the back key is pressed.
class intro_skipped_after : public hub, public testing::WithParamInterface<double> {};

TEST_P(intro_skipped_after, leaves_the_team_and_the_controls) {
    start();
    take_first_gift();
    skip_story();
    // The intro has to be running before time is counted, or the parameter would not measure from
    // its start.
    ASSERT_TRUE(game->run_until([&] { return game->state().tutorial == 1; }, 5));
    game->run(GetParam());
    game->back();
    confirm(lang_enum::TXT_SKIP);
    game->run(5);
    EXPECT_TRUE(game->find("start_btn"));
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    using namespace stages::world::stage_world_enum;
    // The touch lands 40 units above the hero's default position, on its body.
    game->tap({HERO_DEFAULT_POS_X, HERO_DEFAULT_POS_Y - 40});
    // The space after the number keeps "LV10" and the like from matching.
    EXPECT_TRUE(shows_text("LV1 "));
}

// Before the title, under it, and in the middle of the walk.
INSTANTIATE_TEST_SUITE_P(seconds, intro_skipped_after, testing::Values(0.0, 3.0, 5.5));

TEST_F(hub, a_gate_that_leads_nowhere_gives_the_hub_back) {
    start({.profile = "mid"});
    // The type is set before the event, as the event carries no destination of its own.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_DUNGEON);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
    // Twelve seconds leave room for the walk and a failed departure; after that the hub must be
    // neither loading nor gone, and its gate must work again.
    game->run(12);
    EXPECT_EQ(game->state().stage, ID_WORLD);
    EXPECT_FALSE(game->state().loading);
    ASSERT_TRUE(press("start_btn"));
    EXPECT_TRUE(await_stage(ID_FIELD));
}

// Another difficulty brings its own ground and roof, and the gate of the new roof still lets the team out.
TEST_F(hub, a_change_of_difficulty_builds_the_ground_and_the_roof_of_its_folder) {
    start({.profile = "late"});
    // The profile starts on a difficulty with its own folder, so the pictures seen later can be
    // told from these.
    EXPECT_TRUE(shows("images/full_img/worldmap/blood/bg.jpg"));
    EXPECT_TRUE(shows("images/full_img/worldmap/blood/roof.png"));
    ASSERT_TRUE(game->popup(popup_enums::POPUP_LEVEL_SELECT.value));
    game->run(1);
    ASSERT_TRUE(press("lv_normal/normal"));
    game->back();
    game->run(1);
    EXPECT_TRUE(shows("images/full_img/worldmap/bg.jpg"));
    EXPECT_TRUE(shows("images/full_img/worldmap/roof.png"));
    EXPECT_FALSE(shows("images/full_img/worldmap/blood/bg.jpg"));
    // The new pieces take the old ones' places: the ground under everything, the roof over the lower menus and under
    // the upper ones.
    const auto nodes = game->nodes();
    // Gives a node's place in drawing order, where a later node lies over an earlier one. A name
    // that is not shown gives the number of nodes, so the presence of the ground and the roof is
    // checked beforehand.
    const auto drawn_at = [&](std::string_view in_name) {
        const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const engine::shown_node& in_node) {
            return in_node.description.name == in_name;
        });
        return found - nodes.begin();
    };
    EXPECT_EQ(drawn_at("images/full_img/worldmap/bg.jpg"), 0);
    EXPECT_GT(drawn_at("images/full_img/worldmap/roof.png"), drawn_at("menu/map"));
    EXPECT_LT(drawn_at("images/full_img/worldmap/roof.png"), drawn_at("start_btn"));
    ASSERT_TRUE(press("start_btn"));
    EXPECT_TRUE(await_stage(ID_FIELD));
}

// A roof without its dimmed picture stays bare, dimmed or not, and the hub still shows and lets the team out.
TEST_F(hub, a_roof_missing_one_picture_stays_bare_and_the_hub_still_shows) {
    start({.profile = "late"});
    const own_assets assets(data_dir);
    // Taken away while the hub still shows the other folder's roof, so the loss is met when the
    // difficulty changes.
    assets.remove("images/full_img/worldmap/roof_dark.png");
    ASSERT_TRUE(game->popup(popup_enums::POPUP_LEVEL_SELECT.value));
    game->run(1);
    ASSERT_TRUE(press("lv_normal/normal"));
    game->back();
    game->run(2);
    EXPECT_FALSE(game->state().loading);
    EXPECT_TRUE(shows("images/full_img/worldmap/bg.jpg"));
    // The bright picture is still on disk; it stays away because the roof needs both of its
    // pictures.
    EXPECT_FALSE(shows("images/full_img/worldmap/roof.png"));
    // Selecting a pet dims the hub, which calls for the dimmed roof; the touch on the ground below
    // brings the bright one back into question.
    game->tap(FIRST_PET);
    EXPECT_FALSE(shows("images/full_img/worldmap/roof.png"));
    game->tap(EMPTY_GROUND);
    game->run(1);
    EXPECT_FALSE(shows("images/full_img/worldmap/roof.png"));
    // The missing picture has been recorded as a problem by now. Clearing here, and not at the
    // end, keeps the watch on whatever goes wrong on the way to the field.
    engine::clear_problems();
    ASSERT_TRUE(press("start_btn"));
    EXPECT_TRUE(await_stage(ID_FIELD));
}

// The ground loads its upper picture, then the lower one, which starts 3 units above the upper one's lower edge; a
// lower picture that cannot be read leaves the ground with the upper one alone, and the hub still shows.
TEST_F(hub, the_ground_lays_its_lower_picture_under_the_upper_and_opens_without_it) {
    start({.profile = "late"});
    // An empty result tells a picture that is not shown from one that lies at the origin.
    const auto box_of = [&](std::string_view in_name) -> std::optional<engine::rect> {
        for (const engine::shown_node& node : game->nodes())
            if (node.description.name == in_name) return node.box;
        return std::nullopt;
    };
    const std::optional<engine::rect> upper = box_of("images/full_img/worldmap/blood/bg.jpg");
    const std::optional<engine::rect> lower = box_of("images/full_img/worldmap/blood/bg2.jpg");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->y, 0);
    // With an upper picture 1000 units high, the lower one starts at 997; the overlap keeps a seam
    // from opening between them.
    EXPECT_EQ(lower->y, upper->y + upper->height - 3);

    // The hub is built again on its next arrival, and waits for its ground.
    const own_assets assets(data_dir);
    // The hub on screen has already loaded its ground, so the loss shows after a trip to the field
    // and back.
    assets.remove("images/full_img/worldmap/blood/bg2.jpg");
    ASSERT_TRUE(press("start_btn"));
    ASSERT_TRUE(await_stage(ID_FIELD));
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(ID_WORLD));
    EXPECT_TRUE(shows("images/full_img/worldmap/blood/bg.jpg"));
    EXPECT_FALSE(shows("images/full_img/worldmap/blood/bg2.jpg"));
    // Drops the expected complaint about the removed picture before the fixture looks at the
    // problems.
    engine::clear_problems();
}

// On the way out through the gate only the hero takes to its feet; the pets follow it in their rest.
TEST_F(hub, only_the_hero_walks_out_of_the_gate) {
    start({.profile = "mid"});
    // Climbs from each drawn skeleton to the nearest figure of the asked type and takes that
    // figure's animation name; a skeleton with no such ancestor adds nothing. The type cannot be
    // deduced from an argument, hence the explicit operator() at the calls.
    const auto animations = [&]<class Figure>() {
        std::vector<std::string> names;
        for (const engine::shown_node& shown : game->nodes()) {
            if (shown.description.kind != engine::node_kind::skeleton) continue;
            for (const engine::display_object* up = shown.node; up; up = up->parent()) {
                if (const auto* const figure = dynamic_cast<const Figure*>(up)) {
                    names.emplace_back(ani_name_of(*figure));
                    break;
                }
            }
        }
        return names;
    };
    ASSERT_EQ(animations.template operator()<obj::pet::pet>().size(), 3U);
    ASSERT_TRUE(press("start_btn"));
    // Checked in the middle of the walk, before the team has left the hub.
    game->run(0.8);
    const std::vector<std::string> following = animations.template operator()<obj::pet::pet>();
    // An empty list would let the loop below pass without comparing a single pet.
    ASSERT_FALSE(following.empty());
    for (const std::string& name : following) EXPECT_NE(name, obj::unit_enum::ANI_NAME_WALK);
    const std::vector<std::string> leading = animations.template operator()<obj::hero::hero>();
    ASSERT_FALSE(leading.empty());
    for (const std::string& name : leading) EXPECT_EQ(name, obj::unit_enum::ANI_NAME_WALK);
}

// The gate's walk waits for the door and ends on a line past every owned pet; the road down starts at once and ends
// below the screen. Either way the hero stops on the line, whatever the length of the last step.
class walk_out : public hub, public testing::WithParamInterface<unsigned> {};

TEST_P(walk_out, ends_with_the_hero_on_its_line) {
    start({.profile = "mid"});
    // The cast holds because the profile starts on the hub; the reference must not be used once
    // the stage has changed.
    const auto& square = static_cast<const stages::world::stage_world&>(*stage_manager::getInstance().current_stage());
    const bool is_road_down = GetParam() == game_enum::GAME_TYPE_FIRE_MOUNTAIN;
    // The gate's line moves up with the number of owned pets, not with the team's size: five pets
    // give -400 - 400 = -800. The road's line lies 200 units below the screen whatever the player
    // owns.
    const double line =
        is_road_down ? enums::HEIGHT() + 200 : -400 - 80.0 * obj::pet_info_manager::getInstance().data_length();
    std::vector<double> arrivals;
    game_manager& events = game_manager::getInstance();
    // The hero's height is taken at the moment the start is announced, as the stage may change
    // soon after.
    events.add_event_listener(game_enum::EVENT_START, owner(), [&] { arrivals.push_back(square.hero()->y()); });
    const double start_y = square.hero()->y();
    events.game_type(GetParam());
    events.dispatch_event(game_enum::EVENT_ENTER_GAME);
    game->run(0.4);
    // After 0.4 s the hero on the road has moved, while the one at the gate still stands where it
    // began.
    EXPECT_EQ(square.hero()->y() == start_y, !is_road_down);
    EXPECT_TRUE(game->run_until([&] { return !arrivals.empty(); }, 10));
    // Comparing the whole list checks two things at once: the start was announced a single time,
    // and the hero stood exactly on the line, not a step past it.
    EXPECT_EQ(arrivals, std::vector{line});
}

INSTANTIATE_TEST_SUITE_P(game_types, walk_out,
                         testing::Values(game_enum::GAME_TYPE_NORMAL, game_enum::GAME_TYPE_FIRE_MOUNTAIN));

TEST_F(hub, the_arrows_of_a_selected_pet_change_the_team_and_the_panel_follows) {
    start({.profile = "mid"});
    // Both helpers ask for slot 0 anew at each call, so after an arrow they speak of the new pet.
    const auto first_pet = [] { return obj::pet_info_manager::getInstance().get_use_index(0); };
    const auto shows_first_pet = [&] { return shows_text(obj::pet_manager::getInstance().get_name(first_pet())); };
    const int before = first_pet();
    game->tap(FIRST_PET);
    EXPECT_TRUE(shows_first_pet());
    // A selection takes the hub's menus off the screen.
    EXPECT_FALSE(game->find("menu/map"));
    // The arrows are drawn first, under the stat panel with the pet's name.
    const auto nodes = game->nodes();
    std::ptrdiff_t last_arrow = -1;
    std::ptrdiff_t name = -1;
    // Keeps the last arrow but the first node with the pet's name, so one comparison proves that
    // the arrows lie under each place where the name is drawn.
    for (std::ptrdiff_t at = 0; at < std::ssize(nodes); ++at) {
        if (nodes[at].description.name.starts_with("character/choice_")) last_arrow = at;
        if (name < 0 &&
            nodes[at].description.text.find(obj::pet_manager::getInstance().get_name(first_pet())) != std::string::npos)
            name = at;
    }
    // Without an arrow the order check below would pass against -1.
    ASSERT_GE(last_arrow, 0);
    EXPECT_GT(name, last_arrow);

    const int clicks = effects_started();
    ASSERT_TRUE(press("choice_left"));
    EXPECT_EQ(effects_started(), clicks + 1) << "an arrow clicks as it changes the pet";
    EXPECT_NE(first_pet(), before);
    EXPECT_TRUE(shows_first_pet());

    game->tap(EMPTY_GROUND);
    EXPECT_FALSE(shows_first_pet());
    // The hub needs a moment to return to rest before the pet takes a touch again.
    game->run(1);
    game->tap(FIRST_PET);
    EXPECT_TRUE(shows_first_pet());
}

// A team slot changed on another screen, with nobody selected on the hub, still brings the newcomer forward.
TEST_F(hub, a_team_pet_changed_elsewhere_comes_forward_with_its_panel) {
    start({.profile = "mid"});
    obj::pet_info_manager& slots = obj::pet_info_manager::getInstance();
    const int newcomer = slots.not_using_pet_index();
    // A negative index would mean that each owned pet is already in the team, leaving no newcomer
    // to test with.
    ASSERT_GE(newcomer, 0);
    const std::string name = obj::pet_manager::getInstance().get_name(newcomer);
    // The name must be absent beforehand, or finding it later would prove nothing about the
    // change.
    ASSERT_FALSE(shows_text(name));
    ASSERT_TRUE(slots.set_use_pet(0, newcomer));
    game->run(0.1);
    EXPECT_TRUE(shows_text(name));
    // The panel comes by itself, but the arrows belong to a selected pet and nobody is selected
    // yet.
    EXPECT_FALSE(game->find("character/choice_left"));
    game->tap(FIRST_PET);
    EXPECT_TRUE(game->find("character/choice_left")) << "the newcomer takes touches like the rest of the team";
}

TEST_F(hub, the_game_service_menu_unfolds_its_lists_and_folds_them_on_a_second_touch) {
    start({.profile = "early"});
    EXPECT_FALSE(game->find("menu/ranking") || game->find("menu/achievement"));
    ASSERT_TRUE(press("menu/google_play"));
    // Unfolded, both entries must be there; folded, one left behind is enough to fail.
    EXPECT_TRUE(game->find("menu/ranking") && game->find("menu/achievement"));
    ASSERT_TRUE(press("menu/google_play"));
    EXPECT_FALSE(game->find("menu/ranking") || game->find("menu/achievement"));
}

TEST_F(hub, a_tutorial_lets_only_the_control_that_it_points_at_be_touched) {
    start({.profile = "mid"});
    auto& guide = tutorial::tutorial_manager::getInstance();
    constexpr int PET_CHANGE = tutorial::tutorial_enum::TYPE_PET_CHANGE;
    // The profile has this tutorial behind it, so it starts only after the record is reset.
    EXPECT_FALSE(guide.start(PET_CHANGE));
    tutorial::tutorial_data_manager::getInstance().reset();
    ASSERT_TRUE(guide.start(PET_CHANGE));
    // A step taken before the overlay is ready is refused, which is why a second runs before the
    // first touch.
    EXPECT_FALSE(guide.next_step()) << "the overlay is still loading";
    game->run(1);
    // The opening step accepts a touch anywhere; it leads to the step that points at the pet.
    game->tap(EMPTY_GROUND);
    game->run(2);

    const unsigned pointing = guide.current_step();
    game->tap(EMPTY_GROUND);
    game->run(1);
    // The same touch that moved the opening step on now changes nothing, since the tutorial waits
    // for the pet.
    EXPECT_EQ(guide.current_step(), pointing);
    EXPECT_FALSE(game->find("menu/map") || game->find("start_btn"));
    game->tap(FIRST_PET);
    game->run(2);
    ASSERT_TRUE(press("choice_left"));
    game->tap(EMPTY_GROUND);
    game->run(1);
    EXPECT_FALSE(guide.is_playing(tutorial::tutorial_enum::TYPE_NONE));
    // Played to its end, the tutorial is on record again and refuses another start.
    EXPECT_FALSE(guide.start(PET_CHANGE));
}

TEST_F(hub, a_tutorial_that_asks_for_the_option_button_is_pointed_at_it) {
    start({.profile = "mid"});
    auto& guide = tutorial::tutorial_manager::getInstance();
    tutorial::tutorial_data_manager::getInstance().reset();
    // No screen of the hub answers the deck tutorial's request, so its next step points where it is told.
    ASSERT_TRUE(guide.start(tutorial::tutorial_enum::TYPE_DECK_TAKE));
    game->run(1);
    game->tap(EMPTY_GROUND);
    game->run(1);
    // The touch above brings the tutorial to the step that waits for a screen to answer.
    ASSERT_EQ(guide.current_step(), tutorial::type_deck_take::STEP_DETAIL_BTN_FIND);
    // The test gives the answer in place of a screen, naming the option button as the target.
    guide.dispatch_state_change_event(tutorial::tutorial_enum::STATE_OPTION_BTN_FIND);
    ASSERT_EQ(guide.current_step(), tutorial::type_deck_take::STEP_DETAIL_BTN_SHOW);
    const auto nodes = game->nodes();
    const auto option = std::find_if(nodes.begin(), nodes.end(), [](const engine::shown_node& in_node) {
        return in_node.description.name == "menu/option";
    });
    ASSERT_NE(option, nodes.end());
    // The area left open for touch must lie on the option button; one unit of tolerance allows for
    // rounding.
    const std::optional<engine::rect> hole = drive::tutorial_lookup::awaited_touch();
    ASSERT_TRUE(hole);
    EXPECT_NEAR(hole->x, option->box.x, 1);
    EXPECT_NEAR(hole->y, option->box.y, 1);
}

TEST_F(hub, the_options_survive_a_restart_and_the_credits_give_the_currency_bar_back) {
    start({.profile = "early"});
    ASSERT_TRUE(press("menu/option"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_OPTION));
    // Each caption stands centred under its button.
    const std::vector<engine::shown_node> nodes = game->nodes();
    for (const int caption : {lang_enum::BGM, lang_enum::EFFECT, lang_enum::REVIEW, lang_enum::SAVE, lang_enum::CREDIT,
                              lang_enum::FACEBOOK}) {
        SCOPED_TRACE(lang_text(caption));
        const auto text =
            std::ranges::find(nodes, lang_text(caption), [](const auto& in) { return in.description.text; });
        ASSERT_NE(text, nodes.end());
        // The caption's button is the one above it whose width spans the caption's centre and
        // whose lower edge is less than 40 units away: a button ending at 220 fits a caption
        // starting at 250. Without the limit a button from a higher row could match.
        const auto face = std::ranges::find_if(nodes, [&](const engine::shown_node& in) {
            return in.description.kind == engine::node_kind::button && in.box.y < text->box.y &&
                   in.box.x <= text->box.center().x && text->box.center().x <= in.box.x + in.box.width &&
                   text->box.y - (in.box.y + in.box.height) < 40;
        });
        ASSERT_NE(face, nodes.end());
        EXPECT_NEAR(text->box.center().x, face->box.center().x, 0.5);
    }
    // Both switches are on in this profile, so one touch each turns them off.
    tap_option(lang_enum::BGM);
    tap_option(lang_enum::EFFECT);
    tap_option(lang_enum::CREDIT);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DEVELOPER));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_STAT));
    game->tap({384, 600});
    game->run(1);
    // Comparing the whole list also shows that the credits are gone and that the bar came back
    // just once, above the options.
    EXPECT_EQ(game->state().popups, (std::vector<unsigned>{popup_enums::POPUP_OPTION, popup_enums::POPUP_STAT}));

    // The settings are read after a restart, so they come from the save and not from memory.
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_FALSE(logic::game::save_data::getInstance().use_bgm());
    EXPECT_FALSE(logic::game::save_data::getInstance().use_effect());
}

// The options' buttons click, their close button too; a touch outside closes them silently.
TEST_F(hub, the_options_click_on_their_buttons_only) {
    start({.profile = "early"});
    // With the effects switched off the counter would not move, and the silent case could not be
    // told from the others.
    ASSERT_TRUE(logic::game::save_data::getInstance().use_effect());
    const auto clicks = [] { return effects_started(); };
    for (const bool by_button : {true, false}) {
        SCOPED_TRACE(by_button ? "close button" : "outside");
        ASSERT_TRUE(press("menu/option"));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_OPTION));
        int before = clicks();
        tap_option(lang_enum::REVIEW);
        game->run(1);
        EXPECT_EQ(clicks(), before + 1);
        // Counted afresh, so that the closing is judged apart from the option's own click.
        before = clicks();
        if (by_button)
            ASSERT_TRUE(press("btn/btn_close"));
        else
            game->tap({20, 1000});
        game->run(1);
        EXPECT_FALSE(game->state().shows(popup_enums::POPUP_OPTION));
        EXPECT_EQ(clicks(), before + (by_button ? 1 : 0));
    }
}

// The level-up and event screens bring the currency bar along; closed over the hub, they leave the hub its own bar.
TEST_F(hub, a_screen_closed_over_the_hub_leaves_the_currency_bar) {
    start({.profile = "mid"});
    const struct {
        const char* button;
        int popup;
        bool by_back_key;
    } screens[] = {{"menu/upgrade", popup_enums::POPUP_LEVELUP_CHARACTER, true},
                   {"menu/upgrade", popup_enums::POPUP_LEVELUP_CHARACTER, false},
                   {"plus_icon", popup_enums::POPUP_EVENT, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.button);
        // Checked at the start of each pass: a bar lost by the previous screen would otherwise be
        // blamed on the next one.
        ASSERT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
        ASSERT_TRUE(press(screen.button));
        ASSERT_TRUE(await_popup(screen.popup));
        if (screen.by_back_key) {
            game->back();
        } else {
            ASSERT_TRUE(press("btn/btn_close"));
        }
        game->run(1);
        EXPECT_FALSE(game->state().shows(screen.popup));
        EXPECT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    }
}

// The bar writes the gold as plain digits, follows what is spent while it shows, and reads the count afresh when it
// comes back after spending while it was hidden.
TEST_F(hub, the_currency_bar_shows_the_gold_held_in_plain_digits) {
    start({.profile = "mid"});
    auto& user = logic::user::user_data::getInstance();
    auto& popups = popup_manager::getInstance();
    ASSERT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    user.gold_add(2'000'000, "");
    // The large gift comes first so that the difference to take away is not negative. From 500,000
    // gold, for instance, 2,500,000 - 1,265,433 leaves 1,234,567.
    user.gold_sub(user.gold() - 1'234'567, "");
    game->run(1);
    EXPECT_TRUE(shows("1234567"));
    // Catches the grouped form, which the check for plain digits would not name as the cause.
    EXPECT_FALSE(shows_text("1,234"));

    ASSERT_TRUE(popups.hide(popup_enums::POPUP_STAT));
    game->run(1);
    // Spent while the bar is hidden, so the 1,233,567 expected next can come only from a fresh
    // reading.
    user.gold_sub(1'000, "");
    popups.show(popup_enums::POPUP_STAT);
    // A second call while the bar is already asked for must neither upset the count nor stop it
    // from following the next spending.
    popups.show(popup_enums::POPUP_STAT);
    game->run(1);
    EXPECT_TRUE(shows("1233567"));
    user.gold_sub(1'000, "");
    game->run(1);
    EXPECT_TRUE(shows("1232567"));
}

// The ruby half writes plain digits, and a touch that ends on its icon or on its count leads to the shop with one
// click, as its button does.
TEST_F(hub, the_ruby_counter_leads_to_the_shop_from_its_icon_its_count_and_its_button) {
    start({.profile = "mid"});
    auto& user = logic::user::user_data::getInstance();
    ASSERT_TRUE(game->state().shows(popup_enums::POPUP_STAT));
    user.ruby_add(20'000, "");
    user.ruby_sub(user.ruby() - 12'345, "");
    game->run(1);
    EXPECT_TRUE(shows("12345"));
    EXPECT_FALSE(shows_text("12,345"));

    // Looks for direct children of the ruby counter alone, because pictures such as "goods_more"
    // may stand elsewhere on the bar too. The result is the centre of the matching part's box.
    const auto part_of_ruby = [this](const auto& in_is_part) -> std::optional<engine::point> {
        const std::vector<engine::shown_node> shown = game->nodes();
        for (const engine::shown_node& each : shown)
            if (each.node->parent() && dynamic_cast<ui::popups::stat::stat_ruby*>(each.node->parent()) &&
                in_is_part(each))
                return engine::point{each.box.x + each.box.width / 2, each.box.y + each.box.height / 2};
        return std::nullopt;
    };
    const std::pair<const char*, std::function<bool(const engine::shown_node&)>> parts[] = {
        {"icon", [](const engine::shown_node& in_node) { return in_node.description.name == "ruby"; }},
        {"count", [](const engine::shown_node& in_node) { return in_node.description.text == "12345"; }},
        {"button", [](const engine::shown_node& in_node) { return in_node.description.name == "goods_more"; }},
    };
    for (const auto& [part, is_part] : parts) {
        SCOPED_TRACE(part);
        // Looked up in each pass, as the bar may be laid out anew after the shop has closed.
        const std::optional<engine::point> place = part_of_ruby(is_part);
        ASSERT_TRUE(place);
        const int before = effects_started();
        game->tap(*place);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_SHOP));
        // Exactly one click: none would mean a silent part, two that both the part and its button
        // answered the touch.
        EXPECT_EQ(effects_started(), before + 1);
        game->close(popup_enums::POPUP_SHOP);
        game->run(1);
        // The next pass needs the hub uncovered, or its touch would land on the shop.
        ASSERT_FALSE(game->state().shows(popup_enums::POPUP_SHOP));
    }
}

TEST_F(hub, coming_back_from_the_social_page_pays_once_and_takes_the_event_menu_away) {
    start({.profile = "early"});
    // Worked out once before the first visit and expected after both, so a second payment would
    // show as a surplus.
    const double gold = game->state().gold + logic::event::connect_manager::LIKE_GOLD;
    ASSERT_TRUE(game->find("plus_icon"));
    ASSERT_FALSE(game->find_all("event_msg").empty());
    for (int visit = 0; visit < 2; ++visit) {
        // Raised again before the second trip to the background, so both returns look alike and
        // nothing but the earlier payment can hold back another.
        game_etc_manager::getInstance().is_deactivate_for_like = true;
        game->deactivate();
        game->activate();
        game->run(3);
        EXPECT_EQ(game->state().gold, gold);
    }
    // The notice of the payment has to be answered before the hub beneath it can be checked.
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);
    EXPECT_TRUE(shows_text(std::to_string(static_cast<int>(gold))));
    EXPECT_TRUE(game->find("menu/map"));
    // Both layers of menus hear the end of the like event.
    EXPECT_FALSE(game->find("plus_icon"));
    EXPECT_TRUE(game->find_all("event_msg").empty());
}

TEST_F(hub, an_arrival_brings_one_piece_of_news_and_the_next_waits_for_the_next) {
    // The version given here makes the update question the news of the first arrival.
    start({.profile = "early", .device = {.version = "1.0.9"}});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM, 10));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_UPDATE)));
    confirm(lang_enum::TXT_CONFIRM);
    game->run(1);

    auto& pieces = logic::rebirth_piece::rebirth_piece_info_manager::getInstance();
    // Held by reference, so the last check sees whether the hub has used up the request.
    bool& wants_bridge = logic::infinite_bridge::infinite_bridge_manager::getInstance().is_reserved_show_reset_ui;
    // Two pieces of news are set up together, three gained pieces and the bridge's reset, so that
    // the hub has to choose.
    pieces.recent_gain_count(3);
    wants_bridge = true;
    // Leaving for a battle and coming back makes a new arrival, which is when the hub brings its
    // news.
    ASSERT_TRUE(game->battle(0, 1));
    ASSERT_TRUE(await_stage(ID_FIELD));
    stage_manager::getInstance().change_stage(ID_WORLD);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_TRUE(shows(lang_text(lang_enum::TXT_REBIRTH_PIECE_GET, 3)));
    // Telling the news uses up its count, so it would not be told again, while the bridge's
    // request stays set for a later arrival.
    EXPECT_EQ(pieces.recent_gain_count(), 0);
    EXPECT_TRUE(wants_bridge);
}

TEST_F(hub, a_device_without_a_back_key_skips_a_tutorial_by_its_button) {
    // The platform decides here: without a back key the tutorial has to offer its own "skip"
    // button.
    start({.profile = "mid",
           .device = {.platform = engine::platform_kind::ios, .os = "iPhone OS", .manufacturer = "iOS"}});
    tutorial::tutorial_data_manager::getInstance().reset();
    ASSERT_TRUE(tutorial::tutorial_manager::getInstance().start(tutorial::tutorial_enum::TYPE_PET_CHANGE));
    // Counted just before the press, so the sounds of the tutorial's start do not matter.
    const int sounds = effects_started();
    ASSERT_TRUE(press("skip"));
    EXPECT_EQ(effects_started(), sounds) << "the skip button makes no sound";
    // The button raises the same question as the back key does during the intro.
    confirm(lang_enum::TXT_SKIP);
    EXPECT_EQ(game->state().tutorial, 0);
}

// The parameter is the language code the device reports, which picks the texts and pictures to be
// checked.
class hub_in_language : public hub, public testing::WithParamInterface<const char*> {};

// The fixture fails the test on a missing picture or a text that does not fit.
TEST_P(hub_in_language, every_page_and_note_of_the_story_can_be_read) {
    start({.profile = "early", .device = {.language = GetParam()}});
    for (const logic::story::story_data& scene : logic::story::story_manager::getInstance().item_vec()) {
        popup_manager::getInstance().show(popup_enums::POPUP_STORY, {scene.index()});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY));
        // A scene of four pictures takes three presses; one with a single picture goes straight to
        // "start".
        for (int page = 1; page < scene.img_count(); ++page) ASSERT_TRUE(press("next"));
        ASSERT_TRUE(press("start"));
        game->run(1);
    }
    auto& notes = logic::story_note::story_note_manager::getInstance();
    // Opens the notes by index, whether or not the player has found them, and each must be closed
    // before the next is shown.
    for (int note = 0; note < notes.item_length(); ++note) {
        notes.show_detail_popup(note, false);
        ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY_NOTE));
        game->tap({384, 600});
        game->run(1);
        ASSERT_FALSE(game->state().shows(popup_enums::POPUP_STORY_NOTE));
    }
    // Reading everything must leave the player where the reading began, with no change of stage
    // set off by a story's end.
    EXPECT_EQ(game->state().stage, ID_WORLD);
}

INSTANTIATE_TEST_SUITE_P(all, hub_in_language, testing::Values("en", "ja", "zh-TW", "zh-CN"));

} // namespace
} // namespace packbound
