/*
 * Plays battles through touches and keys and checks that the screen, the popups and the game's
 * state agree. The fixture starts each test from the same profile; most tests then enter a fight
 * that cannot end by itself, act on a widget, let game time run and read the result from the drawn
 * nodes, the field or the managers. Several checks depend on how much time runs between the act
 * and the reading, so the run calls are part of what is tested. The later tests follow a battle
 * past its end, through results, rewards, revival and retry.
 */
#include "engine/runtime/log.h"
#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/skill/data/skill_effect_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/buff/buff_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/sound/sound_enum.h"
#include "game/stages/game/game_ui/hud/gold_ui.h"
#include "game/stages/game/game_ui/pet_pic/pet_pic.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/ui/popup/args/result_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/field_test.h"
#include "tests/support/sound_probe.h"

namespace {

using namespace packbound;
using item_enum = obj::item_enum;

// The longest wait for a stage to be won and its result to show; the wait ends as soon as the
// popup is there.
constexpr double STAGE_SECONDS = 240;

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }
logic::stage_data::stage_data_manager& progress() { return logic::stage_data::stage_data_manager::getInstance(); }
obj::item_manager& items() { return obj::item_manager::getInstance(); }

class battle_hud_test : public field_test {
protected:
    void SetUp() override {
        drive::options options;
        options.profile = "mid";
        start(options);
    }

    // A fight that neither side can end by itself.
    bool endless_fight() {
        // The monsters are changed only once a fight is on. A fight that does not start gives
        // false, which ends the test at the caller's ASSERT_TRUE.
        if (!fight()) return false;
        make_monsters_endless();
        game->run(0.5);
        return true;
    }

    // Touches the middle of a widget. Its bounds are relative to its parent, so the parent's place
    // is added: a centre of (30, 40) in a parent at (600, 900) is touched at (630, 940). Only one
    // parent is added, so this suits widgets whose parent lies directly in screen coordinates.
    void tap(const engine::display_object* in_widget) {
        const engine::rect box = in_widget->bounds();
        game->tap({box.center().x + in_widget->parent()->x(), box.center().y + in_widget->parent()->y()});
    }

    // Touches whoever is marked as a target, when the skill asks for one.
    void pick_target() {
        // With -1 no skill is waiting for a target: it was cast at once, or the touch was refused.
        // Touching a unit then would be a stray tap.
        if (field().game_data_abstract()->select_skill_index == -1) return;
        const obj::unit::unit* target = find_unit(
            *field().monster_list(), [](const obj::unit::unit& in_unit) { return in_unit.is_visible_point(); });
        // No monster carries the mark, so the touch goes to the hero instead.
        if (!target) target = field().hero();
        tap_unit(target);
    }

    // On the current mode's entry the check mark stands above the selection frame.
    void expect_check_above_the_frame() {
        const std::vector<engine::shown_node> nodes = game->nodes();
        // Gives the index of the last image with this name, or -1 if there is none. Nodes are
        // listed in drawing order, so a higher index lies on top.
        const auto last = [&](std::string_view in_name) {
            std::ptrdiff_t at = -1;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                if (nodes[i].description.kind == engine::node_kind::image && nodes[i].description.name == in_name)
                    at = static_cast<std::ptrdiff_t>(i);
            return at;
        };
        const std::ptrdiff_t frame = last("choice");
        const std::ptrdiff_t check = last("check");
        ASSERT_GE(frame, 0);
        // As the frame's index is at least 0 here, a missing check mark, at -1, fails this too.
        EXPECT_GT(check, frame);
    }

    // Opens the control box, which pauses the fight, picks the mode with the given name and leaves
    // by the back key, which must let the fight go on. A failed ASSERT ends only this helper, not
    // the test that called it.
    void choose_control(int in_name_id) {
        game->tap({722, 310});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_CONTROL_CONFIG));
        EXPECT_TRUE(field().game_data_abstract()->is_pause);
        // Looked at before the press, while the marks still stand on the mode in use.
        expect_check_above_the_frame();
        ASSERT_TRUE(press(lang_text(in_name_id)));
        game->back();
        game->run(0.5);
        EXPECT_FALSE(field().game_data_abstract()->is_pause);
    }
};

