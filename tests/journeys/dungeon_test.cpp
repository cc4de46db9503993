#include <cmath>

#include "engine/runtime/host.h"
#include "engine/vexel/asset_store.h"
#include "engine/vexel/image.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/font/font_finder.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_connect_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/Session.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_connect_manager.h"
#include "game/logic/dungeon/dungeon_cooltime_manager.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_entry_credit.h"
#include "game/logic/dungeon/dungeon_free_count_info_manager.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/logic/dungeon/reward/local_data.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/network/reply.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/logic/util/util_time.h"
#include "game/obj/hero/hero.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/sound/sound_manager.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/stages/dungeon/state/states.h"
#include "game/stages/dungeon/util/util_reward.h"
#include "game/stages/game/game_ui/boss_info/boss_info.h"
#include "game/stages/game/result_scene/gateway_scene.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/scene.h"
#include "game/stages/infinite_bridge/state/battle/battle_states.h"
#include "game/stages/infinite_bridge/state/intro/intro_states.h"
#include "game/stages/infinite_bridge/state/rebirth/rebirth_states.h"
#include "game/stages/infinite_bridge/state/result/result_states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/util/result_places.h"
#include "game/stages/ingame_abstract/util/util_reward_abstract.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popup/args/dungeon_enter_confirm_arg.h"
#include "game/ui/popup/args/dungeon_reward_arg.h"
#include "game/ui/popup/args/dungeon_special_enter_confirm_arg.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/help/help_popup.h"
#include "tests/support/act_probe.h"
#include "tests/support/field_layers.h"
#include "tests/support/field_test.h"
#include "tests/support/ground_steps.h"
#include "tests/support/journey_test.h"
#include "tests/support/scenery_probe.h"
#include "tests/support/sound_probe.h"
#include "tests/support/team_figures.h"
#include "tests/support/unit_probe.h"
#include "tools/drive/popup_lookup.h"
#include "tools/drive/side_mode.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>

namespace packbound {
namespace {

// The confirmation's argument: the first dungeon's row.
dungeon_enter_confirm_arg first_dungeon() {
    return {logic::dungeon::data::local_data::getInstance().get_data_using_index(0)};
}

class dungeon : public journey_test {
protected:
    void SetUp() override { start({.profile = "late"}); }

    static double gold() { return logic::user::user_data::getInstance().gold(); }
    static double keys() { return logic::user::user_data::getInstance().key(); }
};

TEST_F(dungeon, a_player_enters_from_the_hub_clears_all_five_acts_and_keeps_the_pay_after_a_restart) {
    ASSERT_TRUE(press("menu/dungeon"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_READY));
    const double keys_before = keys();
    const bool is_free = logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count() >= 1;
    ASSERT_TRUE(press(is_free ? lang_text(lang_enum::ENTER_FREE) : "x1"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    // The asking popup and the entrance are on their way out when the team is told to set out.
    int set_outs = 0;
    bool were_closing = false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_ENTER_GAME, owner(), [&] {
        ++set_outs;
        were_closing = !popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM.value) &&
                       !popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_READY.value);
    });
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_stage(stage_enum::ID_DUNGEON, 60));
    game_manager::getInstance().remove_event_listener(game_enum::EVENT_ENTER_GAME, owner());
    EXPECT_EQ(set_outs, 1);
    EXPECT_TRUE(were_closing);
    // A free entry spends no key; otherwise exactly one key pays.
    EXPECT_EQ(keys(), is_free ? keys_before : keys_before - 1);
    // Beneath the fighters the skills' circles lie under the boss room's gate.
    const auto& under =
        *static_cast<stages::dungeon::stage_dungeon&>(*stage_manager::getInstance().current_stage()).deco_btm_scene();
    ASSERT_NE(under.skill_bg_effect(), nullptr);
    ASSERT_NE(under.boss_gate(), nullptr);
    EXPECT_LT(under.child_index(under.skill_bg_effect()), under.child_index(under.boss_gate()));

    const double gold_before = gold();
    const std::unique_ptr<drive::side_mode> mode = drive::find_side_mode("dungeon")->make();
    // After each act the team breathes in the dungeon's own pause.
    bool breathed = false;
    for (int glance = 0; glance < 20'000 && !mode->has_ended(); ++glance) {
        mode->tend(*game);
        game->run(0.25);
        const auto* const stage =
            dynamic_cast<const stages::stage_ingame_abstract*>(stage_manager::getInstance().current_stage());
        breathed = breathed || (stage && stage->state_machine() &&
                                (stage->state_machine()->current_state() ==
                                 &engine::instance<stages::dungeon::state_idle_before_battle>()));
    }
    EXPECT_TRUE(breathed);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT));
    EXPECT_TRUE(mode->has_won());
    EXPECT_EQ(mode->cleared(), 5);
    const double paid = gold() - gold_before;
    EXPECT_GT(paid, 0);

    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(gold(), gold_before + paid);
}

TEST_F(dungeon, the_driver_fights_every_dungeon_that_the_late_profile_has_opened) {
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data()) {
        if (logic::dungeon::dungeon_manager::getInstance().is_locked(&row)) continue;
        const int index = row.index();
        const drive::side_run run = drive::fight_side_mode(*game, "dungeon", index);
        EXPECT_TRUE(run.won) << "dungeon " << index;
        EXPECT_EQ(run.cleared, 5) << "dungeon " << index;
        // The run's detail, and the deck that a boss card completed, lie over the result until the back key closes
        // them.
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL, 10));
        for (int closed = 0; closed < 3 && game->state().shows(popup_enums::POPUP_DUNGEON_RESULT_DETAIL); ++closed) {
            game->back();
            game->run(1);
        }
        ASSERT_TRUE(press("btn_world", 20)) << game->state().describe();
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// The gold line's coin is the battle's own: outside a battle the line counts without it, and where the battle's
// effects are in, the coin stands at its full size beside the amount.
TEST_F(dungeon, the_results_gold_line_has_the_battles_coin_only_while_the_battle_has_loaded_it) {
    constexpr int GOLD = 345;
    for (const bool effects_in : {false, true}) {
        SCOPED_TRACE(effects_in);
        if (effects_in) ASSERT_TRUE(game->run_until([] { return image_manager::getInstance().init_game(); }, 10));
        logic::dungeon::dungeon_manager::getInstance().show_result_detail(0, 5, GOLD, {});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL));
        game->run(3);
        const auto amount = game->find_all(fill_text("x{0}", GOLD));
        ASSERT_EQ(amount.size(), 1U) << "the count ends on the run's gold";
        std::vector<engine::shown_node> coins;
        std::ranges::copy_if(game->nodes(), std::back_inserter(coins), [](const engine::shown_node& in_node) {
            return in_node.description.name.starts_with("coin");
        });
        ASSERT_EQ(coins.size(), effects_in ? 1U : 0U);
        if (effects_in) {
            const engine::rect coin = coins.front().box;
            const engine::rect text = amount.front().box;
            EXPECT_GE(coin.height, 0.9 * text.height) << "a coin as tall as the amount's line";
            EXPECT_LE(coin.x + coin.width, text.x + 1);
            EXPECT_NEAR(coin.y + coin.height / 2, text.y + text.height / 2, 4);
        }
        popup_manager::getInstance().hide(popup_enums::POPUP_DUNGEON_RESULT_DETAIL.value);
        game->run(1);
    }
    game_manager::getInstance().asset_manager()->remove_atlas(image_manager::TEXTURE_ATLAS_EFFECT);
    game_manager::getInstance().asset_manager()->remove_atlas(image_manager::TEXTURE_ATLAS_INGAME);
}

// The run's detail turns its pages while it is shown; a tab touched as it fades out turns none.
TEST_F(dungeon, the_runs_detail_turns_its_pages_only_while_it_is_shown) {
    const obj::reward_data ruby{obj::reward_enum::TYPE_RUBY, 0, 5, 1};
    const std::string name = obj::reward_manager::getInstance().str_reward(ruby.type(), ruby.index(), ruby.value());
    logic::dungeon::dungeon_manager::getInstance().show_result_detail(0, 5, 0, {ruby});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL));
    EXPECT_FALSE(shows(name)) << "it opens on the thumbnails";
    ASSERT_TRUE(press("btn_detail"));
    game->run(0.1);
    ASSERT_TRUE(shows(name));
    popup_manager::getInstance().hide(popup_enums::POPUP_DUNGEON_RESULT_DETAIL.value);
    ASSERT_TRUE(press("btn_thumbnail", 0));
    EXPECT_TRUE(shows(name)) << "the detail page stays while the account fades out";
    game->run(1);
}

TEST_F(dungeon, an_entry_paid_on_the_way_to_a_run_that_never_began_pays_the_next_one) {
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const double keys_before = logic::user::user_data::getInstance().key();
    ASSERT_TRUE(logic::dungeon::dungeon_entry::enter_dungeon(
        *logic::dungeon::data::local_data::getInstance().get_data_using_index(0)));
    // The program ends while the team walks out of the hub.
    game->restart();
    ASSERT_TRUE(game->log_in());
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const double keys_after_payment = logic::user::user_data::getInstance().key();
    EXPECT_EQ(keys_after_payment, keys_before - 1);

    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys_after_payment);
    EXPECT_EQ(mode->act(), 1);
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

stages::dungeon::stage_dungeon& dungeon_stage() {
    return static_cast<stages::dungeon::stage_dungeon&>(*stage_manager::getInstance().current_stage());
}

void fell_team() {
    dungeon_stage().hero()->hurt(nullptr, 100'000'000, obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    for_each_unit(*dungeon_stage().pet_list(), [](obj::unit::unit& in_pet) { in_pet.dead(); });
}

// Spends every revival stone and fights the first dungeon up to the fight of an act.
std::unique_ptr<drive::side_mode> fight_without_stones(drive::driver& in_game, int in_act) {
    obj::item_manager& items = obj::item_manager::getInstance();
    while (items.get_count(obj::item_enum::TYPE_REVIVAL_STONE) > 0 &&
           items.use_item(obj::item_enum::TYPE_REVIVAL_STONE))
        items.reset_use_revival_item();
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(in_game, "dungeon", 0);
    for (int glance = 0; glance < 4000 && !(mode->act() == in_act && mode->is_fighting()); ++glance) {
        mode->tend(in_game);
        in_game.run(0.25);
    }
    return mode;
}

// Shows only the dungeon's entrance and ground, as the player would see them without the team, the HUD, the popups
// and the gateway in front.
engine::screenshot shoot_ground(drive::driver& in_game) {
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    std::vector<engine::display_object*> hidden;
    const auto hide = [&](engine::display_object* in_node) {
        if (in_node && in_node->visible()) hidden.push_back(in_node), in_node->set_visible(false);
    };
    // Everything beside the background layer and its ancestors: the other layers, the HUD, popups.
    for (engine::display_object* node = stage.scene()->child_at(int(stages::scene_enum::SCENE_BG)); node->parent();
         node = node->parent())
        for (const engine::ref<engine::display_object>& sibling : node->parent()->children())
            if (sibling.get() != node) hide(sibling.get());
    hide(stage.bg_scene()->gateway_scene());
    hide(stage.bg_scene()->bg_boss_stage());
    engine::screenshot shot = in_game.capture();
    for (engine::display_object* const node : hidden) node->set_visible(true);
    return shot;
}

TEST_F(dungeon, the_ground_waits_through_the_entrances_scroll_and_then_goes_on_from_it_without_a_seam) {
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 2);
    ASSERT_TRUE(mode);
    using namespace stages::dungeon;
    const auto in = [](auto in_state) {
        return dungeon_stage().state_machine()->current_state() == &engine::instance<decltype(in_state)>();
    };
    ASSERT_TRUE(game->run_until([&] { return in(state_intro_run_gate{}); }, 20));
    stages::dungeon::bg* const ground = stages::dungeon::scenery_probe::ground(*dungeon_stage().bg());
    stages::dungeon::intro_list* const entrance_list = dungeon_stage().intro_list();
    stages::dungeon::intro_dungeon* const intro = stages::dungeon::scenery_probe::entrance(*entrance_list);
    const double waiting = ground->y();
    const double entrance = intro->y();
    EXPECT_DOUBLE_EQ(waiting + ground->img_height(), 0) << "its lowest copy ends at the top edge";
    ASSERT_NE(model_of(*dungeon_stage().hero()), nullptr);
    EXPECT_EQ(ani_name_of(*dungeon_stage().hero()), obj::unit_enum::ANI_NAME_WALK)
        << "the team keeps the walk it came up with";
    while (in(state_intro_run_gate{})) {
        EXPECT_EQ(ground->y(), waiting) << "the ground waits while the entrance scrolls";
        game->run(1.0 / 60);
    }
    EXPECT_NEAR(intro->y() - entrance, 1350, 30);

    // From then on both scroll together, on whole units, until the entrance is put away.
    int frame = 0, shots = 0;
    while (entrance_list->visible() && frame < 60 * 60) {
        mode->tend(*game);
        game->run(1.0 / 60);
        ++frame;
        ASSERT_EQ(ground->y(), std::round(ground->y())) << "frame " << frame;
        ASSERT_EQ(intro->y(), std::round(intro->y())) << "frame " << frame;
        if (frame % 20 != 0) continue;
        EXPECT_EQ(ground_steps([&] { return shoot_ground(*game); }, {intro, ground}, "ground"), "")
            << "frame " << frame;
        ++shots;
    }
    EXPECT_FALSE(entrance_list->visible());
    EXPECT_GT(shots, 10);
}

