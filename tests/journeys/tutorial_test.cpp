/*
 * Plays through the tutorials as a player would and checks that each leads to the right screen,
 * asks for the expected number of touches and leaves a playable game when skipped. A test calls
 * start_before to reach the point where a tutorial is due, then play_until or play_through, which
 * repeat one small action and a short run of the game until a goal holds. An action answers the
 * tutorial first, then deals with popups, and after that starts or decides a fight. The members
 * wins and skip_at steer those actions and must be set before the play they are meant for; touches
 * and did_skip carry back what happened.
 */
#include "engine/kinemo/armature.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/logic/type/tutorial_script.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"

#include "tools/drive/tutorial_lookup.h"
#include <map>

namespace packbound {
namespace {

using namespace stage_enum;
using tutorial::tutorial_data_manager;
using tutorial::tutorial_enum;

constexpr int FIRST_DECK = 0;
constexpr int FIRST_RING = 102;
// Bounds play_until, so a game that hangs fails instead of looping on. At up to 0.3 seconds of
// waiting after each action, that is at most 450 seconds, plus the time the actions themselves
// run.
constexpr int MAX_ACTIONS = 1500;
// The clears after which the result screen leads into the side modes.
constexpr int DUNGEON_TUTORIAL_STAGE = 30;
constexpr int BRIDGE_TUTORIAL_STAGE = 55;

/// How often each tutorial asks to be touched.
const std::map<int, int> TOUCHES{{tutorial_enum::TYPE_DECK_TAKE, 3},      {tutorial_enum::TYPE_CARD_TAKE, 4},
                                 {tutorial_enum::TYPE_PET_TAKE, 9},       {tutorial_enum::TYPE_EQUIPMENT_TAKE, 5},
                                 {tutorial_enum::TYPE_MAP_SELECT, 4},     {tutorial_enum::TYPE_LEVEL_SELECT, 5},
                                 {tutorial_enum::TYPE_PET_CHANGE, 4},     {tutorial_enum::TYPE_DUNGEON, 6},
                                 {tutorial_enum::TYPE_INFINITE_BRIDGE, 6}};

/// Where a tutorial is skipped: in place of a touch, counted from 0, or on a step that waits for the game.
struct skip {
    // One of the two ways is given and the other stays at -1. {type, 2} skips in place of the
    // third touch, while {type, -1, 6} lets the touches pass and ends the tutorial on step 6.
    int type = tutorial_enum::TYPE_NONE;
    int touch = -1;
    int waiting_step = -1;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing case, so it has to stay in the namespace of skip.
void PrintTo(const skip& in_skip, std::ostream* out_stream) {
    *out_stream << "tutorial " << in_skip.type << " touch " << in_skip.touch << " step " << in_skip.waiting_step;
}

/// A player who touches where a tutorial points and otherwise only closes what is in the way and walks on.
/// The fights are decided for them.
class tutorials : public journey_test {
protected:
    // Which side decide_fight fells. It is read at each call, so a test may change it between two
    // plays.
    bool wins = true;
    skip skip_at;
    // Set by both ways of skipping: in answer_tutorial, and in play_until on a waiting step.
    bool did_skip = false;
    // Touches made so far by tutorial type; a type not seen yet reads as 0.
    std::map<int, int> touches;

    // The goal counts only while no tutorial is running, so one that is met in the middle of a
    // tutorial is accepted after that tutorial has ended.
    testing::AssertionResult play_until(const std::function<bool()>& in_goal) {
        for (int action = 0; action < MAX_ACTIONS; ++action) {
            if (game->state().tutorial == tutorial_enum::TYPE_NONE && in_goal()) return testing::AssertionSuccess();
            act();
            // A waiting step asks for no touch, so answer_tutorial would not meet it. It is looked
            // for while the game runs, and the tutorial is then ended directly, without the
            // question a player gets.
            const auto is_due = [this] {
                return static_cast<int>(guide().current_type()) == skip_at.type &&
                       static_cast<int>(guide().current_step()) == skip_at.waiting_step;
            };
            if (game->run_until(is_due, 0.3)) did_skip = guide().end();
        }
        return testing::AssertionFailure()
               << "stuck on stage " << game->state().stage << " after clearing " << game->state().cleared
               << " with popups " << testing::PrintToString(game->state().popups) << " in tutorial "
               << game->state().tutorial << ", step " << guide().current_step();
    }
    // Together with the check in play_until this means that the tutorial is both on record and
    // over.
    testing::AssertionResult play_through(int in_type) {
        return play_until([=] { return tutorial_data_manager::getInstance().is_exist(in_type); });
    }