TEST_F(battle_hud_test, the_gold_counter_counts_on_from_what_it_shows) {
    ASSERT_TRUE(endless_fight());
    // Reads the counter as the player sees it: the first text near the top of the screen that
    // starts with "x". If the counter is blank this gives an empty string, which matches none of
    // the expected values.
    const auto shown_gold = [&] {
        for (const engine::shown_node& node : game->nodes()) {
            // The height limit keeps out texts further down that also start with "x".
            if (node.box.y < 120 && node.description.text.starts_with("x")) return node.description.text;
        }
        return std::string();
    };
    stages::game_ui::gold_ui* const counter = field().gold_ui();
    counter->reset();
    counter->add_gold(40);
    game->run(1);
    EXPECT_EQ(shown_gold(), "x40");
    // A coin worth nothing, or the next coin, never leaves the counter blank.
    counter->add_gold(0);
    // Read without letting time run, to catch the counter in the very moment a coin arrives.
    EXPECT_EQ(shown_gold(), "x40");
    counter->add_gold(60);
    // The old number stands until time runs; then 40 and 60 make x100.
    EXPECT_EQ(shown_gold(), "x40");
    game->run(1);
    EXPECT_EQ(shown_gold(), "x100");
    // A battle start in the middle of a count leaves the counter at 0; the count does not carry it back up.
    counter->add_gold(50);
    // A fifth of a second puts the reset in the middle of the count from 100 to 150.
    game->run(0.2);
    counter->reset();
    EXPECT_EQ(shown_gold(), "x0");
    game->run(1);
    EXPECT_EQ(shown_gold(), "x0");
    // Counting must start from 0 again, with nothing left over from the 50 that was cut short: x7.
    counter->add_gold(7);
    game->run(1);
    EXPECT_EQ(shown_gold(), "x7");
}

TEST_F(battle_hud_test, speed_steps_through_its_cycle_and_is_kept) {
    ASSERT_TRUE(endless_fight());
    // Each pair holds the face that is pressed and the speed that follows the press, so the
    // numbers differ: pressing x3 leads to 3.5, and pressing x5 wraps round to 1. The face is then
    // x1, which the restart below must still show.
    const std::pair<const char*, double> presses[] = {{"x2", 2}, {"x3", 3.5}, {"x5", 1}};
    for (const auto& [face, speed] : presses) {
        ASSERT_TRUE(press(std::string("hud/speed/") + face));
        EXPECT_EQ(field().game_data_abstract()->game_speed, speed);
    }
    // After a restart and a new login the choice can only come from what was saved, not from the
    // battle that set it.
    game->restart();
    ASSERT_TRUE(game->log_in());
    ASSERT_TRUE(fight());
    EXPECT_TRUE(shows("hud/speed/x1"));
}

TEST_F(battle_hud_test, pause_holds_the_fight_and_leaving_grants_nothing) {
    const drive::game_state before = game->state();
    ASSERT_TRUE(fight());
    // Waits until the battle has earned some gold; without it, leaving empty-handed would prove
    // nothing.
    ASSERT_TRUE(game->run_until([] { return field().game_data_abstract()->gain_gold() > 0; }, 60));
    ASSERT_TRUE(press("hud/pause"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE));
    {
        // The battle's box builds resume before leave (the bridge's box builds them the other way round).
        const std::vector<engine::shown_node> nodes = game->nodes();
        // Gives the index of the first node with this text, or the number of nodes if none has it;
        // hence the two ASSERT_LT checks before the order is compared.
        const auto drawn_at = [&](const std::string& in_text) {
            return std::ranges::find_if(
                       nodes, [&](const engine::shown_node& in_node) { return in_node.description.text == in_text; }) -
                   nodes.begin();
        };
        const auto resume = drawn_at(lang_text(lang_enum::TXT_RESUME));
        const auto leave = drawn_at(lang_text(lang_enum::TXT_GO_TO_WORLD));
        ASSERT_LT(resume, std::ssize(nodes));
        ASSERT_LT(leave, std::ssize(nodes));
        EXPECT_LT(resume, leave);
    }
    const int gold = field().game_data_abstract()->gain_gold();
    // A tap in the screen's corner must not lift the pause: half a minute later the gold is still
    // the same.
    game->tap({10, 10});
    game->run(30);
    EXPECT_EQ(field().game_data_abstract()->gain_gold(), gold);

    ASSERT_TRUE(press("btn2")); // the topmost toggle saves
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press("btn_close"));
    game->run(1);
    // Closing the confirmation returns to the pause box and must not set the fight going.
    EXPECT_TRUE(field().game_data_abstract()->is_pause);
    // A screen that closes over the pause asks in vain for the fight to go on; once the pause is gone it is heard.
    EXPECT_FALSE(game_etc_manager::getInstance().dispatch_resume());
    EXPECT_TRUE(field().game_data_abstract()->is_pause);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_RESUME)));
    EXPECT_FALSE(field().game_data_abstract()->is_pause);
    EXPECT_TRUE(game_etc_manager::getInstance().dispatch_resume());

    // During the fight the back key opens the pause box again, which offers the way out to the
    // world.
    game->back();
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_GO_TO_WORLD)));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    // The gold gained in the abandoned battle never reaches the player's own gold.
    EXPECT_EQ(game->state().gold, before.gold);
}