// The ground reporting a later load while the entrance plays neither restarts the run nor hides the field.
TEST_F(dungeon, a_later_load_of_the_ground_during_the_entrance_changes_nothing) {
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(mode);
    ASSERT_TRUE(game->run_until([] { return dungeon_stage().brain()->is_ready_mode(); }, 20));
    const auto* const entrance_state = dungeon_stage().state_machine()->current_state();
    dungeon_stage().bg()->dispatch_event(stages::dungeon::bg_list::EVENT_COMPLETE_LOAD);
    EXPECT_TRUE(dungeon_stage().visible());
    EXPECT_TRUE(dungeon_stage().scene()->visible());
    EXPECT_EQ(dungeon_stage().state_machine()->current_state(), entrance_state);
}

// A dungeon whose picture never comes leaves both lists where they were made.
TEST_F(dungeon, the_entrance_and_the_ground_without_their_picture_neither_reset_nor_move) {
    logic::dungeon::dungeon_manager& dungeons = logic::dungeon::dungeon_manager::getInstance();
    dungeons.dungeon_index = 999;
    const engine::ref<stages::dungeon::intro_list> entrance = engine::make<stages::dungeon::intro_list>();
    const engine::ref<stages::dungeon::bg_list> ground = engine::make<stages::dungeon::bg_list>();
    dungeons.reset();
    game->run(1);
    stages::dungeon::intro_dungeon* const picture = stages::dungeon::scenery_probe::entrance(*entrance);
    ASSERT_FALSE(stages::dungeon::scenery_probe::is_loaded(*picture));
    const double made_at = picture->y();
    EXPECT_FALSE(entrance->reset(-1500));
    EXPECT_FALSE(entrance->move(10));
    EXPECT_EQ(picture->y(), made_at);
    EXPECT_FALSE(ground->reset(0));
    EXPECT_FALSE(ground->move(10));
    EXPECT_EQ(stages::dungeon::scenery_probe::ground(*ground)->y(), 0);
    entrance->dispose();
    ground->dispose();
    EXPECT_EQ(engine::problems(), std::vector<std::string>{"missing file: images/full_img/dungeon/999.jpg"});
    engine::clear_problems();
}

// The entrance hangs from its one height, and its pictures reach down to the foot of every screen.
class dungeon_entrance_height : public journey_test, public testing::WithParamInterface<int> {};

TEST_P(dungeon_entrance_height, covers_the_screen_from_its_first_frame) {
    start({.profile = "late", .device = {.screen_height = GetParam()}});
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 2);
    ASSERT_TRUE(mode);
    using stages::dungeon::state_intro;
    ASSERT_TRUE(game->run_until(
        [] { return dungeon_stage().state_machine()->current_state() == &engine::instance<state_intro>(); }, 20));
    const stages::dungeon::intro_dungeon& intro =
        *stages::dungeon::scenery_probe::entrance(*dungeon_stage().intro_list());
    EXPECT_LE(intro.y(), 0);
    EXPECT_GE(intro.y() + intro.height(), enums::HEIGHT());
    EXPECT_EQ(intro.y(), -1500);
    // The door and the print wait hidden until the walk puts them on the way.
    EXPECT_FALSE(dungeon_stage().deco_scene()->door()->visible());
    EXPECT_FALSE(dungeon_stage().deco_scene()->magic_print()->visible());
}

INSTANTIATE_TEST_SUITE_P(heights, dungeon_entrance_height, testing::Values(1024, 1365, 1707));

TEST_F(dungeon, the_note_and_the_deck_lie_on_the_floor_until_they_are_picked_up) {
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 2);
    ASSERT_TRUE(mode);
    const auto taking = [] {
        return dungeon_stage().state_machine()->current_state() ==
               &engine::instance<stages::dungeon::state_intro_item_take>();
    };
    ASSERT_TRUE(game->run_until(taking, 30));
    const std::vector<obj::reward_abstract*> drops = dungeon_stage().reward_list()->data();
    ASSERT_EQ(drops.size(), 2U) << "the late profile owns neither the note nor the deck of this dungeon";
    // Each is its picture alone, still where it was dropped, while the run waits on it.
    std::vector<engine::point> places;
    for (obj::reward_abstract* const drop : drops) {
        EXPECT_EQ(drop->num_children(), 1) << "type " << drop->type();
        places.push_back({drop->x(), drop->y()});
    }
    game->run(1.5);
    EXPECT_TRUE(taking());
    for (std::size_t at = 0; at < drops.size(); ++at) {
        EXPECT_EQ(drops[at]->x(), places[at].x) << "type " << drops[at]->type();
        EXPECT_EQ(drops[at]->y(), places[at].y) << "type " << drops[at]->type();
    }
    // Touched, each is taken as before, and the run goes on through the gate.
    const auto pick_up = [&] {
        if (!game->state().popups.empty()) game->back();
        mode->tend(*game);
        return !taking();
    };
    EXPECT_TRUE(game->run_until(pick_up, 20));
    EXPECT_TRUE(dungeon_stage().reward_list()->data().empty());
}

TEST_F(dungeon, on_the_march_between_acts_the_pets_close_up_behind_the_hero) {
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(mode);
    const auto marching = [&] {
        mode->tend(*game);
        return dungeon_stage().state_machine()->current_state() ==
               &engine::instance<stages::dungeon::state_run_magic_print_before>();
    };
    ASSERT_TRUE(game->run_until(marching, 120));
    const obj::hero::hero& hero = *dungeon_stage().hero();
    const double base_y = stages::result_places::get_hero_base_pos(hero).y();
    EXPECT_DOUBLE_EQ(hero.y(), base_y);
    int place = 0;
    for_each_unit(*dungeon_stage().pet_list(), [&](obj::unit::unit& in_pet) {
        EXPECT_DOUBLE_EQ(in_pet.y(), base_y + 125 + 100 * place) << "place " << place;
        ++place;
    });
    EXPECT_GE(place, 1);
    // The file only moves them: each keeps its own size, and the act's word stays above the hero.
    game->run(1.2);
    ASSERT_TRUE(dungeon_stage().state_machine()->current_state() ==
                &engine::instance<stages::dungeon::state_run_magic_print_before>());
    for_each_unit(*dungeon_stage().pet_list(), [](obj::unit::unit& in_pet) { EXPECT_EQ(in_pet.scale_x(), 1); });
    const auto nodes = game->nodes();
    const std::vector<engine::rect> figures = team_figure_boxes(nodes, hero, *dungeon_stage().pet_list());
    const auto word = std::ranges::max_element(nodes, {}, [](const engine::shown_node& in_node) {
        return in_node.description.name == "word/act" ? in_node.box.width : 0.0;
    });
    ASSERT_EQ(word->description.name, "word/act");
    EXPECT_LE(word->box.bottom(), figures[0].y);
}

// The last stretch to an act's gate takes two seconds of the player's time at every speed and brings the gateway
// its 450 units down, less what the frames' steps leave over.
class dungeon_gate_run : public dungeon, public testing::WithParamInterface<int> {};

TEST_P(dungeon_gate_run, lasts_two_real_seconds_and_scrolls_450) {
    logic::game::save_data::getInstance().game_speed_type(GetParam());
    const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(mode);
    const auto at_gate = [] {
        return dungeon_stage().state_machine()->current_state() ==
               &engine::instance<stages::dungeon::state_run_current_act_gate_before>();
    };
    ASSERT_TRUE(game->run_until(
        [&] {
            mode->tend(*game);
            return at_gate();
        },
        180));
    const stages::gateway_scene& gateway = *dungeon_stage().bg_scene()->gateway_scene();
    const double start_y = gateway.y();
    EXPECT_NEAR(start_y, -stages::dungeon::state_run_current_act_gate_before::DISTANCE, 20);
    // The gateway comes in without its angel, which only the boss run shows.
    EXPECT_TRUE(gateway.visible());
    const auto angel = std::ranges::find_if(gateway.children(), [](const auto& in_child) {
        return dynamic_cast<const stages::gabriel*>(in_child.get()) != nullptr;
    });
    ASSERT_NE(angel, gateway.children().end());
    EXPECT_FALSE((*angel)->visible());
    constexpr double FRAME = 1.0 / 60;
    double seconds = 0;
    while (at_gate() && seconds < 5) {
        game->run(FRAME);
        seconds += FRAME;
    }
    EXPECT_NEAR(seconds, 2, 3 * FRAME);
    EXPECT_NEAR(gateway.y() - start_y, 450, 12);
}

// The slowest and the fastest of the speed settings.
INSTANTIATE_TEST_SUITE_P(speeds, dungeon_gate_run, testing::Values(0, 3));

// The dungeon's and the bridge's own states belong to their stages: handed the campaign's field, they leave it and
// its machine alone.
class dungeon_states_elsewhere : public field_test {
protected:
    void SetUp() override { start({.profile = "late"}); }
};

TEST_F(dungeon_states_elsewhere, leave_the_campaigns_field_and_its_machine_as_they_are) {
    ASSERT_TRUE(fight());
    stages::stage_ingame_abstract& stage = field();
    const auto* const current = stage.state_machine()->current_state();
    const engine::point hero_at{stage.hero()->x(), stage.hero()->y()};
    const int floor = logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage();
    const std::size_t reserved = stage.monster_list()->reserve_data().size();
    namespace dungeon = stages::dungeon;
    namespace bridge = stages::infinite_bridge;
    for (stages::battle_state* const state :
         std::initializer_list<stages::battle_state*>{&dungeon::state_dungeon_clear::getInstance(),
                                                      &dungeon::state_dungeon_fail::getInstance(),
                                                      &dungeon::state_result::getInstance(),
                                                      &dungeon::state_go_to_next::getInstance(),
                                                      &dungeon::state_run_current_act_gate_before::getInstance(),
                                                      &dungeon::state_init_boss_stage::getInstance(),
                                                      &dungeon::state_run_boss_stage::getInstance(),
                                                      &dungeon::state_boss_gate_open::getInstance(),
                                                      &dungeon::state_intro_run::getInstance(),
                                                      &dungeon::state_intro_run_gate::getInstance(),
                                                      &dungeon::state_intro_title_show::getInstance(),
                                                      &dungeon::state_intro_item_take::getInstance(),
                                                      &dungeon::state_gate_open::getInstance(),
                                                      &dungeon::state_run_prev_act_gate_after::getInstance(),
                                                      &dungeon::state_run_magic_print_before::getInstance(),
                                                      &dungeon::state_make_monster::getInstance(),
                                                      &dungeon::state_monster_appear::getInstance(),
                                                      &dungeon::state_battle::getInstance(),
                                                      &dungeon::state_idle_before_battle::getInstance(),
                                                      &dungeon::state_change_mode_ready::getInstance(),
                                                      &dungeon::state_revival_wait::getInstance(),
                                                      &dungeon::state_enter_boss_stage::getInstance(),
                                                      &dungeon::state_ready_battle_boss_stage::getInstance(),
                                                      &dungeon::state_monster_ready::getInstance(),
                                                      &dungeon::state_boss_stage_clear::getInstance(),
                                                      &dungeon::state::state_bridge::getInstance(),
                                                      &bridge::state_intro_appear::getInstance(),
                                                      &bridge::state_intro_title_show::getInstance(),
                                                      &bridge::state_run::getInstance(),
                                                      &bridge::state_monster_hiding::getInstance(),
                                                      &bridge::state_idle_before_battle::getInstance(),
                                                      &bridge::state_stage_clear::getInstance(),
                                                      &bridge::state_go_to_result::getInstance(),
                                                      &bridge::state_rebirth_intro::getInstance(),
                                                      &bridge::state_rebirth_intro_move_back::getInstance(),
                                                      &bridge::state_rebirth_keeper_appear::getInstance(),
                                                      &bridge::state_rebirth_battle::getInstance(),
                                                      &bridge::state_rebirth_clear::getInstance(),
                                                      &bridge::state_intro::getInstance(),
                                                      &bridge::state_intro_run::getInstance(),
                                                      &bridge::state_monster_appear::getInstance(),
                                                      &bridge::state_battle::getInstance(),
                                                      &bridge::state_change_mode_ready::getInstance(),
                                                      &bridge::state_stage_fail::getInstance(),
                                                      &bridge::state_idle::getInstance(),
                                                      &bridge::state_bridge::getInstance(),
                                                      &bridge::state_result::getInstance(),
                                                      &bridge::state_go_to_next::getInstance(),
                                                      &bridge::state_go_to_retry::getInstance(),
                                                      &bridge::state_rebirth_change_bg::getInstance(),
                                                      &bridge::state_rebirth_keeper_make::getInstance(),
                                                      &bridge::state_rebirth_ready::getInstance(),
                                                      &bridge::state_rebirth_result::getInstance(),
                                                      &bridge::state_rebirth_fail::getInstance()}) {
        state->enter(&stage);
        state->execute(&stage, 10);
        state->exit(&stage);
    }
    EXPECT_EQ(stage.state_machine()->current_state(), current);
    EXPECT_EQ(stage.hero()->x(), hero_at.x);
    EXPECT_EQ(stage.hero()->y(), hero_at.y);
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_RESULT));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_INFINITE_BRIDGE_RESULT));
    EXPECT_EQ(stage.monster_list()->reserve_data().size(), reserved);
    EXPECT_EQ(logic::infinite_bridge::infinite_bridge_info_manager::getInstance().current_stage(), floor);
}