    /// Starts a player who has seen every tutorial but this one, just before it falls due.
    void start_before(int in_type) {
        // These three belong to a new game, so they start from an empty profile with nothing to
        // forget. Asking for the pet's tutorial therefore plays the deck's and the card's first.
        const bool is_opening = in_type == tutorial_enum::TYPE_DECK_TAKE || in_type == tutorial_enum::TYPE_CARD_TAKE ||
                                in_type == tutorial_enum::TYPE_PET_TAKE;
        start({.profile = is_opening ? "" : in_type == tutorial_enum::TYPE_LEVEL_SELECT ? "late" : "mid"});
        if (is_opening) return;
        forget(tutorial_data_manager::getInstance(), in_type);
        // The map's tutorial comes on the fail screen, so the fight has to be lost.
        wins = in_type != tutorial_enum::TYPE_MAP_SELECT;
        // This one is met by starting and logging in again, not at the end of a fight.
        if (in_type == tutorial_enum::TYPE_PET_CHANGE) {
            game->restart();
            ASSERT_TRUE(game->log_in());
        } else {
            auto& stages = logic::stage_data::stage_data_manager::getInstance();
            stages.current_level_set(0, false);
            const std::map<int, int> stage_of{{tutorial_enum::TYPE_LEVEL_SELECT, stages.final_stage()},
                                              {tutorial_enum::TYPE_DUNGEON, DUNGEON_TUTORIAL_STAGE},
                                              {tutorial_enum::TYPE_INFINITE_BRIDGE, BRIDGE_TUTORIAL_STAGE}};
            // The battle is begun here but not decided; that is left to the play that follows. The
            // dungeon's tutorial gets stage 30 and the bridge's 55, while those without an entry,
            // such as the map's, get 11.
            ASSERT_TRUE(game->battle(0, stage_of.contains(in_type) ? stage_of.at(in_type) : 11));
        }
    }

    // Removes one id by emptying the record and putting the others back: with 0, 1 and 2 on
    // record, forgetting 1 leaves 0 and 2. It serves tutorials and stories alike, as both offer
    // is_exist, reset and push_data.
    template <class Record> static void forget(Record& out_record, int in_id) {
        std::vector<int> kept;
        // Ids have to be below this bound to survive the reset.
        for (int id = 0; id < 40; ++id) {
            if (id != in_id && out_record.is_exist(id)) kept.push_back(id);
        }
        out_record.reset();
        for (const int id : kept) out_record.push_data(id, true, true);
    }

    static tutorial::tutorial_manager& guide() { return tutorial::tutorial_manager::getInstance(); }

    static constexpr unsigned NO_POPUP = ~0u;

    // The last popup in the list that matters to a player's next action. The stat and notice
    // popups are passed over: with a result below a notice the answer is the result, and with the
    // stat popup alone it is NO_POPUP.
    unsigned top_popup() const {
        std::vector<unsigned> popups = game->state().popups;
        std::erase_if(popups, [](unsigned in_id) {
            return in_id == popup_enums::POPUP_STAT || in_id == popup_enums::POPUP_NOTICE;
        });
        return popups.empty() ? NO_POPUP : popups.back();
    }