// The switches act at once and leave the box open; the effects switch clicks only once the effects are on again. The
// back key closes the box without a click and without leaving, and the battle goes on by itself.
TEST_F(battle_hud_test, the_pause_switches_act_at_once_and_the_back_key_only_closes) {
    ASSERT_TRUE(endless_fight());
    ASSERT_TRUE(press("hud/pause"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE));
    // Music must be playing at the start, or the silence checked below would mean nothing.
    ASSERT_NE(sound_probe::current_bgm(), sound_enum::BGM_NONE);
    // The "not_use" mark shows while a switch is off, so both switches start on.
    EXPECT_FALSE(shows("not_use"));

    ASSERT_TRUE(tap_emblem("bgm"));
    game->run(3);
    EXPECT_FALSE(settings().use_bgm());
    EXPECT_EQ(sound_probe::current_bgm(), sound_enum::BGM_NONE);
    EXPECT_TRUE(shows("not_use"));
    ASSERT_TRUE(tap_emblem("bgm"));
    game->run(1);
    EXPECT_TRUE(settings().use_bgm());
    EXPECT_NE(sound_probe::current_bgm(), sound_enum::BGM_NONE);
    EXPECT_FALSE(shows("not_use"));

    // The tally from here tells which taps clicked: switching off adds none, switching on adds
    // exactly one.
    const int before = effects_started();
    ASSERT_TRUE(tap_emblem("effect"));
    game->run(1);
    EXPECT_FALSE(settings().use_effect());
    EXPECT_EQ(effects_started(), before);
    EXPECT_TRUE(shows("not_use"));
    ASSERT_TRUE(tap_emblem("effect"));
    game->run(1);
    EXPECT_TRUE(settings().use_effect());
    EXPECT_EQ(effects_started(), before + 1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_PAUSE));

    game->back();
    // A tenth of a second is enough for a click to be noticed; the box itself gets another second
    // before it must be gone.
    game->run(0.1);
    EXPECT_EQ(effects_started(), before + 1);
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_PAUSE));
    EXPECT_FALSE(field().game_data_abstract()->is_pause);
    EXPECT_TRUE(is_fighting());
}

TEST_F(battle_hud_test, the_hero_casts_on_a_touch_or_in_auto_control_by_itself) {
    ASSERT_TRUE(endless_fight());
    using logic::skill::skill_manager;
    std::vector<int> casts;
    skill_manager::getInstance().add_event_listener(skill_manager::EVENT_USE_SKILL, &field(),
                                                    [&casts](int in_index) { casts.push_back(in_index); });
    // Three seconds without a touch show that the hero does not cast by itself in the mode the
    // save starts with.
    game->run(3);
    EXPECT_TRUE(casts.empty());

    const auto* const first = static_cast<stages::game_ui::skill_item*>(field().skill()->child_at(0));
    // The touches are two seconds apart. The first casts, with a target if the skill asks for one;
    // the second must add nothing to the list.
    for (int touch = 0; touch < 2; ++touch) {
        tap(first);
        pick_target();
        game->run(2);
    }
    EXPECT_EQ(casts, std::vector{first->index()}) << "the second touch falls into the cooltime";
    EXPECT_TRUE(shows("game/skill_cooltime_gauge"));

    choose_control(lang_enum::CONTROL_TYPE_AUTO);
    EXPECT_FALSE(field().pet_pic()->visible());
    // One cast came from the touch, so reaching three means that the hero made at least two by
    // itself.
    EXPECT_TRUE(game->run_until([&] { return casts.size() >= 3; }, 60));
    // The listener refers to the local list of casts, so it has to go before that list does.
    skill_manager::getInstance().remove_event_listeners(&field());
}