// Opened without the act in which the party fell, the offer cannot name a price: it goes at once and fails the run.
TEST_F(dungeon, a_revival_offer_without_its_act_fails_the_run_at_once) {
    const auto owner = engine::make<engine::object>();
    int failed = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_REVIVAL_SCENE_SHOW, owner.get(), [&] { ++failed; });
    ASSERT_TRUE(popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM));
    game->run(2);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM));
    EXPECT_FALSE(drive::popup_lookup::get_popup(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM));
}

TEST_F(dungeon, a_fallen_party_revives_for_the_price_of_its_act_once_more_and_then_gives_up) {
    // No stone, so the Starstones are offered.
    const std::unique_ptr<drive::side_mode> mode = fight_without_stones(*game, 2);
    ASSERT_TRUE(mode->is_fighting());
    for (const int revivals : {0, 1}) {
        fell_team();
        ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM, 10)) << revivals;
        const double ruby = logic::user::user_data::getInstance().ruby();
        ASSERT_TRUE(press(lang_text(lang_enum::REVIVAL)));
        // The second act's price.
        EXPECT_EQ(ruby - logic::user::user_data::getInstance().ruby(), 70);
        ASSERT_TRUE(game->run_until([&] { return mode->is_fighting(); }, 10));
    }
    fell_team();
    // After two revivals the run ends without an offer, and pays the one act that was cleared.
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT, 20));
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM));
    EXPECT_EQ(mode->cleared(), 1);
}

// The back key pauses the run under the ruby offer; leaving from that pause takes the offer away with the run, so it
// cannot spend rubies over the hub for a revival nobody waits for.
TEST_F(dungeon, leaving_from_the_pause_during_the_ruby_offer_takes_the_offer_away) {
    const std::unique_ptr<drive::side_mode> mode = fight_without_stones(*game, 1);
    ASSERT_TRUE(mode->is_fighting());
    fell_team();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM, 10));
    engine::host::getInstance().dispatch_event(engine::host::BACK_KEY);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE, 5));
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 30));
    EXPECT_FALSE(popup_manager::getInstance().is_show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM));
}

TEST_F(dungeon, the_loading_circle_turns_for_as_long_as_the_dungeon_loads_behind_the_curtain) {
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const auto* const row = logic::dungeon::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_TRUE(row && logic::dungeon::dungeon_entry::enter_dungeon(*row));
    const auto is_loading = [] {
        if (stage_manager::getInstance().current_stage_id() != stage_enum::ID_DUNGEON) return false;
        // Loaded once the contents are built and the scenery's pictures are in.
        auto& stage = dungeon_stage();
        const auto* const ground = stage.bg_scene();
        return !stage.brain() || !ground || !ground->bg() || ground->bg()->img_height() <= 0 ||
               !arch_is_in(*ground->gateway_scene()) ||
               !stages::dungeon::scenery_probe::is_loaded(
                   *stages::dungeon::scenery_probe::entrance(*stage.intro_list()));
    };
    ASSERT_TRUE(game->run_until(is_loading, 30));
    int frames = 0, frames_without_circle = 0;
    for (; is_loading() && frames < 60 * 30; ++frames, game->run(1.0 / 60))
        if (!loading_manager::getInstance().is_show_circle()) ++frames_without_circle;
    EXPECT_FALSE(is_loading());
    // The atlases' loader puts it away as the skeletons begin; it is back after its fade.
    EXPECT_LE(frames_without_circle, 20) << "of " << frames;
}

TEST_F(dungeon, a_retry_from_the_result_pays_again_and_starts_exactly_one_new_run) {
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    const drive::side_run first = drive::fight_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(first.won);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_RESULT_DETAIL, 10));
    for (int closed = 0; closed < 3 && game->state().shows(popup_enums::POPUP_DUNGEON_RESULT_DETAIL); ++closed) {
        game->back();
        game->run(1);
    }
    // The server holds no free entry, so the retry pays a key.
    const logic::network::reply no_free_entry("0|0|0");
    logic::dungeon::dungeon_free_count_info_manager::getInstance().load_info_from_server(&no_free_entry);
    const double keys = logic::user::user_data::getInstance().key();
    ASSERT_TRUE(press("arrow_up", 10));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    const std::unique_ptr<drive::side_mode> mode = drive::find_side_mode("dungeon")->make();
    ASSERT_TRUE(game->run_until(
        [&] { return mode->act() == 1 && !game->state().shows(popup_enums::POPUP_DUNGEON_RESULT); }, 30));
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys - 1);
    // The walk into the next run asks for one run only, which goes on into its acts.
    game->run(20);
    EXPECT_GE(mode->act(), 1);
    EXPECT_FALSE(mode->has_ended());
    EXPECT_EQ(logic::user::user_data::getInstance().key(), keys - 1);
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// Stops the walk once the first act's monsters are out, with every act's rewards still rolled.
std::unique_ptr<drive::side_mode> into_first_act(drive::driver& in_game) {
    logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
    std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(in_game, "dungeon", 0);
    for (int glance = 0; glance < 4000 && !(mode->act() == 1 && mode->is_fighting()); ++glance) {
        mode->tend(in_game);
        in_game.run(0.25);
    }
    return mode;
}

TEST_F(dungeon, a_summoned_monster_falling_last_still_drops_and_pays_its_acts_rolled_rewards) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stages::dungeon::game_data& run = *stage.game_data();
    const int summoned[] = {obj::monster_enum::INDEX_MARTIN_MINI, obj::monster_enum::INDEX_MARTIN_MINI_MID_RANGE,
                            obj::monster_enum::INDEX_MARTIN_BOMB, obj::monster_enum::INDEX_MARTIN_MINI};
    std::size_t dropped = 0;
    for (int act = 1; act <= 4; ++act) {
        run.wave_phase = act;
        const auto dropped_in = [&] {
            return run.get_gain_reward_during_game(act - 1)->size() +
                   run.get_gain_equipment_during_game(act - 1)->size();
        };
        const std::size_t rolled = run.get_gain_reward(act - 1)->size();
        const std::size_t dropped_before = dropped_in();
        // The first act's early pulls may have let some out already; the later acts are untouched.
        if (act > 1) {
            ASSERT_GT(rolled, 0U) << "act " << act;
        }
        engine::make<stages::dungeon::util_reward>()->make_reward_after_monster_dead(&stage, 384, 500, 0, true,
                                                                                     summoned[act - 1]);
        EXPECT_TRUE(run.get_gain_reward(act - 1)->empty()) << "act " << act;
        EXPECT_EQ(dropped_in(), dropped_before + rolled) << "act " << act;
        dropped += dropped_in();
    }
    // A negative count pays nothing and leaves the one payment of the run to come; a second payment is refused.
    EXPECT_FALSE(run.take_reward(-1));
    ASSERT_TRUE(run.take_reward(4));
    EXPECT_FALSE(run.take_reward(4));
    ASSERT_TRUE(run.total_gain_reward_vec(4));
    EXPECT_FALSE(run.total_gain_reward_vec(4)->empty());
    EXPECT_LE(run.total_gain_reward_vec(4)->size(), dropped);
}

// The act's rolled rewards all fall with the field's last monster, once: a later emptied wave of the act drops only
// coins, and the boss drops what the fifth act rolled even after the act counter has moved past it.
TEST_F(dungeon, the_last_monster_drops_its_acts_rewards_once_and_the_boss_those_of_the_fifth_act) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stages::dungeon::game_data& run = *stage.game_data();
    const auto drops = engine::make<stages::dungeon::util_reward>();
    const auto on_field = [&] {
        std::pair<std::size_t, std::size_t> coins_and_others;
        for (const obj::reward_abstract* reward : stage.reward_list()->data())
            (reward->type() == obj::reward_enum::TYPE_GOLD ? coins_and_others.first : coins_and_others.second)++;
        return coins_and_others;
    };
    const auto dropped_in = [&](int in_act) {
        return run.get_gain_reward_during_game(in_act - 1)->size() +
               run.get_gain_equipment_during_game(in_act - 1)->size();
    };
    constexpr int ORDINARY = 1;

    run.wave_phase = 2;
    const std::size_t rolled = run.get_gain_reward(1)->size();
    ASSERT_GT(rolled, 0U);
    for (const std::size_t expected_others : {rolled, std::size_t{0}}) {
        const auto [coins, others] = on_field();
        drops->make_reward_after_monster_dead(&stage, 384, 500, 0, true, ORDINARY);
        EXPECT_TRUE(run.get_gain_reward(1)->empty());
        EXPECT_EQ(dropped_in(2), rolled);
        EXPECT_EQ(on_field().second - others, expected_others);
        EXPECT_GE(on_field().first - coins, 1U) << "and its coins";
        EXPECT_LE(on_field().first - coins, 3U);
    }

    // A summoned monster that is not the last drops nothing, nor lets a reward out early.
    run.wave_phase = 3;
    const std::size_t third_rolled = run.get_gain_reward(2)->size();
    const auto before_summoned = on_field();
    drops->make_reward_after_monster_dead(&stage, 384, 500, 0, false, obj::monster_enum::INDEX_MARTIN_MINI);
    EXPECT_EQ(on_field(), before_summoned);
    EXPECT_EQ(run.get_gain_reward(2)->size(), third_rolled);

    const std::size_t fifth_rolled = run.get_gain_reward(4)->size();
    ASSERT_GT(fifth_rolled, 0U) << "the boss's card at least";
    run.wave_phase = 6;
    const auto [coins, others] = on_field();
    drops->make_reward_after_boss_dead(&stage, 384, 300, ORDINARY);
    EXPECT_TRUE(run.get_gain_reward(4)->empty());
    EXPECT_EQ(dropped_in(5), fifth_rolled);
    EXPECT_EQ(on_field().second - others, fifth_rolled);
    EXPECT_GE(on_field().first - coins, 10U);
    EXPECT_LE(on_field().first - coins, 12U);
}

// On the way into the boss's room the team files up to its places standing: the walk it set off with ends there.
TEST_F(dungeon, the_team_files_into_the_boss_room_standing) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_enter_boss_stage>());
    ASSERT_NE(model_of(*stage.hero()), nullptr);
    EXPECT_EQ(ani_name_of(*stage.hero()), obj::unit_enum::ANI_NAME_IDLE);
}

// The boss music's state lasts one frame, then the run up to the room begins.
TEST_F(dungeon, the_boss_music_hands_over_to_the_run_on_its_first_frame) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_init_boss_stage>());
    game->run(0.05);
    EXPECT_TRUE(stage.state_machine()->current_state() == &engine::instance<stages::dungeon::state_run_boss_stage>());
}

// The run up to the boss room ends on the first frame at which its eight seconds of stage time have passed.
TEST_F(dungeon, the_run_to_the_boss_room_lasts_eight_stage_seconds) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    const auto* const run = &engine::instance<stages::dungeon::state_run_boss_stage>();
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_run_boss_stage>());
    constexpr double FRAME = 1.0 / 60;
    double stage_seconds = 0;
    while (stage.state_machine()->current_state() == run && stage_seconds < 12) {
        stage_seconds += FRAME * stage.game_data_abstract()->game_speed;
        game->run(FRAME);
    }
    EXPECT_TRUE(stage.state_machine()->current_state() == &engine::instance<stages::dungeon::state_make_monster>());
    EXPECT_GE(stage_seconds, 8 - 1e-9);
    EXPECT_LT(stage_seconds, 8 + FRAME * stage.game_data_abstract()->game_speed + 1e-9);
}

// The entry scrolls the room, its gate, the gateway and its door; the magic print stays where the run left it.
TEST_F(dungeon, the_entry_into_the_boss_room_leaves_the_magic_print) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    const stages::boss_room_pieces pieces = stages::mode_rules::of(&stage).boss_pieces();
    ASSERT_TRUE(pieces.boss_room && pieces.gate);
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_enter_boss_stage>());
    const double gate_y = pieces.gate->y();
    const double print_y = stage.deco_scene()->magic_print()->y();
    game->run(0.5);
    ASSERT_TRUE(stage.state_machine()->current_state() == &engine::instance<stages::dungeon::state_enter_boss_stage>());
    EXPECT_GT(pieces.gate->y(), gate_y);
    EXPECT_EQ(stage.deco_scene()->magic_print()->y(), print_y);
}