    // Does nothing outside a running battle, so it can be called over and over while waiting. The
    // revival stone's question is closed first, since it would otherwise hold up a defeat.
    void decide_fight() const {
        auto& field = static_cast<stages::stage_field&>(*stage_manager::getInstance().get_stage(ID_FIELD));
        if (top_popup() == popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM) game->press("btn_close");
        if (game->state().stage != ID_FIELD || !field.brain() || !field.brain()->is_battle_mode()) return;
        const auto fell = [](obj::unit::unit& in_unit) { in_unit.dead(); };
        if (wins) {
            for_each_unit(*field.monster_list(), fell);
        } else {
            for_each_unit(*game_manager::getInstance().pet_list, fell);
            fell(*game_manager::getInstance().hero);
        }
    }

private:
    // Takes one action, and the order of the checks is the order of precedence. A touch the
    // tutorial waits for comes before any popup, because the popup may be the very thing it points
    // at.
    void act() {
        if (drive::tutorial_lookup::awaited_touch()) return answer_tutorial();
        const unsigned top = top_popup();
        // Asked with TYPE_NONE, is_playing answers for a tutorial of whatever type. While one
        // plays without awaiting a touch, the player keeps still, except on the story stage, which
        // has to be clicked through.
        if (guide().is_playing(tutorial::tutorial_enum::TYPE_NONE) && game->state().stage != ID_STORY) return;
        if (top == popup_enums::POPUP_COMMON || top == popup_enums::POPUP_COMMON_CONFIRM) {
            game->press(lang_text(lang_enum::TXT_CONFIRM));
        } else if (top == popup_enums::POPUP_STORY) {
            // The second press is tried only if the first finds nothing to press.
            game->press("next") || game->press("start");
        } else if (top == popup_enums::POPUP_RESULT) {
            // Gives a tutorial time to begin on the result screen. Walking on at once could leave
            // before it speaks, so the popup and the tutorial are both checked again afterwards.
            game->run(4);
            if (top_popup() == popup_enums::POPUP_RESULT && !guide().is_playing(tutorial::tutorial_enum::TYPE_NONE))
                game->press("arrow_up");
        } else if (top == popup_enums::POPUP_REVIVAL) {
            game->press("arrow_down");
        } else if (top != NO_POPUP && top != popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM) {
            // The revival stone's question is kept out of this branch so that it reaches
            // decide_fight, which closes it by its own button.
            game->back();
        } else if (!game->press("start_btn")) {
            decide_fight();
        }
    }

    // Where a tutorial points at the equipment emblem, its hole holds the whole backpack, not a part of it.
    void expect_hole_on_the_backpack() const {
        const std::optional<engine::rect> hole = drive::tutorial_lookup::awaited_touch();
        if (!hole) return;
        for (const engine::shown_node& node : game->nodes()) {
            auto* const emblem = dynamic_cast<engine::kinemo::armature*>(node.node);
            if (!emblem || emblem->name() != "inventory_icon_equipment" || !node.box.contains(hole->center())) continue;
            // The hole is measured from the icon that holds the emblem (the emblem stands in its decoration), whose
            // origin is its ring's corner. The mask cuts the hole in whole units.
            const engine::point icon = emblem->parent()->parent()->local_to_global({0, 0});
            EXPECT_NEAR(hole->x, icon.x, 1);
            // The hole begins 80 units before the icon's origin in the equipment tutorial and 70
            // in the others: with the icon at y 500, a hole from 419 to 421 passes in the first
            // case.
            EXPECT_NEAR(icon.y - hole->y, guide().current_type() == tutorial_enum::TYPE_EQUIPMENT_TAKE ? 80 : 70, 1);
            const engine::rect backpack = bone_box(*emblem, "emblem");
            // Each edge may stick out by one unit, to allow for the whole-unit cut: with the hole
            // at x 100, a backpack at 99 passes and one at 98 fails.
            EXPECT_GE(backpack.x + 1, hole->x) << "tutorial " << guide().current_type();
            EXPECT_LE(backpack.right(), hole->right() + 1) << "tutorial " << guide().current_type();
            EXPECT_GE(backpack.y + 1, hole->y) << "tutorial " << guide().current_type();
            EXPECT_LE(backpack.bottom(), hole->bottom() + 1) << "tutorial " << guide().current_type();
        }
    }