TEST_F(battle_hud_test, in_manual_control_a_pet_waits_for_a_touch_on_its_portrait) {
    ASSERT_TRUE(endless_fight());
    choose_control(lang_enum::CONTROL_TYPE_MANUAL);
    const obj::pet::pet* const pet = field().pet_list()->get_pet_using_list_index(0);
    ASSERT_TRUE(game->run_until([pet] { return pet->is_skill_cooltime_ok(); }, 60));
    // The pet is ready and is left alone for three seconds; still being ready afterwards shows
    // that it did not cast by itself.
    game->run(3);
    ASSERT_TRUE(pet->is_skill_cooltime_ok());

    tap(field().pet_pic()->child_at(0));
    pick_target();
    // A cooltime that has begun again is the sign that the touch made the pet cast.
    EXPECT_TRUE(game->run_until([pet] { return !pet->is_skill_cooltime_ok(); }, 3));
}

// The seconds a pet reports are rounded on its portrait, which lights up at none; a battle's pause keeps the number,
// and a pet that has fallen stays grey without one.
TEST_F(battle_hud_test, a_pet_portrait_rounds_its_seconds_and_stays_grey_once_its_pet_falls) {
    ASSERT_TRUE(endless_fight());
    stages::game_ui::pet_pic& row = *field().pet_pic();
    const auto* const portrait = static_cast<const engine::container*>(row.child_at(0));
    // The casts are unchecked and go by position: child 0 of a portrait is its button and child 2
    // its seconds. Changing the order of a portrait's children means changing these indices too.
    const auto* const touch = static_cast<const engine::button*>(portrait->child_at(0));
    const auto* const seconds = static_cast<const engine::text_field*>(portrait->child_at(2));
    const obj::pet::pet* const pet = field().pet_list()->get_pet_using_list_index(0);
    ASSERT_TRUE(pet->has_enough_skill_count());

    // Halves round up: 4.4 shows 4 and 4.5 shows 5. At 0 the text is empty and the button can be
    // touched. The report of 2 comes last on purpose, as the refresh below must still show it.
    const struct {
        double reported;
        std::string shown;
        bool is_ready;
    } reports[] = {{4.4, "4", false}, {4.5, "5", false}, {0, "", true}, {2, "2", false}};
    for (const auto& report : reports) {
        EXPECT_TRUE(row.set_remain_time(pet->index(), report.reported));
        EXPECT_EQ(seconds->text(), report.shown) << report.reported;
        EXPECT_EQ(touch->enabled(), report.is_ready) << report.reported;
        EXPECT_EQ(seconds->visible(), !report.is_ready) << report.reported;
    }
    EXPECT_TRUE(row.refresh(false));
    EXPECT_FALSE(touch->enabled());
    EXPECT_TRUE(seconds->visible());
    EXPECT_EQ(seconds->text(), "2");

    EXPECT_TRUE(row.set_dead(pet->index()));
    EXPECT_FALSE(touch->enabled());
    EXPECT_FALSE(seconds->visible());
    // No portrait belongs to the index -1, so the call reports that it changed nothing.
    EXPECT_FALSE(row.set_dead(-1));
}

TEST_F(battle_hud_test, a_potion_asks_for_its_drinker_and_then_cools_down) {
    ASSERT_TRUE(endless_fight());
    const int owned = items().get_count(item_enum::TYPE_HP_POTION);
    // Both points are measured from the bottom edge, so they follow the screen's height: at 1280
    // the potion is touched at 1090 and the portrait at 830.
    const engine::point hp_potion{710, game->screen_size().y - 190};
    const engine::point hero_portrait{600, game->screen_size().y - 450};
    obj::hero::hero* const hero = field().hero();
    // Half the health leaves room to heal, and hurt keeps the value to compare with; a maximum of
    // 101 gives 50.
    const int hurt = hero->stat().hp = hero->stat().max_hp / 2;

    game->tap(hp_potion);
    ASSERT_TRUE(shows("potion/select"));
    // A tap away from the portraits calls the choice off, and no potion is spent until a drinker
    // is picked.
    game->tap({300, 300});
    EXPECT_FALSE(shows("potion/select"));
    EXPECT_EQ(items().get_count(item_enum::TYPE_HP_POTION), owned);

    game->tap(hp_potion);
    game->tap(hero_portrait);
    EXPECT_GT(hero->hp(), hurt);
    EXPECT_EQ(items().get_count(item_enum::TYPE_HP_POTION), owned - 1);
    // The potion is cooling down now, so this touch must not open the choice again.
    game->tap(hp_potion);
    EXPECT_FALSE(shows("potion/select"));
    // The count lies under the cooltime's shade, which lets it read.
    game->run(0.5);
    // Earlier problems are cleared first, so the list holds only what this check of the screen
    // finds.
    engine::clear_problems();
    game->check_screen();
    EXPECT_EQ(engine::problems(), std::vector<std::string>());
}