// The entry lifts the living monsters above their homes and hides the escort; a dead one is neither lifted nor hidden.
TEST_F(dungeon, the_entry_into_the_boss_room_leaves_a_dead_monster_as_it_lies) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    const std::vector<obj::monster::monster*> monsters = units_of(*stage.monster_list());
    ASSERT_GE(monsters.size(), 2u);
    obj::monster::monster& dead = *monsters[0];
    obj::monster::monster& living = *monsters[1];
    dead.stat().hp = 0;
    dead.set_visible(true);
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_enter_boss_stage>());
    EXPECT_NE(dead.y(), dead.home_y() - stages::enter_boss_stage_abstract::DISTANCE);
    EXPECT_TRUE(dead.visible());
    EXPECT_EQ(living.y(), living.home_y() - stages::enter_boss_stage_abstract::DISTANCE);
}

// Leaving a cleared act's gate the team forms up as it stands: the walk away from the gate starts no walk of its own.
TEST_F(dungeon, the_walk_away_from_a_gate_keeps_the_pose_the_fight_left) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stage.hero()->ani_idle();
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_run_prev_act_gate_after>());
    ASSERT_NE(model_of(*stage.hero()), nullptr);
    EXPECT_EQ(ani_name_of(*stage.hero()), obj::unit_enum::ANI_NAME_IDLE);
}

// The boss's panel is not taken down when the fifth act is cleared: it stands, empty, until the run ends.
TEST_F(dungeon, clearing_the_fifth_act_leaves_the_boss_panel_up) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stage.game_data()->wave_phase = logic::dungeon::dungeon_enum::MAX_ACT;
    stage.game_data()->appear_count(0);
    stage.boss_info()->show();
    stage.monster_list()->clear_items(false);
    game->run(0.1);
    EXPECT_EQ(stage.game_data()->wave_phase, logic::dungeon::dungeon_enum::MAX_ACT + 1);
    EXPECT_TRUE(stage.state_machine()->current_state() ==
                &engine::instance<stages::dungeon::state_idle_before_battle>());
    EXPECT_TRUE(stage.boss_info()->visible());
}

// An act without monsters tells its error when the spawn begins and makes nothing; the retry ten real seconds later
// clears the field and still makes nothing, without telling the error again.
TEST_F(dungeon, a_spawn_of_an_act_without_monsters_errs_once_and_its_retry_makes_nothing) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    ASSERT_GT(stage.monster_list()->monster_count(), 0);
    stage.game_data()->wave_phase = logic::dungeon::dungeon_enum::MAX_ACT + 2;
    engine::clear_problems();
    stage.state_machine()->change_state(&engine::instance<stages::dungeon::state_make_monster>());
    EXPECT_EQ(engine::problems(), std::vector<std::string>{"[dungeon state_make_monster] make monster error!"});
    EXPECT_TRUE(stage.monster_list()->reserve_data().empty());
    game->run(11);
    EXPECT_EQ(stage.monster_list()->monster_count(), 0);
    EXPECT_TRUE(stage.monster_list()->reserve_data().empty());
    EXPECT_EQ(engine::problems().size(), 1U);
    EXPECT_TRUE(stage.state_machine()->current_state() == &engine::instance<stages::dungeon::state_make_monster>());
    engine::clear_problems();
}

// The breath takes its length after what follows it: a length set first is lost and what follows comes on the next
// frame; it keeps its length once over, and without anything to follow the dungeon rests.
TEST_F(dungeon, the_breath_before_a_battle_waits_only_for_a_length_set_after_its_next_state) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    auto& breath = stages::dungeon::state_idle_before_battle::getInstance();
    const auto* const idle = &engine::instance<stages::dungeon::state_idle>();
    const auto is_in = [&](const auto* in_state) {
        return [&stage, in_state] { return stage.state_machine()->current_state() == in_state; };
    };
    static int followed = 0;
    followed = 0;
    const stages::battle_step follow = [](stages::stage_ingame_abstract* in_stage) {
        ++followed;
        in_stage->state_machine()->change_state(&engine::instance<stages::dungeon::state_idle>());
    };

    breath.duration(6);
    breath.next_state(follow);
    stage.state_machine()->change_state(&breath);
    game->run(0.05);
    EXPECT_EQ(followed, 1);
    EXPECT_TRUE(is_in(idle)());

    breath.next_state(follow);
    breath.duration(6);
    stage.state_machine()->change_state(&breath);
    // Six seconds of the fastest game speed are more than one real second.
    game->run(1);
    EXPECT_TRUE(is_in(&breath)());
    EXPECT_TRUE(game->run_until(is_in(idle), 7));
    EXPECT_EQ(followed, 2);

    stage.state_machine()->change_state(&breath);
    game->run(1);
    EXPECT_TRUE(is_in(&breath)());
    EXPECT_TRUE(game->run_until(is_in(idle), 7));
    EXPECT_EQ(followed, 2);
}

// Only the campaign and the bridge store their game mode in the settings when a fight begins.
TEST_F(dungeon, a_fight_leaves_the_game_mode_in_the_settings_as_it_was) {
    logic::game::save_data& settings = logic::game::save_data::getInstance();
    settings.need_save_game_mode(-1);
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    EXPECT_EQ(settings.need_save_game_mode(), -1);
}

// A monster's change of form holds the fight and then gives it back by itself; what the player had chosen before the
// hold is still chosen after it.
TEST_F(dungeon, a_change_of_form_gives_the_fight_back_with_the_players_choice_kept) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stage.game_data_abstract()->select_item_index = obj::item_enum::TYPE_HP_POTION;

    ASSERT_TRUE(stage.brain()->set_change_mode_ready_state());
    EXPECT_FALSE(mode->is_fighting());
    ASSERT_TRUE(game->run_until([&] { return mode->is_fighting(); }, 12)) << "the hold ends by itself";
    EXPECT_EQ(stage.game_data_abstract()->select_item_index, obj::item_enum::TYPE_HP_POTION);
}

TEST_F(dungeon, the_bosss_coins_count_into_the_fifth_act_whatever_the_act_counter_reads) {
    const std::unique_ptr<drive::side_mode> mode = into_first_act(*game);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    stages::dungeon::game_data& run = *stage.game_data();
    constexpr int BOSS_ACT = logic::dungeon::dungeon_enum::MAX_ACT;
    // The boss's drop runs late; by then the counter may already have moved on, or never got there.
    for (const int counter : {BOSS_ACT + 1, 2}) {
        run.wave_phase = counter;
        const int boss_act_gold = stages::dungeon::act_probe::act_gold(run, BOSS_ACT - 1);
        const int counted_act_gold = stages::dungeon::act_probe::act_gold(run, counter - 1);
        engine::make<stages::dungeon::util_reward>()->make_reward_after_boss_dead(&stage, 384, 500, 0);
        EXPECT_GT(stages::dungeon::act_probe::act_gold(run, BOSS_ACT - 1), boss_act_gold) << counter;
        EXPECT_EQ(stages::dungeon::act_probe::act_gold(run, counter - 1), counted_act_gold) << counter;
    }
    const double gold_before = gold();
    const int booked = stages::dungeon::act_probe::act_gold(run, BOSS_ACT - 1);
    ASSERT_TRUE(run.take_reward(BOSS_ACT));
    EXPECT_GE(gold() - gold_before, booked);
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

TEST_F(dungeon, the_special_tab_shows_the_entry_tokens_and_counts_down_to_the_next_one) {
    auto& tokens = logic::dungeon::dungeon_cooltime_manager::getInstance();
    const auto open_special_tab = [this] { return open_dungeon_entrance(lang_enum::DUNGEON_TAB2); };
    const auto shown = [this](const char* in_frame) { return std::ssize(game->find_all(in_frame)); };
    // The server tells the wait; the tab counts it down itself, a second a tick.
    int told = -1;
    tokens.add_event_listener(logic::dungeon::dungeon_cooltime_manager::EVENT_REFRESH, owner(),
                              [&](double in_seconds) { told = static_cast<int>(std::ceil(in_seconds)); });
    const auto counted_down = [&](int in_least, int in_most, const auto& in_shows) {
        for (int seconds = in_least; seconds <= in_most; ++seconds)
            if (in_shows(told - seconds)) return true;
        return false;
    };
    const auto shows_time = [this](int in_left) { return game->find(util_time::time_to_str_num(in_left)); };

    ASSERT_TRUE(open_special_tab());
    ASSERT_GE(tokens.max_count(), 1);
    EXPECT_EQ(shown("dungeon/cooltime_fill"), tokens.count());
    EXPECT_EQ(shown("dungeon/cooltime_empty"), tokens.max_count() - tokens.count());
    game->back();
    game->run(1);

    while (tokens.use_count()) {
    }
    game->run(1);
    ASSERT_TRUE(open_special_tab());
    EXPECT_EQ(shown("dungeon/cooltime_fill"), 0);
    ASSERT_EQ(shown("dungeon/cooltime_empty"), tokens.max_count());
    ASSERT_GT(told, 3);
    EXPECT_TRUE(counted_down(0, 1, shows_time)) << "over the price of the entry";
    game->run(2);
    EXPECT_TRUE(counted_down(1, 3, shows_time));
    EXPECT_FALSE(shows_time(told));

    // The message tells the tab's countdown at the touch, which only the tokens take.
    const auto tells = [&](int in_left) {
        const auto wait = util_time::time_to_str(in_left);
        return wait &&
               !game->find_all(lang_text(lang_enum::BOSS_DUNGEON_COOLTIME, wait->hour(), wait->min(), wait->sec()))
                    .empty();
    };
    const auto tokens_shown = game->find_all("dungeon/cooltime_empty");
    const engine::rect last = tokens_shown.back().box;
    game->tap({last.right() + 20, last.y + last.height / 2});
    game->run(1);
    EXPECT_FALSE(counted_down(0, 5, tells)) << "beside the tokens";
    const engine::rect token = tokens_shown.front().box;
    game->tap({token.x + token.width / 2, token.y + token.height / 2});
    game->run(1);
    EXPECT_TRUE(counted_down(1, 7, tells));

    // A wait that is already over asks the server for the token at once, not a tick later.
    tokens.dispatch_event(logic::dungeon::dungeon_cooltime_manager::EVENT_REFRESH, 0.0);
    ASSERT_EQ(told, 0);
    game->run(0.3);
    EXPECT_GT(told, 3);
}

// An entry paid for whose run never began lets the next one in free, so its row offers the free entry, not a price.
TEST_F(dungeon, a_row_whose_paid_entry_never_began_offers_the_free_entry) {
    struct tab {
        int caption, game_type;
    };
    auto& credit = logic::dungeon::dungeon_entry_credit::getInstance();
    for (const auto [caption, game_type] : {tab{lang_enum::DUNGEON_TAB1, game_enum::GAME_TYPE_DUNGEON},
                                            tab{lang_enum::DUNGEON_TAB2, game_enum::GAME_TYPE_BOSS_DUNGEON}}) {
        for (const bool is_owed : {false, true}) {
            if (is_owed) credit.set_paid(game_type);
            ASSERT_TRUE(open_dungeon_entrance(caption));
            logic::dungeon::dungeon_free_count_info_manager::getInstance().reset();
            while (logic::dungeon::dungeon_cooltime_manager::getInstance().use_count()) {
            }
            // The key count's change sets the buttons again.
            logic::user::user_data::getInstance().dispatch_event(logic::user::user_data::EVENT_REFRESH_KEY);
            game->run(0.5);
            EXPECT_EQ(shows(lang_text(lang_enum::ENTER_FREE)), is_owed) << caption;
            game->back();
            game->run(1);
            if (is_owed) credit.settle(game_type);
        }
    }
}

// The boss dungeon's row keeps the players that the server counted while its buttons are set again, each second of
// the countdown; a count below 0 changes nothing. Setting the buttons leaves the name line; the clear count's event
// writes it anew.
TEST_F(dungeon, the_special_rows_clear_users_outlast_the_countdown_and_a_count_below_0_is_ignored) {
    auto& tokens = logic::dungeon::dungeon_cooltime_manager::getInstance();
    while (tokens.use_count()) {
    }
    game->run(1);
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB2));
    game->run(1);
    auto& boss = logic::boss_dungeon::boss_dungeon_manager::getInstance();
    const auto shows = [this](int in_users) { return game->find(lang_text(lang_enum::BOSS_DUNGEON_CLEAR, in_users)); };
    boss.dispatch_event(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, 4321);
    EXPECT_TRUE(shows(4321));
    boss.dispatch_event(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, -1);
    EXPECT_TRUE(shows(4321));
    game->run(2);
    EXPECT_TRUE(shows(4321)) << "through the countdown";

    const auto* const row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_NE(row, nullptr);
    const auto names_stage = [&] {
        return game->find(lang_text(lang_enum::BOSS_DUNGEON_STATE, row->name(), boss.clear_count() + 1));
    };
    EXPECT_TRUE(names_stage());
    ASSERT_TRUE(boss.dungeon_clear());
    EXPECT_FALSE(names_stage()) << "until the row is redrawn";
    // The server tells the wait to the next token: the buttons are set again, and only they.
    tokens.dispatch_event(logic::dungeon::dungeon_cooltime_manager::EVENT_REFRESH, 5.0);
    EXPECT_FALSE(names_stage()) << "setting the buttons leaves the name line as drawn";
    boss.dispatch_event(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_COUNT, boss.clear_count());
    EXPECT_TRUE(names_stage()) << "the clear count's event writes it anew";
}