    // Where one bone's picture is drawn: the others are hidden while it is measured.
    static engine::rect bone_box(engine::kinemo::armature& in_figure, std::string_view in_bone) {
        // Only bones that are visible now are gathered, so one that was hidden before the
        // measurement is still hidden after it.
        std::vector<engine::kinemo::bone*> others;
        for (const std::string_view name : {"shadow", "pole", "flag"})
            if (engine::kinemo::bone* const other = in_figure.get_bone(name); other && other->visible())
                others.push_back(other);
        for (engine::kinemo::bone* const other : others) other->set_visible(false);
        const engine::rect box = in_figure.global_bounds();
        for (engine::kinemo::bone* const other : others) other->set_visible(true);
        // The box is whatever stays visible once the others are hidden, so this makes sure that
        // the bone asked for exists at all.
        EXPECT_TRUE(in_figure.get_bone(in_bone));
        return box;
    }

    void answer_tutorial() {
        const int type = static_cast<int>(guide().current_type());
        // The count equals the index of the coming touch: with skip_at.touch at 2, two touches
        // have been made and the third is replaced by the skip.
        if (type != skip_at.type || touches[type] != skip_at.touch) {
            expect_hole_on_the_backpack();
            touches[type] += game->touch_tutorial();
            return;
        }
        // Going back during a tutorial brings up a question, and the skip is its answer. A failed
        // step returns before did_skip is set.
        game->back();
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_SKIP)));
        did_skip = true;
    }
};

TEST_F(tutorials, lead_a_new_player_to_a_deck_its_card_the_pet_and_its_ring_and_on_to_equipment_and_the_map) {
    start();
    ASSERT_TRUE(play_through(tutorial_enum::TYPE_PET_TAKE));
    EXPECT_TRUE(logic::deck::info::deck_info_manager::getInstance().is_complete(FIRST_DECK));
    const auto& pets = obj::pet_info_manager::getInstance().data();
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_TRUE(
        obj::pet_info_manager::getInstance().is_equipped_equipment_using_index(pets.front()->index(), FIRST_RING));

    ASSERT_TRUE(play_through(tutorial_enum::TYPE_EQUIPMENT_TAKE));
    // From here on fights are lost, which brings up the fail screen and with it the map's
    // tutorial.
    wins = false;
    ASSERT_TRUE(play_through(tutorial_enum::TYPE_MAP_SELECT));
    EXPECT_EQ(top_popup(), popup_enums::POPUP_MAP);
    for (const int type : {tutorial_enum::TYPE_DECK_TAKE, tutorial_enum::TYPE_CARD_TAKE, tutorial_enum::TYPE_PET_TAKE,
                           tutorial_enum::TYPE_EQUIPMENT_TAKE, tutorial_enum::TYPE_MAP_SELECT})
        EXPECT_EQ(touches[type], TOUCHES.at(type)) << "tutorial " << type;
}

// The parameter tells whether the closing story is still unseen, so that it falls due along with
// the tutorial.
class tutorial_with_story_due : public tutorials, public testing::WithParamInterface<bool> {};

TEST_P(tutorial_with_story_due, leads_from_the_last_stage_to_the_difficulties) {
    constexpr int CLOSING_STORY = logic::story::story_enum::INDEX_SCENE12;
    start_before(tutorial_enum::TYPE_LEVEL_SELECT);
    auto& stories = logic::story::story_data_manager::getInstance();
    // The last fight has begun but is not decided until play_through acts, so the story can still
    // be made due here.
    if (GetParam()) forget(stories, CLOSING_STORY);
    ASSERT_TRUE(play_through(tutorial_enum::TYPE_LEVEL_SELECT));
    EXPECT_EQ(touches[tutorial_enum::TYPE_LEVEL_SELECT], TOUCHES.at(tutorial_enum::TYPE_LEVEL_SELECT));
    EXPECT_EQ(top_popup(), popup_enums::POPUP_LEVEL_SELECT);
    EXPECT_TRUE(stories.is_exist(CLOSING_STORY));
}