TEST_F(battle_hud_test, a_refused_mp_potion_costs_nothing_and_leaves_the_others_usable) {
    ASSERT_TRUE(endless_fight());
    const int owned = items().get_count(item_enum::TYPE_MP_POTION);
    // Full mana is what gets the potion refused, so it has to be certain before the touch.
    ASSERT_EQ(field().hero()->mp(), field().hero()->max_mp());
    tap(field().potion()->child_at(1));
    EXPECT_EQ(items().get_count(item_enum::TYPE_MP_POTION), owned);
    // The refusal must not start a cooltime for the row: the potion beside it still asks for its
    // drinker.
    tap(field().potion()->child_at(0));
    EXPECT_TRUE(shows("potion/select"));
}

// A run started afresh tells the game service; one walked on to from the last stage does not.
TEST_F(battle_hud_test, the_result_goes_on_to_the_next_stage_or_with_repeat_to_the_same) {
    // Counts only the completions that carry the stage start's id; any other achievement adds 0.
    int starts = 0;
    logic::achievement::achievement_manager::getInstance().add_event_listener(
        logic::achievement::achievement_manager::EVENT_COMPLETE, owner(),
        [&](const std::string& in_id) { starts += in_id == logic::achievement::achievement_enum::ID_STAGE_START; });
    // Waits for the result and then for the next battle to run. It gives false if either takes too
    // long.
    const auto finish_stage = [this] {
        if (!await_popup(popup_enums::POPUP_RESULT, STAGE_SECONDS)) return false;
        // A reward's own popup holds the countdown back until it is closed.
        const auto is_running = [this] {
            // The condition also acts: each time it is asked it closes one popup, so several
            // rewards are closed one after another.
            if (popup_manager::getInstance().is_show_anyting()) game->back();
            return field().brain()->is_battle_mode();
        };
        return game->run_until(is_running, 60);
    };
    ASSERT_TRUE(fight());
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(finish_stage());
    EXPECT_EQ(progress().current_stage(), 13);
    EXPECT_EQ(starts, 1);

    // Repeat is switched on during the fight on stage 13, so it decides what follows that fight:
    // 13 again, counted as a second start.
    ASSERT_TRUE(press("hud/repeat/off"));
    EXPECT_TRUE(settings().stage_repeat_use());
    ASSERT_TRUE(finish_stage());
    EXPECT_EQ(progress().current_stage(), 13);
    EXPECT_EQ(starts, 2);
}

TEST_F(battle_hud_test, after_a_refused_next_stage_retry_plays_the_cleared_one) {
    // Stage 20 is cleared beforehand, which locks it as the next stage once 19 is won.
    logic::stage_data::info::stage_data_info_manager::getInstance().clear_stage(0, 20, true, false);
    ASSERT_TRUE(fight(19));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_RESULT, STAGE_SECONDS));
    // Twelve seconds leave time for a countdown to run out, if there were one, before the popups
    // are closed one by one.
    game->run(12);
    while (popup_manager::getInstance().is_show_anyting()) {
        game->back();
        game->run(1);
    }
    ASSERT_TRUE(press("arrow_up")) << "no countdown leads to a locked boss";
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    // The refusal leaves the result's buttons usable, and this one starts the cleared stage 19
    // again.
    ASSERT_TRUE(press("arrow_down"));
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(progress().current_stage(), 19);
}

TEST_F(battle_hud_test, rewards_get_their_popups_last_first) {
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    popup_manager::getInstance().show(popup_enums::POPUP_RESULT, {12,
                                                                  0,
                                                                  {{obj::reward_enum::TYPE_DECK, 0, 1, 1},
                                                                   {obj::reward_enum::TYPE_RUBY, 0, 5, 1},
                                                                   {obj::reward_enum::TYPE_SKILL, 1, 1, 1},
                                                                   {obj::reward_enum::TYPE_STORY_NOTE, 0, 1, 1}}});
    // The rewards are given as deck, ruby, skill and story note, and their popups come in the
    // reverse order. The rubies have none of their own, so three popups are expected for four
    // rewards.
    for (const int popup : {popup_enums::POPUP_STORY_NOTE.value, popup_enums::POPUP_REWARD_DETAIL_SKILL.value,
                            popup_enums::POPUP_REWARD_DETAIL_DECK.value}) {
        ASSERT_TRUE(await_popup(popup, 6));
        game->back();
    }
    // The countdown comes only after the last popup is closed; its text with the number 2 must
    // show up within two seconds.
    EXPECT_TRUE(game->run_until([this] { return shows(lang_text(lang_enum::STAGE_AUTO_START, 2)); }, 2));
}