TEST_F(dungeon, the_bridge_tab_moves_to_the_first_floor_only_from_a_floor_that_could_start_a_rebirth) {
    auto& bridge = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    const auto press_back_to_1f = [this]() -> testing::AssertionResult {
        if (auto bridge_tab = open_dungeon_entrance(lang_enum::DUNGEON_TAB3); !bridge_tab) return bridge_tab;
        const int sounds = effects_started();
        if (auto pressed = press("300,000"); !pressed) return pressed;
        // The service's button acts without a click of its own.
        if (effects_started() != sounds) return testing::AssertionFailure() << "the service's button clicked";
        return testing::AssertionSuccess();
    };
    const auto shows = [this](const std::string& in_text) { return !game->find_all(in_text).empty(); };
    const int highest = bridge.max_stage();
    ASSERT_GE(highest, 100);

    bridge.current_stage(99);
    ASSERT_TRUE(press_back_to_1f());
    game->run(1);
    EXPECT_TRUE(shows(lang_text(lang_enum::IB_1F_LIMIT, 100))) << "the highest floor does not count";
    game->back();
    game->back();
    game->run(1);

    bridge.current_stage(100);
    bridge.reserve_stage_set(150, false);
    const double gold_before = gold();
    ASSERT_TRUE(press_back_to_1f());
    game->run(1);
    ASSERT_TRUE(shows(lang_text(lang_enum::IB_1F_WARNING, 150)));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(2);
    EXPECT_EQ(bridge.current_stage(), 1);
    EXPECT_EQ(bridge.reserve_stage(), -1);
    EXPECT_EQ(bridge.max_stage(), highest);
    EXPECT_EQ(gold(), gold_before - 300000);
    const auto* const row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(1);
    ASSERT_TRUE(row);
    EXPECT_TRUE(shows(lang_text(lang_enum::IB_STATE, row->name(), bridge.revival_count() + 1, 1)))
        << "the entrance's state line follows the move";
}

// A dungeon's row draws its picture first, then its name, the touch area over them, its button and the lock on top;
// a key offer is its plate, its amount and its price, with nothing else to touch.
TEST_F(dungeon, the_rows_draw_picture_lines_touch_area_button_and_lock_in_that_order) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB1));
    const auto nodes = game->nodes();
    const auto at = [&](auto in_match) {
        const auto found = std::ranges::find_if(nodes, in_match);
        return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
    };
    const int picture = at([](const engine::shown_node& in_node) {
        return in_node.description.name.find("overview_img/dungeon/normal/") != std::string::npos;
    });
    ASSERT_GE(picture, 0);
    const engine::rect row = nodes[picture].box;
    const auto in_row = [&](const engine::shown_node& in_node) {
        return in_node.box.center().y > row.y && in_node.box.center().y < row.y + 158;
    };
    const int name = at([&](const engine::shown_node& in_node) {
        return in_row(in_node) && in_node.description.kind == engine::node_kind::text &&
               !in_node.description.text.empty();
    });
    const int area = at([&](const engine::shown_node& in_node) {
        return in_row(in_node) && in_node.description.name == "btn_buy" && in_node.box.width == 460;
    });
    const int button = at([&](const engine::shown_node& in_node) {
        return in_row(in_node) && in_node.description.name == "btn_buy" && in_node.box.width < 460;
    });
    EXPECT_LT(picture, name);
    EXPECT_LT(name, area);
    EXPECT_LT(area, button);
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB5)));
    game->run(1);
    int areas = 0;
    for (const engine::shown_node& node : game->nodes())
        areas += node.description.name == "btn_buy" && node.box.width == 460;
    EXPECT_EQ(areas, 0) << "a key offer opens nothing";
    EXPECT_FALSE(game->find_all("x500").empty());
}

// A play counted while the weekday tab shows is told by the counts' event; each row's line of runs left follows it,
// and the rest of the row stands as it was drawn.
TEST_F(dungeon, the_cube_rows_runs_left_follow_the_play_counts_while_the_tab_shows) {
    auto& rules = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB4));
    game->run(1);
    constexpr int MONDAY = logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_MON;
    const int before = rules.play_count_get(MONDAY);
    const std::string left_before = rules.str_fix_grade(MONDAY);
    ASSERT_FALSE(game->find_all(left_before).empty());
    const std::size_t pictures = game->find_all("overview_img/dungeon/special/4.png").size();
    ASSERT_EQ(pictures, 1u);
    rules.play_count_add(MONDAY);
    rules.dispatch_refresh_play_count();
    game->run(0.1);
    ASSERT_EQ(rules.play_count_get(MONDAY), before + 1);
    const std::string left_after = rules.str_fix_grade(MONDAY);
    ASSERT_NE(left_after, left_before);
    EXPECT_FALSE(game->find_all(left_after).empty());
    EXPECT_EQ(game->find_all("overview_img/dungeon/special/4.png").size(), pictures);
}

// A key offer's amount stands in one place of its row whether the goods give a bonus or not; only the goods with a
// bonus show it, under the amount.
TEST_F(dungeon, every_key_offer_shows_its_amount_in_one_place_and_only_a_bonus_that_its_goods_give) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB5));
    struct offer {
        const char *amount, *price, *bonus;
    };
    std::optional<double> amount_above_price;
    for (const auto [amount, price, bonus] : {offer{"x5", "x500", nullptr}, offer{"x10", "x1,000", nullptr},
                                              offer{"x33", "x3,000", "(+10%)"}, offer{"x65", "x5,000", "(+30%)"}}) {
        const auto amounts = game->find_all(amount);
        const auto prices = game->find_all(price);
        ASSERT_EQ(amounts.size(), 1u) << amount;
        ASSERT_EQ(prices.size(), 1u) << price;
        // The price buttons stand alike in their rows.
        const double above = prices.front().box.y - amounts.front().box.center().y;
        if (!amount_above_price) amount_above_price = above;
        EXPECT_DOUBLE_EQ(above, *amount_above_price) << amount;
        if (!bonus) continue;
        const auto bonuses = game->find_all(bonus);
        ASSERT_EQ(bonuses.size(), 1u) << bonus;
        EXPECT_GT(bonuses.front().box.center().y, amounts.front().box.center().y) << bonus;
    }
    EXPECT_TRUE(game->find_all("(+0%)").empty());
}

TEST_F(dungeon, keys_bought_in_the_key_tab_show_in_its_key_box_at_once) {
    auto& user = logic::user::user_data::getInstance();
    ASSERT_TRUE(user.ruby_sub(user.ruby() - 500, ""));
    const int keys_before = engine::to_int(keys());
    ASSERT_TRUE(press("menu/dungeon"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_READY));
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB5)));
    game->run(1);
    ASSERT_TRUE(press("x500"));
    game->run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(1);
    EXPECT_EQ(user.ruby(), 0);
    EXPECT_EQ(keys(), keys_before + 5);
    EXPECT_FALSE(game->find_all(fill_text("x{0}", keys_before + 5)).empty());
}

TEST_F(dungeon, the_reward_overview_without_a_row_closes_at_once_and_the_next_opens) {
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REWARD, dungeon_reward_arg{});
    game->run(2);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_REWARD));
    EXPECT_TRUE(game->find_all(lang_text(lang_enum::TXT_EQUIPMENT)).empty()) << "no sheet was left behind";
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REWARD, dungeon_reward_arg{first_dungeon().data});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REWARD));
}

// A showing without a row while the sheet is open keeps the dungeon it was given.
TEST_F(dungeon, the_reward_overview_keeps_its_row_through_a_showing_without_one) {
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REWARD, dungeon_reward_arg{first_dungeon().data});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REWARD));
    game->run(0.5);
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REWARD, dungeon_reward_arg{});
    game->run(0.5);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_DUNGEON_REWARD));
    EXPECT_FALSE(game->find_all(first_dungeon().data->name()).empty());
}

TEST_F(dungeon, the_reward_overview_shows_each_piece_with_its_main_stat_and_what_is_rolled_when_it_drops) {
    const auto* const dungeon = logic::dungeon::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_TRUE(dungeon);
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_REWARD, dungeon_reward_arg{first_dungeon().data});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REWARD));
    game->run(1);
    // The first candidate of the equipment tab, as its table row describes it.
    const auto& table = logic::dungeon::reward::local_data::getInstance();
    const logic::equipment::data::equipment_data* piece = nullptr;
    for (const auto& candidate : dungeon->reward_vec()) {
        const auto* const reward = table.get_data_using_index(candidate.dungeon_reward_index());
        if (reward && reward->reward_type() == obj::reward_enum::TYPE_EQUIPMENT) {
            piece = logic::equipment::data::local_data::getInstance().get_data_using_index(reward->reward_index());
            break;
        }
    }
    ASSERT_TRUE(piece && piece->stat());
    const auto stat_line =
        game->find_all(obj::stat_manager::getInstance().str_name(piece->stat()->index()) + " " +
                       logic::equipment::equipment_manager::getInstance().str_stat_min_max(*piece->stat()));
    ASSERT_FALSE(stat_line.empty());
    const auto color_of = [](const auto& in_found) {
        return dynamic_cast<const engine::text_field*>(in_found.node)->format().color;
    };
    EXPECT_EQ(color_of(stat_line.front()), 0x07D48Eu);
    const auto marks = game->find_all("???");
    EXPECT_EQ(!marks.empty(), !piece->add_stat_vec().empty() || !piece->ability_vec().empty());
    // The extra stats' mark is green and the options' orange, whichever rows show them.
    for (const auto& mark : marks) EXPECT_TRUE(color_of(mark) == 0x07D48Eu || color_of(mark) == 0xF9680Cu);

    // A row's slot is made once and opens the detail of what the row shows at the touch, also once the other tab has
    // taken the row over.
    const auto tap_first_slot = [this] {
        const auto slots = game->find_all("slot");
        if (slots.empty()) return false;
        game->tap(slots.front().box.center());
        game->run(1);
        return true;
    };
    ASSERT_TRUE(tap_first_slot());
    ASSERT_TRUE(game->state().shows(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    game->back();
    game->run(1);
    ASSERT_FALSE(game->state().shows(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_ITEM)));
    game->run(1);
    const std::size_t open_before = game->state().popups.size();
    ASSERT_TRUE(tap_first_slot());
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_REWARD_DETAIL_EQUIPMENT_NOT_HAVE));
    EXPECT_EQ(game->state().popups.size(), open_before + 1) << "the item's own detail opens";
}

// Where each of these texts stands on the screen, for those that show.
std::map<std::string, double> heights_of(const drive::driver& in_game, const std::vector<std::string>& in_texts) {
    std::map<std::string, double> heights;
    for (const std::string& text : in_texts)
        for (const engine::shown_node& node : in_game.find_all(text)) heights[text] = node.box.y;
    return heights;
}

std::vector<std::string> dungeon_names() {
    std::vector<std::string> names;
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data()) names.push_back(row.name());
    return names;
}

// The weekday dungeons' names, from the top of their page down, as far as they show.
// The six weekday dungeons, numbered from 0.
constexpr int CUBE_DUNGEONS = 6;

// The banner of a weekday dungeon's row, which shows its day.
std::string cube_banner(int in_dungeon) {
    return fill_text(
        "overview_img/dungeon/special/{0}.png",
        logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(in_dungeon));
}

// The weekday dungeons whose rows show, from the top, by their dungeons' names, and where the banners stand.
std::vector<std::pair<std::string, engine::rect>> cube_rows_shown(const drive::driver& in_game) {
    std::vector<std::tuple<double, std::string, engine::rect>> shown;
    for (int index = 0; index < CUBE_DUNGEONS; ++index) {
        const std::string name =
            logic::dungeon_special::data::local_data::getInstance()
                .get_data_using_index(
                    logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(index))
                ->name();
        for (const engine::shown_node& banner : in_game.find_all(cube_banner(index)))
            shown.emplace_back(banner.box.y, name, banner.box);
    }
    std::ranges::sort(shown, {}, [](const auto& in_row) { return std::get<0>(in_row); });
    std::vector<std::pair<std::string, engine::rect>> rows;
    for (const auto& [y, name, box] : shown) rows.emplace_back(name, box);
    return rows;
}

std::vector<std::string> cube_names_shown(const drive::driver& in_game) {
    std::vector<std::string> names;
    for (const auto& [name, box] : cube_rows_shown(in_game)) names.push_back(name);
    return names;
}