INSTANTIATE_TEST_SUITE_P(or_not, tutorial_with_story_due, testing::Bool());

TEST_F(tutorials, lead_from_the_thirtieth_stage_to_the_free_entry_of_the_first_dungeon) {
    start_before(tutorial_enum::TYPE_DUNGEON);
    ASSERT_TRUE(play_through(tutorial_enum::TYPE_DUNGEON));
    EXPECT_EQ(touches[tutorial_enum::TYPE_DUNGEON], TOUCHES.at(tutorial_enum::TYPE_DUNGEON));
    EXPECT_EQ(top_popup(), popup_enums::POPUP_DUNGEON_ENTER_CONFIRM);
}

TEST_F(tutorials, lead_from_a_later_stage_to_the_bridge_tab_of_the_entrance) {
    start_before(tutorial_enum::TYPE_INFINITE_BRIDGE);
    ASSERT_TRUE(play_through(tutorial_enum::TYPE_INFINITE_BRIDGE));
    EXPECT_EQ(touches[tutorial_enum::TYPE_INFINITE_BRIDGE], TOUCHES.at(tutorial_enum::TYPE_INFINITE_BRIDGE));
    EXPECT_EQ(top_popup(), popup_enums::POPUP_DUNGEON_READY);
    EXPECT_FALSE(game->find_all(lang_text(lang_enum::IB_1F)).empty()) << "the bridge's services show";
}

TEST_F(tutorials, end_in_the_entrance_when_no_free_entry_is_left_to_point_at) {
    start_before(tutorial_enum::TYPE_DUNGEON);
    // Stopped only now, so that the start and the beginning of the battle are already behind.
    game->set_server_running(false);
    ASSERT_TRUE(play_until([] { return tutorial_data_manager::getInstance().is_exist(tutorial_enum::TYPE_DUNGEON); }));
    EXPECT_EQ(top_popup(), popup_enums::POPUP_DUNGEON_READY);
    // Five touches instead of six, as the last one would be on the free entry.
    EXPECT_EQ(touches[tutorial_enum::TYPE_DUNGEON], TOUCHES.at(tutorial_enum::TYPE_DUNGEON) - 1)
        << "nothing is left to point at";
}

TEST_F(tutorials, end_when_the_player_leaves_the_fail_screen_before_being_spoken_to) {
    start_before(tutorial_enum::TYPE_MAP_SELECT);
    for (const char* const way_out : {"arrow_down", "btn_world"}) {
        SCOPED_TRACE(way_out);
        // The first round puts the tutorial on record or may do so; forgetting it again gives the
        // second way out the same start.
        forget(tutorial_data_manager::getInstance(), tutorial_enum::TYPE_MAP_SELECT);
        // The comma runs decide_fight at each check and then returns whether a tutorial plays, so
        // the hero falls as soon as a battle is on.
        ASSERT_TRUE(game->run_until(
            [&] { return decide_fight(), guide().is_playing(tutorial::tutorial_enum::TYPE_NONE); }, 120))
            << top_popup();
        ASSERT_TRUE(press(way_out));
        EXPECT_FALSE(guide().is_playing(tutorial::tutorial_enum::TYPE_NONE));
        game->run(2);
    }
    EXPECT_TRUE(press("menu/map", 20));
}

TEST_F(tutorials, on_the_fail_screen_outlast_a_question_turned_down_but_not_one_left_standing) {
    start_before(tutorial_enum::TYPE_MAP_SELECT);
    for (const bool is_turned_down : {true, false}) {
        SCOPED_TRACE(is_turned_down ? "turned down" : "left standing");
        forget(tutorial_data_manager::getInstance(), tutorial_enum::TYPE_MAP_SELECT);
        ASSERT_TRUE(game->run_until(
            [&] { return decide_fight(), guide().is_playing(tutorial::tutorial_enum::TYPE_NONE); }, 120))
            << top_popup();
        ASSERT_TRUE(press("arrow_up"));
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
        if (is_turned_down) {
            ASSERT_TRUE(press("btn_close"));
            EXPECT_TRUE(guide().is_playing(tutorial::tutorial_enum::TYPE_NONE))
                << "the screen stays, and so does its tutorial";
        }
        // A step above 0 means the tutorial has begun to speak. It must get there once the
        // question is closed, and must not while the question stands.
        const bool speaks = game->run_until([] { return guide().current_step() > 0; }, 6);
        EXPECT_EQ(speaks, is_turned_down);
        EXPECT_EQ(guide().is_playing(tutorial::tutorial_enum::TYPE_NONE), is_turned_down)
            << "nothing to point at under the question";
        // Clears what each round leaves, a tutorial in one and an open question in the other, so
        // that the arrow can be pressed and the next round starts afresh.
        guide().end();
        if (!is_turned_down) ASSERT_TRUE(press("btn_close"));
        ASSERT_TRUE(press("arrow_down"));
        game->run(2);
    }
}