TEST_F(battle_hud_test, a_stone_revives_once_then_rubies_do_until_the_second_revival) {
    ASSERT_TRUE(endless_fight());
    const int stones = items().get_count(item_enum::TYPE_REVIVAL_STONE);
    fell_team();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(items().get_count(item_enum::TYPE_REVIVAL_STONE), stones - 1);
    EXPECT_FALSE(field().hero()->is_dead());

    game->run(2);
    const double rubies = game->state().ruby;
    fell_team();
    // The one stone revival is used up, so the second fall leads straight to the ruby offer.
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL));
    ASSERT_TRUE(press_when_settled("arrow_up"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_fight());
    // This revival costs three rubies.
    EXPECT_EQ(game->state().ruby, rubies - 3);

    game->run(2);
    fell_team();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL));
    // Waits long enough for the button to appear if it were going to, so its absence shows that no
    // third revival is offered.
    game->run(6);
    EXPECT_FALSE(shows("arrow_up"));
    ASSERT_TRUE(press("arrow_down"));
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(field().game_data_abstract()->revival_count, 0) << "a retry is a new run";
}

TEST_F(battle_hud_test, without_rubies_a_fallen_team_can_only_give_up_and_keeps_nothing) {
    // Takes away every ruby before the state is noted, so the ruby offer further on cannot be
    // paid.
    logic::user::user_data::getInstance().ruby_sub(game->state().ruby, "");
    const drive::game_state before = game->state();
    const int stones = items().get_count(item_enum::TYPE_REVIVAL_STONE);
    ASSERT_TRUE(fight());
    ASSERT_TRUE(game->run_until([] { return field().game_data_abstract()->gain_gold() > 0; }, 60));
    fell_team();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM));
    // Turning the stone down brings up the ruby offer; the stone must still be there at the end.
    ASSERT_TRUE(press("btn/btn_close"));
    ASSERT_TRUE(press_when_settled("arrow_up"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(2);
    game->back(); // the shortage message
    // Agreeing to pay without the rubies must not revive anyone.
    EXPECT_TRUE(field().hero()->is_dead());

    ASSERT_TRUE(press("btn_world"));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    EXPECT_EQ(game->state().gold, before.gold);
    EXPECT_EQ(items().get_count(item_enum::TYPE_REVIVAL_STONE), stones);
}

TEST_F(battle_hud_test, the_slowed_times_words_read_over_its_drawing) {
    ASSERT_TRUE(endless_fight());
    // The words are made before the drawing loads, so the drawing lies over them.
    ASSERT_TRUE(field().hero()->do_skill_effect({-1, 30, 0.5, 1, obj::buff_enum::TYPE_TIME_SLOW, 0}));
    game->run(1);
    const std::vector<engine::shown_node> words = game->find_all("-50%");
    ASSERT_EQ(words.size(), 1u);
    const engine::screenshot shot = game->capture();
    // Turns screen units into pixels: a capture 1440 wide of a screen 720 wide gives 2, so a box
    // at x 100 starts at pixel 200. The same factor serves for the height, so both must have the
    // same proportions.
    const double scale = shot.width / game->screen_size().x;
    const engine::rect& box = words.front().box;
    int green = 0;
    for (int y = int(box.y * scale); y < int((box.y + box.height) * scale); ++y)
        for (int x = int(box.x * scale); x < int((box.x + box.width) * scale); ++x) {
            const std::uint32_t rgb = shot.pixel(x, y);
            // Red lies in the bits from 16 up, green from 8 and blue from 0. 0x20E030 has red 32,
            // green 224 and blue 48 and counts as green. Red is not masked, so anything in the
            // bits above it would rule the pixel out.
            if ((rgb >> 8 & 0xFF) > 200 && (rgb >> 16) < 90 && (rgb & 0xFF) < 90) ++green;
        }
    // Being in the list of nodes does not prove that the words can be seen, as the drawing lies
    // over them; enough green pixels in the capture do.
    EXPECT_GT(green, 40) << "the green -50% shows";
}
} // namespace