// A locked dungeon's row keeps its entry button under the lock, and neither answers a touch nor clicks; a touch on the
// row's picture side still opens the dungeon's sheet. An open dungeon's row holds its name alone.
class locked_entrance : public journey_test {
protected:
    void SetUp() override { start({.profile = "mid"}); }
};

TEST_F(locked_entrance, keeps_the_button_under_the_lock_and_only_the_picture_answers) {
    ASSERT_TRUE(press("menu/dungeon"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_READY));
    game->run(1);
    const auto& manager = logic::dungeon::dungeon_manager::getInstance();
    const logic::dungeon::data::dungeon_data* locked = nullptr;
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data())
        if (manager.is_locked(&row) && !game->find_all(row.name()).empty()) locked = &row;
    ASSERT_NE(locked, nullptr) << "a locked dungeon shows on the first page";
    const engine::rect title = game->find_all(locked->name()).front().box;
    const auto buttons = game->find_all(lang_text(lang_enum::ENTER_FREE));
    const auto button = std::ranges::find_if(buttons, [&](const engine::shown_node& in_node) {
        return std::abs(in_node.box.center().y - title.center().y) < 70;
    });
    ASSERT_NE(button, buttons.end()) << "the locked row keeps its button";
    // The lock over the button at its own size, at (536, 50) of the row.
    const auto pictures = game->find_all(fill_text("overview_img/dungeon/normal/{0}.png", locked->index()));
    ASSERT_FALSE(pictures.empty());
    const engine::texture* const lock_face = common_texture("lock");
    ASSERT_NE(lock_face, nullptr);
    const auto locks = game->find_all("lock");
    EXPECT_TRUE(std::ranges::any_of(locks, [&](const engine::shown_node& in_lock) {
        return std::abs(in_lock.box.x - pictures[0].box.x - 536) < 1 &&
               std::abs(in_lock.box.y - pictures[0].box.y - 50) < 1 &&
               std::abs(in_lock.box.width - lock_face->width()) < 1 &&
               std::abs(in_lock.box.height - lock_face->height()) < 1;
    })) << "the lock at (536, 50) of its row, at its own size";
    const int sounds = effects_started();
    game->tap(button->box.center());
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    EXPECT_EQ(effects_started(), sounds);
    for (const auto& node : game->nodes())
        EXPECT_FALSE(node.description.text.starts_with("Lv.")) << "a level line under an open dungeon's name";
    game->tap({title.x + 8, title.center().y});
    EXPECT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REWARD));
}

// A difficulty of two words reads in a locked row's unlock line as the game writes it.
TEST_F(locked_entrance, a_two_word_difficulty_reads_as_written_in_the_unlock_line) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB1));
    const auto& manager = logic::dungeon::dungeon_manager::getInstance();
    int checked = 0;
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data()) {
        const std::string level = logic::stage_data::stage_data_enum::str_lv(row.appear_level());
        if (!manager.is_locked(&row) || level.find(' ') == std::string::npos || game->find_all(row.name()).empty())
            continue;
        EXPECT_FALSE(game->find_all(lang_text(lang_enum::UNLOCK_AFTER_CLEAR2, level, row.appear_stage_level())).empty())
            << row.name();
        ++checked;
    }
    EXPECT_GT(checked, 0) << "a dungeon locked behind a difficulty of two words shows on the first page";
}

// A locked boss dungeon shows how it unlocks where its clear users stand once it opens; a count that arrives goes to
// its own line, which stays hidden.
TEST_F(locked_entrance, the_boss_dungeon_shows_its_unlock_line_in_place_of_its_clear_users) {
    const auto* const boss = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(logic::dungeon::dungeon_manager::getInstance().is_locked(boss));
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB2));
    game->run(1);
    logic::boss_dungeon::boss_dungeon_manager::getInstance().dispatch_event(
        logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, 4321);
    EXPECT_FALSE(game->find(lang_text(lang_enum::BOSS_DUNGEON_CLEAR, 4321)));
    const auto pictures = game->find_all("overview_img/dungeon/special/0.png");
    ASSERT_FALSE(pictures.empty());
    int unlock_lines = 0;
    for (const auto& node : game->nodes())
        if (!node.description.text.empty() && std::abs(node.box.y - pictures[0].box.y - 118) < 1) ++unlock_lines;
    EXPECT_EQ(unlock_lines, 1) << "the unlock line 118 below the row's top";
}

TEST_F(dungeon, the_entrance_and_a_dungeons_sheet_close_without_a_click) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB1));
    const auto names = dungeon_names();
    const auto shown = heights_of(*game, names);
    ASSERT_FALSE(shown.empty());
    // A touch on a row's picture side opens the dungeon's sheet.
    const auto title = game->find_all(shown.begin()->first);
    game->tap({title[0].box.x + 8, title[0].box.center().y});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_REWARD));
    // The sheet shows the dungeon's picture whole, as large as the row's, over the panel.
    game->run(1);
    const engine::shown_node* sheet_picture = nullptr;
    const auto all_nodes = game->nodes();
    for (const engine::shown_node& node : all_nodes)
        if (node.description.name.starts_with("images/overview_img/dungeon/normal/")) sheet_picture = &node;
    ASSERT_NE(sheet_picture, nullptr);
    EXPECT_EQ(sheet_picture->box.width, 636);
    EXPECT_EQ(sheet_picture->box.height, 158);
    // Its tabs stand above the pages' ground of its panel, and the rows of its list keep inside that ground.
    const engine::shown_node* panel = nullptr;
    for (const engine::shown_node& node : all_nodes)
        if (node.description.name == "bg") panel = &node;
    ASSERT_NE(panel, nullptr);
    const engine::rect& pages = ui::popups::DUNGEON_HELP_PAGES;
    const engine::rect ground{panel->box.x + pages.x, panel->box.y + pages.y, pages.width, pages.height};
    int slots = 0;
    for (const engine::shown_node& node : all_nodes) {
        if (node.description.name == "tab_btn") EXPECT_LE(node.box.bottom(), ground.y) << "a tab over the pages";
        if (node.description.name != "slot") continue;
        ++slots;
        EXPECT_GE(node.box.y, ground.y) << "a row above the pages' ground";
        EXPECT_LE(node.box.bottom(), ground.bottom()) << "a row under the pages' ground";
    }
    EXPECT_GT(slots, 0);
    int before = effects_started();
    ASSERT_TRUE(press("btn_close"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_REWARD));
    EXPECT_EQ(effects_started(), before);
    // So does the help of a weekday dungeon, opened from its row's picture.
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB4)));
    game->run(1);
    const auto cube_rows = cube_rows_shown(*game);
    ASSERT_FALSE(cube_rows.empty());
    game->tap({cube_rows.front().second.x + 40, cube_rows.front().second.center().y});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_CUBE_DUNGEON_HELP));
    // Its header shows the top band of the dungeon's picture, which holds the name whole, as a strip.
    game->run(1);
    int strips = 0;
    for (int index = 0; index < CUBE_DUNGEONS; ++index)
        for (const engine::shown_node& picture : game->find_all(cube_banner(index)))
            strips += picture.box.width == 602 && picture.box.height == 80;
    EXPECT_EQ(strips, 1);
    before = effects_started();
    ASSERT_TRUE(press("btn/btn_close3"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_CUBE_DUNGEON_HELP));
    EXPECT_EQ(effects_started(), before);
    before = effects_started();
    ASSERT_TRUE(press("btn/btn_close3"));
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_READY));
    EXPECT_EQ(effects_started(), before);
}

// The rows' lines stand at their places on the rows' pictures: the dungeons' names 68 below the top, or 101 for the
// two whose pictures have the taller emblem, their unlock lines 28 under them; the boss dungeon's name at 90 over
// its second line at 118; a weekday dungeon's sure-cube count at (280, 4) and its unlock line at 118.
TEST_F(locked_entrance, writes_each_line_of_a_row_at_its_place_on_the_row_s_picture) {
    ASSERT_TRUE(press("menu/dungeon"));
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_READY));
    game->run(1);
    const auto place_on = [this](const std::string& in_picture, const engine::rect& in_line) {
        for (const engine::shown_node& picture : game->find_all(in_picture))
            if (in_line.y >= picture.box.y && in_line.y < picture.box.bottom())
                return engine::point{in_line.x - picture.box.x, in_line.y - picture.box.y};
        return engine::point{-1, -1};
    };
    const auto& manager = logic::dungeon::dungeon_manager::getInstance();
    int checked = 0, locked = 0;
    for (const auto& row : logic::dungeon::data::local_data::getInstance().data()) {
        const auto names = game->find_all(row.name());
        if (names.empty()) continue;
        const std::string picture = fill_text("overview_img/dungeon/normal/{0}.png", row.index());
        const engine::point name = place_on(picture, names[0].box);
        EXPECT_NEAR(name.y, row.index() == 2 || row.index() == 4 ? 101 : 68, 1) << row.name();
        EXPECT_NEAR(name.x, 8, 1) << row.name();
        // A single line across the row, in the title font at 20.
        const auto* const line = dynamic_cast<const engine::text_field*>(names[0].node);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->format().size, 20);
        EXPECT_EQ(line->format().font, font_finder::title_font_vexel());
        EXPECT_EQ(line->width(), 620);
        EXPECT_EQ(line->num_lines(), 1);
        ++checked;
        if (!manager.is_locked(&row)) continue;
        for (const engine::shown_node& node : game->nodes())
            if (node.description.text.find(std::to_string(row.appear_stage_level()) + "F") != std::string::npos &&
                std::abs(node.box.y - names[0].box.y - 28) < 2)
                ++locked;
    }
    EXPECT_GE(checked, 3);
    EXPECT_GE(locked, 1) << "an unlock line 28 under its name";

    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB2)));
    game->run(1);
    const auto* const boss = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_TRUE(boss);
    int boss_lines = 0;
    for (const engine::shown_node& node : game->nodes()) {
        if (node.description.kind != engine::node_kind::text) continue;
        const engine::point at = place_on("overview_img/dungeon/special/0.png", node.box);
        // Only the lines, not the button's caption.
        if (at.y < 0 || at.x >= 460) continue;
        EXPECT_TRUE(std::abs(at.y - 90) < 1 || std::abs(at.y - 118) < 1) << node.description.text << " at " << at.y;
        ++boss_lines;
    }
    EXPECT_GE(boss_lines, 1);

    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB4)));
    game->run(1);
    const auto rows = cube_rows_shown(*game);
    ASSERT_FALSE(rows.empty());
    int pity = 0, unlock = 0;
    std::size_t drawn = 0, pity_drawn = 0, unlock_drawn = 0;
    for (const engine::shown_node& node : game->nodes()) {
        ++drawn;
        if (node.description.kind != engine::node_kind::text || node.box.y < rows[0].second.y ||
            node.box.y >= rows[0].second.bottom() || node.box.x >= rows[0].second.x + 480)
            continue;
        const engine::point at{node.box.x - rows[0].second.x, node.box.y - rows[0].second.y};
        if (std::abs(at.x - 280) < 1 && std::abs(at.y - 4) < 1) ++pity, pity_drawn = drawn;
        if (std::abs(at.x - 8) < 1 && std::abs(at.y - 118) < 1) ++unlock, unlock_drawn = drawn;
    }
    EXPECT_EQ(pity, 1) << "the sure-cube count at (280, 4)";
    EXPECT_EQ(unlock, 1) << "the unlock line at 118";
    EXPECT_LT(unlock_drawn, pity_drawn) << "the unlock line is made before the sure-cube count";
}

// While the bridge is locked its entrance shows the bridge's picture whole, which opens the bridge's overview, and its
// enter button lies under the lock; the first two services show their prices on dimmed buttons that take no touch; the
// reservation, which stands with them in the page even on a short screen with every button at full size, still
// answers, with its limit.
TEST_F(journey_test, the_bridges_services_wait_dimmed_behind_its_lock_but_the_reservation_answers) {
    start({.profile = "early", .device = {.screen_height = 1024}});
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB3));
    const auto picture = game->find_all("overview_img/dungeon/special/1.png");
    ASSERT_EQ(picture.size(), 1u);
    EXPECT_NEAR(picture[0].box.width, 560, 1);
    EXPECT_NEAR(picture[0].box.height, 200, 1);
    const auto enter = game->find_all(lang_text(lang_enum::DUNGEON_ENTER));
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_GT(enter[0].box.center().x, picture[0].box.right() - 100) << "at the entrance's right end";
    game->tap(enter[0].box.center());
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    game->tap(picture[0].box.center());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_REWARD));
    game->back();
    game->run(1);

    const auto* const move_1f = logic::shop::shop_item_data::local_data::getInstance().get_item(83);
    ASSERT_TRUE(move_1f);
    const auto price = game->find_all(UserCurrency::thousandsSeperate(move_1f->cost));
    ASSERT_EQ(price.size(), 1u);
    game->tap(price[0].box.center());
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    // The page holds still: a drag moves none of it.
    const engine::point from = price[0].box.center();
    game->drag(from, {from.x, from.y - 300}, 0.3);
    game->run(2);
    const auto reserve = game->find_all("?????");
    ASSERT_EQ(reserve.size(), 1u);
    EXPECT_EQ(game->find_all(UserCurrency::thousandsSeperate(move_1f->cost))[0].box.y, price[0].box.y);
    EXPECT_LE(reserve[0].box.bottom(), picture[0].box.y + 608) << "the last service whole in the page";
    // The enter button and the three services' buttons at the picture's own size, beside the picture's touch area.
    int buttons = 0;
    for (const auto& button : game->find_all("btn_buy")) {
        if (button.box.x == picture[0].box.x) continue;
        ++buttons;
        EXPECT_NEAR(button.box.width, 144, 0.5);
        EXPECT_NEAR(button.box.height, 124, 0.5);
    }
    EXPECT_EQ(buttons, 4);
    const int sounds = effects_started();
    ASSERT_TRUE(press("?????"));
    EXPECT_EQ(effects_started(), sounds) << "a service's button acts without a click";
    ASSERT_TRUE(await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP));
    EXPECT_TRUE(shows(lang_text(lang_enum::IB_RESERVE_LIMIT)));
}