class tutorials_in_language : public tutorials, public testing::WithParamInterface<const char*> {};

// The fixture fails the test on a text that is missing or does not fit.
TEST_P(tutorials_in_language, have_words_that_fit_their_box) {
    start({.profile = "early", .device = {.language = GetParam()}});
    // With the record emptied, no tutorial counts as seen when it is started below.
    tutorial_data_manager::getInstance().reset();
    for (const auto& [type, count] : TOUCHES) {
        ASSERT_TRUE(guide().start(type));
        game->run(1);
        const auto steps = tutorial::find_script(type)->steps;
        for (int step = 0; step < std::ssize(steps); ++step) {
            if (steps[step].mask != tutorial::step_mask::touch) continue;
            // Jumps straight to the step without playing the game up to it; steps that ask for no
            // touch are passed over.
            ASSERT_TRUE(guide().show(step));
            game->run(0.1);
        }
        guide().end();
    }
}

INSTANTIATE_TEST_SUITE_P(all, tutorials_in_language, testing::Values("en", "ja", "zh-TW", "zh-CN"));

class tutorial_skipped : public tutorials, public testing::WithParamInterface<skip> {};

TEST_P(tutorial_skipped, leaves_a_game_that_goes_on_to_clear_another_stage) {
    skip_at = GetParam();
    start_before(skip_at.type);
    ASSERT_TRUE(play_until([&] { return did_skip; }));
    // The count at the moment of the skip. If it has grown by the end, the tutorial came back.
    const int touched = touches[skip_at.type];
    // start_before makes the fights lost for the map's tutorial, and a stage has to be cleared
    // now.
    wins = true;
    if (skip_at.type == tutorial_enum::TYPE_LEVEL_SELECT) {
        // The last stage's boss needs its rest.
        ASSERT_TRUE(play_until([&] { return game->state().stage == ID_WORLD && top_popup() == NO_POPUP; }));
        ASSERT_TRUE(game->battle(0, 1));
    }
    // A skip can happen on a result screen, which would meet the last goal at once. Waiting for a
    // field without popups makes sure the result comes from a new fight.
    ASSERT_TRUE(play_until([&] { return game->state().stage == ID_FIELD && top_popup() == NO_POPUP; }));
    EXPECT_TRUE(play_until([&] { return game->state().shows(popup_enums::POPUP_RESULT); }));
    EXPECT_EQ(touches[skip_at.type], touched) << "it must not come back";
}

// Four waiting steps are listed by hand and one case is added for each touch in TOUCHES, 46 in
// all, which makes 50. Raising a count there adds its cases here.
std::vector<skip> every_skip() {
    std::vector<skip> all{{tutorial_enum::TYPE_PET_TAKE, -1, 6},
                          {tutorial_enum::TYPE_MAP_SELECT, -1, 0},
                          {tutorial_enum::TYPE_MAP_SELECT, -1, 4},
                          {tutorial_enum::TYPE_LEVEL_SELECT, -1, 5}};
    for (const auto& [type, count] : TOUCHES) {
        for (int touch = 0; touch < count; ++touch) all.push_back({type, touch});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(at, tutorial_skipped, testing::ValuesIn(every_skip()));

} // namespace
} // namespace packbound