// The services' plates are lower than their picture, yet each service's name and its two lines of what it does stand
// whole inside the plate's gold rim, at the sizes they are set in.
TEST_F(journey_test, the_bridges_services_keep_their_lines_inside_the_plates_rim) {
    constexpr double RIM_INSET = 10;
    constexpr double RIM_RIGHT = 474;
    constexpr double LEADING_SHARE = 0.15;
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        start({.profile = "late", .device = {.language = language, .screen_height = 1707}});
        ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB3));
        int lines = 0;
        for (const int id : {lang_enum::IB_1F, lang_enum::IB_1F_DESC, lang_enum::IB_MOVE, lang_enum::IB_MOVE_DESC,
                             lang_enum::IB_RESERVE, lang_enum::IB_RESERVE_DESC})
            for (const auto& each : game->find_all(lang_text(id))) {
                const auto* const txt = dynamic_cast<const engine::text_field*>(each.node);
                if (!txt) continue;
                SCOPED_TRACE(txt->text());
                ++lines;
                const engine::rect plate = txt->parent()->global_bounds();
                const engine::rect ink = txt->text_bounds();
                const engine::point top_left = txt->local_to_global({ink.x, ink.y});
                const engine::point foot =
                    txt->local_to_global({ink.right(), ink.bottom() - LEADING_SHARE * txt->fitted_size()});
                EXPECT_EQ(txt->fitted_size(), txt->format().size) << "set at its full size";
                EXPECT_GE(top_left.y, plate.y + RIM_INSET);
                EXPECT_LE(foot.y, plate.bottom() - RIM_INSET);
                EXPECT_LE(foot.x, plate.x + RIM_RIGHT);
            }
        EXPECT_EQ(lines, 6);
    }
}

// The bridge's entrance redraws its line when the bridge's progress changes; coming back to its tab touches only the
// enter button, and the picture is loaded once.
TEST_F(journey_test, the_bridges_entrance_follows_the_floor_and_a_later_showing_keeps_its_lines) {
    start({.profile = "late", .device = {.screen_height = 1024}});
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB3));
    auto& bridge = logic::infinite_bridge::infinite_bridge_info_manager::getInstance();
    const auto* const row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        logic::dungeon_special::dungeon_special_enum::INDEX_INFINITE_BRIDGE);
    ASSERT_TRUE(row);
    const auto line_at = [&](int in_floor) {
        return lang_text(lang_enum::IB_STATE, row->name(), bridge.revival_count() + 1, in_floor);
    };
    ASSERT_EQ(game->find_all(line_at(bridge.current_stage())).size(), 1u);

    const int floor = bridge.current_stage() + 7;
    bridge.current_stage(floor);
    bridge.dispatch_event(logic::infinite_bridge::infinite_bridge_info_manager::EVENT_REFRESH);
    game->run(1);
    EXPECT_EQ(game->find_all(line_at(floor)).size(), 1u);

    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB1)));
    game->run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB3)));
    game->run(1);
    EXPECT_EQ(game->find_all(line_at(floor)).size(), 1u);
    EXPECT_EQ(game->find_all(lang_text(lang_enum::DUNGEON_ENTER)).size(), 1u);
    EXPECT_EQ(game->find_all("overview_img/dungeon/special/1.png").size(), 1u);
}

// The entrance on a short screen, on a Sunday.
class sunday_entrance : public dungeon {
protected:
    void SetUp() override {
        drive::options options{.profile = "late", .now = SUNDAY_NOON};
        options.device.screen_height = 1024;
        start(options);
    }
    static constexpr double SUNDAY_NOON = 1798372800;
};

// A short quick drag that starts on a row's button moves the list, and the button under the finger neither enters
// nor clicks.
TEST_F(sunday_entrance, a_drag_from_a_row_s_button_neither_enters_nor_clicks) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB1));
    // A free entry's button, or the price of one key.
    const auto button = [this] {
        auto shown = game->find_all(lang_text(lang_enum::ENTER_FREE));
        if (shown.empty()) shown = game->find_all("x1");
        return shown;
    };
    ASSERT_FALSE(button().empty());
    const engine::point from = button().front().box.center();
    const int sounds = effects_started();
    game->drag(from, {from.x, from.y - 40}, 0.1);
    game->run(1);
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    EXPECT_EQ(effects_started(), sounds);
    // The same button, touched, enters.
    game->tap(button().front().box.center());
    EXPECT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
}

// Each page's list is measured once, where the popup stands the page; at every showing it takes presses there.
TEST_F(sunday_entrance, every_page_s_list_takes_presses_where_it_stands) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB1));
    for (const int tab : {lang_enum::DUNGEON_TAB1, lang_enum::DUNGEON_TAB2, lang_enum::DUNGEON_TAB4,
                          lang_enum::DUNGEON_TAB5, lang_enum::DUNGEON_TAB1}) {
        ASSERT_TRUE(press(lang_text(tab)));
        game->run(1);
        engine::clear_problems();
        game->check_screen();
        EXPECT_EQ(engine::problems(), std::vector<std::string>()) << lang_text(tab);
    }
}

// A page that has been shown keeps where it was scrolled to while other tabs show; a page shown first starts at its
// top.
TEST_F(sunday_entrance, each_page_of_the_entrance_keeps_its_scroll_while_another_tab_shows) {
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB4));
    const std::vector<std::string> top_of_cubes = cube_names_shown(*game);
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB1)));
    game->run(1);
    const auto names = dungeon_names();
    const auto before = heights_of(*game, names);
    game->drag({384, 900}, {384, 200}, 0.3);
    game->run(3);
    const auto scrolled = heights_of(*game, names);
    ASSERT_NE(scrolled, before) << "the dungeons' page scrolls";
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB4)));
    game->run(1);
    EXPECT_EQ(cube_names_shown(*game), top_of_cubes);
    ASSERT_TRUE(press(lang_text(lang_enum::DUNGEON_TAB1)));
    game->run(1);
    EXPECT_EQ(heights_of(*game, names), scrolled);
}

// Each of today's free weekday dungeons goes to the front in turn, so on Sunday the page reads from Saturday back;
// the order stays while the page is open, and only the free entries follow a new day.
TEST_F(sunday_entrance, the_weekday_dungeons_are_listed_once_with_todays_free_ones_in_front) {
    auto& cubes = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    ASSERT_TRUE(open_dungeon_entrance(lang_enum::DUNGEON_TAB4));
    ASSERT_EQ(cubes.today(), logic::cube_dungeon::cube_dungeon_enum::DB_DAY_SUN);
    const std::vector<std::string> order = cube_names_shown(*game);
    ASSERT_GE(order.size(), 3u);
    const auto name_of = [](int in_dungeon) {
        return logic::dungeon_special::data::local_data::getInstance()
            .get_data_using_index(
                logic::cube_dungeon::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(in_dungeon))
            ->name();
    };
    EXPECT_EQ(order[0], name_of(logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_SAT));
    EXPECT_EQ(order[1], name_of(logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_FRI));
    EXPECT_EQ(order[2], name_of(logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_THU));
    EXPECT_EQ(game->find_all(lang_text(lang_enum::ENTER_FREE)).size(), order.size());

    // The server's day turns while the page is open.
    cubes.today_set_from_server(logic::cube_dungeon::cube_dungeon_enum::DB_DAY_WED);
    cubes.dispatch_refresh_free_count();
    game->run(1);
    EXPECT_EQ(cube_names_shown(*game), order);
    const auto free = game->find_all(lang_text(lang_enum::ENTER_FREE));
    const auto wednesday = game->find_all(cube_banner(logic::cube_dungeon::cube_dungeon_enum::INDEX_DUNGEON_WED));
    ASSERT_EQ(free.size(), 1u);
    ASSERT_EQ(wednesday.size(), 1u);
    EXPECT_NEAR(free[0].box.center().y, wednesday[0].box.center().y, 70);
}

TEST_F(dungeon, the_free_entries_are_the_servers_so_an_offline_entry_pays_a_key_and_the_count_outlives_restarts) {
    using logic::dungeon::dungeon_free_count_info_manager;
    // The entrance asks the server afresh each time it opens.
    const auto free_at_entrance = [this]() -> int {
        if (!press("menu/dungeon") || !await_popup(popup_enums::POPUP_DUNGEON_READY)) return -1;
        game->run(1);
        const int count = dungeon_free_count_info_manager::getInstance().get_count();
        game->back();
        game->run(1);
        return count;
    };
    // A start of the game starts the local server too.
    const auto restart = [this](bool in_server_running) {
        game->restart();
        if (!in_server_running) game->set_server_running(false);
        return game->log_in();
    };
    const int free_before = free_at_entrance();
    ASSERT_GE(free_before, 1);

    ASSERT_TRUE(restart(false));
    EXPECT_EQ(free_at_entrance(), 0);
    const double keys_before = keys();
    const std::unique_ptr<drive::side_mode> offline = drive::enter_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(offline);
    EXPECT_EQ(keys(), keys_before - 1);

    // The server heard of no entry, so none of its free ones was taken.
    ASSERT_TRUE(restart(true));
    EXPECT_EQ(free_at_entrance(), free_before);
    const double keys_online = keys();
    const std::unique_ptr<drive::side_mode> online = drive::enter_side_mode(*game, "dungeon", 0);
    ASSERT_TRUE(online);
    game->run(1);
    EXPECT_EQ(keys(), keys_online);
    EXPECT_EQ(dungeon_free_count_info_manager::getInstance().get_count(), free_before - 1);

    // Both ends start again, and the spent entry stays spent.
    game->set_server_running(false);
    game->set_server_running(true);
    game->run(1);
    ASSERT_TRUE(restart(true));
    EXPECT_EQ(free_at_entrance(), free_before - 1);
}

// An entry question or a reward list opened without its row shows no dungeon: it closes at once and takes nothing.
TEST_F(dungeon, a_dungeon_s_popup_without_its_row_closes_at_once) {
    const std::pair<const char*, unsigned> questions[] = {
        {"a five-act dungeon", popup_enums::POPUP_DUNGEON_ENTER_CONFIRM},
        {"a special mode", popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM},
        {"a dungeon's rewards", popup_enums::POPUP_DUNGEON_REWARD},
    };
    const double gold_before = gold();
    const double keys_before = keys();
    for (const auto& [name, id] : questions) {
        popup_manager::getInstance().show(id);
        game->run(2);
        EXPECT_FALSE(game->state().shows(id)) << name;
        EXPECT_TRUE(game->find_all(lang_text(lang_enum::TXT_CONFIRM)).empty()) << name;
    }
    EXPECT_EQ(gold(), gold_before);
    EXPECT_EQ(keys(), keys_before);
}

// A second showing without a row, as while the question still loads, keeps the row it was given; the special
// modes' question as the five-act dungeon's.
TEST_F(dungeon, the_confirm_keeps_its_row_through_a_showing_without_one) {
    struct question {
        const char* name;
        unsigned id;
        std::function<void(bool)> show;
    };
    const question questions[] = {
        {"a five-act dungeon", popup_enums::POPUP_DUNGEON_ENTER_CONFIRM,
         [](bool in_with_row) {
             popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM,
                                               in_with_row ? first_dungeon() : dungeon_enter_confirm_arg{});
         }},
        {"a special mode", popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
         [](bool in_with_row) {
             popup_manager::getInstance().show(
                 popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
                 in_with_row ? dungeon_special_enter_confirm_arg{logic::dungeon_special::data::local_data::getInstance()
                                                                     .get_data_using_index(
                                                                         logic::dungeon_special::dungeon_special_enum::
                                                                             INDEX_BOSS_DUNGEON)}
                             : dungeon_special_enter_confirm_arg{});
         }},
    };
    for (const question& asked : questions) {
        SCOPED_TRACE(asked.name);
        asked.show(true);
        asked.show(false);
        ASSERT_TRUE(await_popup(asked.id));
        game->run(0.5);
        asked.show(false);
        game->run(0.5);
        EXPECT_TRUE(game->state().shows(asked.id));
        EXPECT_EQ(game->find_all(lang_text(lang_enum::CUBE_DUNGEON_ENTER)).size(), 1u);
        popup_manager::getInstance().hide(asked.id);
        game->run(1);
        ASSERT_FALSE(game->state().shows(asked.id));
    }
}

// The confirm draws its fields in their order: the sigil, the close and enter buttons, the description, the cost.
TEST_F(dungeon, the_confirm_draws_sigil_close_enter_description_and_cost_in_that_order) {
    logic::dungeon::dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(1);
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM, first_dungeon());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    game->run(0.5);
    const auto nodes = game->nodes();
    const auto at = [&](auto in_match) {
        const auto found = std::ranges::find_if(nodes, in_match);
        return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
    };
    const auto named = [&](std::string_view in_part) {
        return at([in_part](const engine::shown_node& in_node) {
            return in_node.description.name.find(in_part) != std::string::npos;
        });
    };
    const auto text = [&](const std::string& in_text) {
        return at([&in_text](const engine::shown_node& in_node) { return in_node.description.text == in_text; });
    };
    const int sigil = named("magic_print_popup");
    const int close = named("btn_close");
    const int enter = text(lang_text(lang_enum::TXT_CONFIRM));
    const int desc = text(lang_text(lang_enum::CUBE_DUNGEON_ENTER));
    const int cost = text(lang_text(lang_enum::ENTER_FREE));
    ASSERT_GE(sigil, 0);
    ASSERT_GE(cost, 0);
    EXPECT_LT(sigil, close);
    EXPECT_LT(close, enter);
    EXPECT_LT(enter, desc);
    EXPECT_LT(desc, cost);
}

TEST_F(dungeon, the_confirm_turns_its_free_entry_into_the_key_price_when_the_server_goes_away) {
    logic::dungeon::dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(1);
    ASSERT_GE(logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count(), 1);
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM, first_dungeon());
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM));
    game->run(0.5);
    // The free entry shows no picture; the key price shows the key beside its amount.
    const auto shows_key = [&] {
        return std::ranges::any_of(game->nodes(),
                                   [](const engine::shown_node& in_node) { return in_node.description.name == "key"; });
    };
    EXPECT_EQ(game->find_all(lang_text(lang_enum::ENTER_FREE)).size(), 1u);
    EXPECT_TRUE(game->find_all("x1").empty());
    EXPECT_FALSE(shows_key());

    logic::Session::getInstance().set_network_disable(false);
    game->run(0.1);
    EXPECT_TRUE(game->find_all(lang_text(lang_enum::ENTER_FREE)).empty());
    EXPECT_EQ(game->find_all("x1").size(), 1u);
    EXPECT_TRUE(shows_key());
}

// A player back with a long outbox who enters at once pays with the free entry, the token or the weekday's free
// entry that the server holds: the entrance waits for the server's counts, which are read after every report made
// before them.
TEST_F(dungeon, an_entry_made_while_a_long_outbox_drains_waits_for_it_and_pays_what_the_server_holds) {
    using logic::network::http_connect;
    namespace cube = logic::cube_dungeon;
    // A start makes the rules and the tables anew, so they are looked up after each.
    const auto weekdays = []() -> cube::cube_dungeon_manager& { return cube::cube_dungeon_manager::getInstance(); };
    cube::cube_dungeon_connect_manager::getInstance().free_count_refresh();
    game->run(1);
    ASSERT_TRUE(cube::COUNTS.is_known());
    int free_today = 0;
    while (!weekdays().is_free_enable_day(free_today)) ++free_today;
    const auto weekday_row = [&] {
        return logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
            cube::cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(free_today));
    };
    ASSERT_TRUE(weekday_row());

    struct entrance {
        const char* name;
        std::function<void()> open;
        std::function<int()> free_left;
        const logic::dungeon::dungeon_entry::server_counts& counts;
    };
    const entrance entrances[] = {
        {"a five-act dungeon",
         [] { popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM, first_dungeon()); },
         [] { return logic::dungeon::dungeon_free_count_info_manager::getInstance().get_count(); },
         logic::dungeon::dungeon_entry::DUNGEON.counts},
        {"the boss dungeon",
         [] {
             popup_manager::getInstance().show(
                 popup_enums::POPUP_DUNGEON_SPECIAL_ENTER_CONFIRM,
                 {logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
                     logic::dungeon_special::dungeon_special_enum::INDEX_BOSS_DUNGEON)});
         },
         [] { return logic::dungeon::dungeon_cooltime_manager::getInstance().count(); },
         logic::dungeon::dungeon_entry::SPECIAL.counts},
        {"the weekday dungeon free today",
         [&] { popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {weekday_row()}); },
         [&] { return weekdays().free_count(); }, cube::COUNTS},
    };
    constexpr int REPORTS = 3000;
    for (const entrance& door : entrances) {
        SCOPED_TRACE(door.name);
        // Offline play leaves its reports queued.
        game->set_server_running(false);
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        for (int report = 0; report < REPORTS; ++report)
            http_connect::getInstance().post("day_dungeon_play_count_reset_req", {{"index", (free_today + 1) % 6}});
        game->run(0.2);
        game->set_server_running(true);
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));

        const double keys_before = keys(), gold_before = gold();
        ASSERT_GT(http_connect::getInstance().outbox().size(), REPORTS / 3u) << "the outbox is still long";
        door.open();
        game->run(0.1);
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
        ASSERT_TRUE(game->run_until(
            [] { return stage_manager::getInstance().current_stage_id() != stage_enum::ID_WORLD; }, 60));
        EXPECT_EQ(keys(), keys_before);
        EXPECT_EQ(gold(), gold_before);
        EXPECT_EQ(http_connect::getInstance().waiting("day_dungeon_play_count_reset_req"), 0)
            << "the counts were read before the reports made ahead of them";
        // What it paid with is gone from the server's count as well.
        const int left_here = door.free_left();
        ASSERT_TRUE(game->run_until([] { return http_connect::getInstance().outbox().empty(); }, 120));
        door.counts.ask();
        game->run(1);
        EXPECT_EQ(door.free_left(), left_here);
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

// The driver's way into a mode fetches the free entries as the entrance does, even where no screen has asked yet.
// The dungeon lines its team up 180 higher for the result, so a pet's level-up burst rises with its place there.
TEST_F(dungeon, a_pets_level_up_burst_stands_at_its_raised_result_place) {
    const std::unique_ptr<drive::side_mode> mode = fight_without_stones(*game, 1);
    ASSERT_TRUE(mode->is_fighting());
    stages::dungeon::stage_dungeon& stage = dungeon_stage();
    const obj::pet::pet* const pet = stage.pet_list()->get_pet_using_list_index(0);
    ASSERT_NE(pet, nullptr);
    const auto burst_tops = [&] {
        std::vector<double> tops;
        for (const engine::shown_node& shown : game->find_all("effect_levelup")) tops.push_back(shown.box.y);
        return tops;
    };
    game_manager& hub = game_manager::getInstance();
    hub.dispatch_event(game_enum::EVENT_LEVEL_UP_EFFECT_SHOW, unit_id{obj::unit_enum::UNIT_TYPE_HERO, 0});
    hub.dispatch_event(game_enum::EVENT_LEVEL_UP_EFFECT_SHOW, unit_id{obj::unit_enum::UNIT_TYPE_PET, pet->index()});
    game->run(0.1);
    const std::vector<double> tops = burst_tops();
    ASSERT_EQ(tops.size(), 2U);
    const logic::util::position hero_place = stages::result_places::get_hero_base_pos(*stage.hero());
    const logic::util::position pet_place = stages::result_places::get_pet_base_pos(
        {hero_place.x(), hero_place.y() - 180}, stage.pet_list()->get_list_index(pet->index()));
    EXPECT_NEAR(std::abs(tops[1] - tops[0]), std::abs(pet_place.y() - hero_place.y()), 0.5);
}

TEST_F(dungeon, the_drivers_way_in_spends_a_free_entry_while_one_is_left_and_keeps_the_keys) {
    using logic::dungeon::dungeon_cooltime_manager;
    using logic::dungeon::dungeon_free_count_info_manager;
    for (const char* mode : {"dungeon", "boss_dungeon"}) {
        SCOPED_TRACE(mode);
        // A fresh start, whose counts no screen has fetched yet.
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        dungeon_free_count_info_manager::getInstance().reset();
        dungeon_cooltime_manager::getInstance().reset();
        const double keys_before = keys(), gold_before = gold();
        ASSERT_TRUE(drive::enter_side_mode(*game, mode, 0));
        game->run(1);
        EXPECT_EQ(keys(), keys_before);
        EXPECT_EQ(gold(), gold_before);
    }
}

} // namespace
} // namespace packbound

namespace packbound {
namespace {

class dungeon_killed : public journey_test {
protected:
    void SetUp() override {
        start({.profile = "late", .server = "off"});
        logic::user::user_data::getInstance().key_add(TRIALS, "");
    }

    static constexpr int TRIALS = 20;

    static double keys() { return logic::user::user_data::getInstance().key(); }
    static bool holds_credit() {
        return logic::dungeon::dungeon_entry_credit::getInstance().is_paid(game_enum::GAME_TYPE_DUNGEON);
    }
    static double gold() { return logic::user::user_data::getInstance().gold(); }
    static double ruby() { return logic::user::user_data::getInstance().ruby(); }

    // Ends the game as if the process were killed and starts it again on the same folder.
    void kill_and_start() {
        game->restart();
        ASSERT_TRUE(game->log_in());
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
    }
};

TEST_F(dungeon_killed, at_any_moment_of_an_entry_or_a_result_no_price_goes_without_its_run_nor_a_reward_twice) {
    // The game seeds its own chance at every start, so the moments come from elsewhere.
    std::mt19937 moments(18);
    std::uniform_real_distribution<double> entry_moment(0, 30);
    // From the last act's first kill to a little after the result has opened.
    std::uniform_real_distribution<double> result_moment(0, 45);
    int runs_begun = 0, runs_paid = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        SCOPED_TRACE(trial);
        ASSERT_TRUE(await_stage(stage_enum::ID_WORLD, 60));
        if (trial % 2 == 0) {
            // A key, or an entry paid for before, is what the next run costs.
            const double tokens_before = keys() + holds_credit();
            // A start loads the tables anew.
            ASSERT_TRUE(logic::dungeon::dungeon_entry::enter_dungeon(
                *logic::dungeon::data::local_data::getInstance().get_data_using_index(0)));
            game->run(entry_moment(moments));
            const bool has_begun = !holds_credit();
            ASSERT_NO_FATAL_FAILURE(kill_and_start());
            const double tokens_after = keys() + holds_credit();
            EXPECT_EQ(tokens_after, has_begun ? tokens_before - 1 : tokens_before)
                << "a price is kept until its run begins, and spent once it has";
            runs_begun += has_begun;
            continue;
        }
        const std::unique_ptr<drive::side_mode> mode = drive::enter_side_mode(*game, "dungeon", 0);
        ASSERT_TRUE(mode) << game->state().describe();
        for (int glance = 0; glance < 4000 && !mode->is_fighting(); ++glance) {
            mode->tend(*game);
            game->run(0.25);
        }
        ASSERT_TRUE(mode->is_fighting()) << game->state().describe();
        stages::dungeon::game_data& run = *dungeon_stage().game_data();
        run.wave_phase = logic::dungeon::dungeon_enum::MAX_ACT;
        run.reset_appear_count();
        const double gold_before = gold(), ruby_before = ruby();
        ASSERT_TRUE(game->run_until([] { return dungeon_stage().brain()->is_battle_mode(); }, 120));
        const double delay = result_moment(moments);
        for (double waited = 0; waited < delay; waited += 0.1) {
            if (dungeon_stage().brain() && dungeon_stage().brain()->is_battle_mode())
                for_each_unit(*dungeon_stage().monster_list(), [](obj::unit::unit& in_monster) { in_monster.dead(); });
            game->run(0.1);
        }
        const double gold_paid = gold() - gold_before, ruby_paid = ruby() - ruby_before;
        ASSERT_NO_FATAL_FAILURE(kill_and_start());
        // The result pays its acts whole or not at all, and never again after a start.
        const double gold_kept = gold() - gold_before, ruby_kept = ruby() - ruby_before;
        EXPECT_TRUE(gold_kept == 0 || gold_kept == gold_paid) << gold_kept << " of " << gold_paid;
        EXPECT_TRUE(ruby_kept == 0 || ruby_kept == ruby_paid) << ruby_kept << " of " << ruby_paid;
        if (gold_paid > 0 && ruby_paid > 0) {
            EXPECT_EQ(gold_kept > 0, ruby_kept > 0);
        }
        runs_paid += gold_kept > 0;
    }
    // The moments fall on both sides of the payments.
    EXPECT_GT(runs_begun, 0);
    EXPECT_LT(runs_begun, TRIALS / 2);
    EXPECT_GT(runs_paid, 0);
    EXPECT_LT(runs_paid, TRIALS / 2);
}

} // namespace
} // namespace packbound
