#include <functional>
#include <utility>

#include "engine/runtime/clock.h"
#include "engine/vexel/texture.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/loading/loading_manager.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_enum.h"
#include "game/logic/story/story_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/ui/reward_after_ad.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/obj/reward_ad_maker/reward_ad_maker.h"
#include "game/obj/reward_maker/reward_maker.h"
#include "game/stages/game/bg/bg_list.h"
#include "game/stages/game/game_ui/word/word.h"
#include "game/stages/game/scene/boss_room_pieces.h"
#include "game/stages/game/scene/field_layers.h"
#include "game/stages/game/scene/ui_scene.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/game/state/battle/battle_states.h"
#include "game/stages/game/state/boss_stage/boss_stage_states.h"
#include "game/stages/game/util/util_reward.h"
#include "game/stages/infinite_bridge/util/util_reward.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"
#include "game/stages/ingame_abstract/util/util_reward_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/field_test.h"
#include "tools/drive/side_mode.h"

namespace packbound {
namespace {

using logic::stage_data::stage_data_manager;

constexpr double LONGEST_STAGE_SECONDS = 900;
constexpr std::int64_t BATTLE_TEXTURE_BUDGET = 96'000'000;

class campaign : public field_test {
protected:
    // A fight on that normal stage that neither side can end: the waves never run out and the hero does not fall.
    void hold_a_fight(int in_stage) {
        start({.profile = "mid"});
        ASSERT_TRUE(game->battle(0, in_stage));
        ASSERT_TRUE(await_fight());
        make_monsters_endless();
        field().hero()->unbeatable_start(600);
    }

    static void announce(const engine::event<>& in_event) { game_manager::getInstance().dispatch_event(in_event); }
    static void play_by_itself_at(int in_speed_type) {
        logic::game::save_data::getInstance().control_type(game_enum::CONTROL_TYPE_AUTO);
        logic::game::save_data::getInstance().game_speed_type(in_speed_type);
    }

    // Answers the popup that ends the run, or -1 when none comes.
    int await_ending() {
        int ending = -1;
        const auto has_ended = [&] {
            peak_texture_bytes = std::max(peak_texture_bytes, engine::texture::live_bytes());
            for (const int id : {int{popup_enums::POPUP_RESULT}, int{popup_enums::POPUP_REVIVAL},
                                 int{popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM}})
                if (popup_manager::getInstance().is_show(id)) ending = id;
            return ending >= 0;
        };
        game->run_until(has_ended, LONGEST_STAGE_SECONDS);
        return ending;
    }
    testing::AssertionResult leave_for_hub() {
        popup_manager::getInstance().hide_all();
        announce(EventIDManager::BACK);
        return await_stage(stage_enum::ID_WORLD);
    }
    // What the result's arrow does, without the popups before it.
    void go_on_to(int in_stage) {
        popup_manager::getInstance().hide_all();
        stage_data_manager::getInstance().set_current_stage_using_level(0, in_stage, false);
        announce(game_enum::EVENT_NEXT_STAGE);
    }
    void tap_cloud(const engine::sprite& in_cloud) {
        game->tap({in_cloud.x() + in_cloud.width() / 2, in_cloud.y() + in_cloud.height() / 2});
    }

    std::int64_t peak_texture_bytes = 0;
};

TEST_F(campaign, a_boss_stays_locked_across_a_restart_and_its_story_comes_before_the_next_stage) {
    start({.profile = "early"});
    ASSERT_TRUE(game->battle(0, 10));
    ASSERT_TRUE(game->run_until(
        [] {
            if (!is_fighting()) return false;
            const bool is_boss_wave = field().game_data()->is_boss_appear_phase();
            EXPECT_EQ(field().deco_btm_scene()->boss_gate()->visible(), is_boss_wave);
            fell_monsters();
            return is_boss_wave;
        },
        120));
    // The way in ends by time: the room stands within about a frame's scroll of its place.
    EXPECT_NEAR(field().bg_scene()->bg_boss_stage()->y(), 0, 12);
    ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
    EXPECT_EQ(game->state().cleared, 10);

    start();
    EXPECT_FALSE(game->battle(0, 10));
    ASSERT_TRUE(game->battle(0, 11));
    ASSERT_TRUE(await_stage(stage_enum::ID_STORY));
    EXPECT_EQ(logic::story::story_manager::getInstance().reserved_show_index, 3);
    // The run waits behind the story as it was built, and starts from it when the story ends.
    const stages::controller_abstract* const waiting = field().controller();
    ASSERT_NE(waiting, nullptr);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY, 10));
    game->back();
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(field().controller(), waiting);
    // The story stage forgets its scene when it is left.
    EXPECT_EQ(logic::story::story_manager::getInstance().reserved_show_index, -1);

    start({.now = engine::wall_clock_ms() / 1000 + 30 * 60});
    EXPECT_TRUE(game->battle(0, 10));
}

// An ending due as a run starts is shown straight away, the run waiting behind it. The ending leads to the hub, and a
// mode entered from there frees the battle pictures when it is left, so the waiting run is given up: the next one is
// built anew and fights with its pictures.
TEST_F(campaign, an_ending_that_falls_due_on_the_field_leaves_no_battle_behind) {
    start({.profile = "late"});
    auto& seen = logic::story::story_data_manager::getInstance();
    seen.reset();
    for (int scene = 1; scene < 12; ++scene) seen.push_data(scene, true, true);
    seen.push_data(logic::story::story_enum::INDEX_SCENE13, true, true);
    ASSERT_TRUE(game->battle(0, 1));
    ASSERT_TRUE(await_stage(stage_enum::ID_STORY));
    EXPECT_NE(field().controller(), nullptr);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_STORY, 10));
    game->back();
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    EXPECT_EQ(field().controller(), nullptr);
    EXPECT_TRUE(seen.is_exist(logic::story::story_enum::INDEX_SCENE12));

    ASSERT_TRUE(drive::fight_side_mode(*game, "cube_dungeon", 0).won);
    game_manager::getInstance().dispatch_event(EventIDManager::BACK);
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    ASSERT_TRUE(game->battle(0, 1));
    ASSERT_TRUE(game->run_until([] { return field().brain() && field().brain()->is_battle_mode(); }, 30));
    const image_manager& images = image_manager::getInstance();
    EXPECT_NE(images.get_atlas(image_manager::TEXTURE_ATLAS_INGAME), nullptr);
    EXPECT_NE(images.get_atlas(image_manager::TEXTURE_ATLAS_EFFECT), nullptr);
}

// Leaving the field lowers a black curtain of one second that shows the field's own loading picture, then the hub.
TEST_F(campaign, leaving_the_field_lowers_the_fields_own_curtain) {
    hold_a_fight(1);
    popup_manager::getInstance().hide_all();
    announce(EventIDManager::BACK);
    const auto left = [] { return stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD; };
    double curtain_seconds = 0;
    bool shows_picture = false;
    for (double seconds = 0; !left() && seconds < 30; seconds += 1.0 / 60) {
        if (loading_manager::getInstance().is_show_curtain()) curtain_seconds += 1.0 / 60;
        shows_picture = shows_picture || !game->find_all("full_img/game/loading.jpg").empty();
        game->run(1.0 / 60);
    }
    ASSERT_TRUE(left());
    EXPECT_NEAR(curtain_seconds, 1, 0.2);
    EXPECT_TRUE(shows_picture);
}

TEST_F(campaign, a_run_is_granted_at_its_clear_and_a_late_load_does_not_restart_it) {
    start({.profile = "mid"});
    play_by_itself_at(game_enum::GAME_SPEED_TYPE_2X);
    const double gold_before = game->state().gold;
    ASSERT_TRUE(game->battle(0, 5));
    ASSERT_TRUE(game->run_until([] { return field().brain() && field().game_data()->wave_phase == 2; }, 120));
    field().bg()->dispatch_event(stages::bg_list_abstract::EVENT_COMPLETE_LOAD);
    EXPECT_EQ(field().game_data()->wave_phase, 2);
    EXPECT_GT(field().game_data()->gain_gold(), 0);
    EXPECT_EQ(game->state().gold, gold_before);

    ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
    EXPECT_EQ(game->state().gold, gold_before + field().game_data()->total_gain_gold());
}

// A fallen wave is counted and the pause begins before the touches are reset, and only then does its word come up:
// the win word after a wave, the clear word after the last.
TEST_F(campaign, a_fallen_wave_shows_its_word_only_after_the_touches_are_reset) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    struct reset_heard {
        int wave;
        bool is_word_up;
    };
    std::vector<reset_heard> heard;
    const auto is_word_up = [] {
        const stages::ui_scene& hud = *field().ui_scene();
        return hud.result_win()->visible() || hud.result_clear()->visible();
    };
    game_manager::getInstance().add_event_listener(
        game_enum::EVENT_CHARACTER_DARK_LAYER_VISIBLE, owner(), [&](const dark_layer_request& in_request) {
            if (!in_request.visible && (field().state_machine()->current_state() ==
                                        &engine::instance<stages::game::state::battle::state_idle_before_battle>()))
                heard.push_back({field().game_data()->wave_phase, is_word_up()});
        });
    for (int wave = 2; wave <= game_enum::MAX_WAVE + 1; ++wave) {
        ASSERT_TRUE(await_fight()) << wave;
        fell_monsters();
        ASSERT_TRUE(game->run_until([&] { return heard.size() == static_cast<std::size_t>(wave - 1); }, 10)) << wave;
        EXPECT_EQ(heard.back().wave, wave);
        EXPECT_FALSE(heard.back().is_word_up) << wave;
        EXPECT_TRUE(is_word_up()) << wave;
        EXPECT_EQ(field().ui_scene()->result_clear()->visible(), wave > game_enum::MAX_WAVE) << wave;
    }
}

// The gold, the cleared stage, the experience and a boss's rest arrive in one turn, and leaving just after keeps them.
TEST_F(campaign, a_clear_pays_and_records_everything_it_gives_at_once) {
    start({.profile = "mid"});
    const auto hero_exp = [] { return logic::dress::full_set::full_set_info_manager::getInstance().get_exp(0); };
    const auto rest = [] {
        return logic::stage_data::info::stage_data_info_manager::getInstance().get_cooltime_remain_sec(0, 70);
    };
    stage_data_manager::getInstance().clear_challenge_stage(0, 69);
    const drive::game_state before = game->state();
    const double exp_before = hero_exp();
    ASSERT_TRUE(game->battle(0, 70));
    const auto is_paid = [&] {
        if (is_fighting()) fell_monsters();
        return game->state().gold != before.gold;
    };
    ASSERT_TRUE(game->run_until(is_paid, 180));
    const drive::game_state paid = game->state();
    EXPECT_GT(paid.gold, before.gold);
    EXPECT_EQ(paid.cleared, 70);
    EXPECT_GT(hero_exp(), exp_before);
    EXPECT_GT(rest(), 29 * 60);

    game->run(1);
    game->back();
    ASSERT_TRUE(await_popup(popup_enums::POPUP_PAUSE));
    EXPECT_TRUE(shows("- " + lang_text(lang_enum::TXT_GO_TO_WORLD_WARNING)));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_GO_TO_WORLD)));
    ASSERT_TRUE(await_stage(stage_enum::ID_WORLD));
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(game->state().gold, paid.gold);
    EXPECT_EQ(game->state().cleared, 70);
    EXPECT_GT(hero_exp(), exp_before);
    EXPECT_GT(rest(), 0);
}

TEST_F(campaign, a_clear_within_seven_seconds_of_its_start_is_granted_and_recorded_nothing) {
    start({.profile = "mid"});
    const auto hero_exp = [] { return logic::dress::full_set::full_set_info_manager::getInstance().get_exp(0); };
    const drive::game_state before = game->state();
    const double exp_before = hero_exp();
    ASSERT_TRUE(game->battle(0, 61));
    // As if the clock had been hurried: every wave falls at once after a fresh start.
    const auto has_ended = [] {
        if (is_fighting()) {
            field().game_data()->set_start_time();
            fell_monsters();
        }
        return popup_manager::getInstance().is_show(popup_enums::POPUP_RESULT);
    };
    ASSERT_TRUE(game->run_until(has_ended, 180));
    EXPECT_EQ(game->state().gold, before.gold);
    EXPECT_EQ(game->state().cleared, before.cleared);
    EXPECT_EQ(hero_exp(), exp_before);
}

// Blood draws each kind of the pool once and may add bombs after each; the other levels draw with repetition, and
// keep the gold chest and the mini martin away from the early normal stages.
TEST_F(campaign, each_wave_is_drawn_from_its_stage_s_pool) {
    start({.profile = "late"});
    constexpr int BOMBS[] = {obj::monster_enum::INDEX_BOMB_SHORT_RANGE, obj::monster_enum::INDEX_BOMB_MID_RANGE,
                             obj::monster_enum::INDEX_BOMB_LONG_RANGE, obj::monster_enum::INDEX_STICK_MID_RANGE,
                             obj::monster_enum::INDEX_STICK_LONG_RANGE};
    const auto is_bomb = [&](int in_index) {
        return std::find(std::begin(BOMBS), std::end(BOMBS), in_index) != std::end(BOMBS);
    };
    for (const int level :
         {logic::stage_data::stage_data_enum::LEVEL_BLOOD, logic::stage_data::stage_data_enum::LEVEL_NORMAL}) {
        SCOPED_TRACE(level);
        const bool is_blood = level == logic::stage_data::stage_data_enum::LEVEL_BLOOD;
        ASSERT_TRUE(game->battle(level, 15));
        int checked_wave = 0;
        const auto check_wave = [&] {
            if (!is_fighting() || field().game_data()->wave_phase == checked_wave) return false;
            checked_wave = field().game_data()->wave_phase;
            const auto& stages = stage_data_manager::getInstance();
            const auto& row = *stages.get_data_using_level(stages.current_level(), field().game_data()->stage_level);
            std::vector<int> pool;
            for (const obj::unit_index_lv_data& entry : row.enemy_data()) pool.push_back(entry.index());
            std::vector<int> drawn;
            int bombs = 0;
            for_each_unit(*field().monster_list(), [&](const obj::unit::unit& in_monster) {
                if (row.boss_data() && in_monster.index() == row.boss_data()->index() &&
                    checked_wave == game_enum::MAX_WAVE)
                    return;
                if (is_blood && is_bomb(in_monster.index()))
                    ++bombs;
                else
                    drawn.push_back(in_monster.index());
            });
            const int wanted =
                row.get_enemy_count(checked_wave) - (row.boss_data() && checked_wave == game_enum::MAX_WAVE ? 1 : 0);
            for (const int index : drawn) EXPECT_NE(std::find(pool.begin(), pool.end(), index), pool.end()) << index;
            if (is_blood) {
                EXPECT_EQ(std::ssize(drawn), std::min<std::ptrdiff_t>(wanted, std::ssize(pool)));
                // A kind may stand in the pool twice, at two levels.
                for (const int index : drawn)
                    EXPECT_LE(std::count(drawn.begin(), drawn.end(), index),
                              std::count(pool.begin(), pool.end(), index))
                        << index;
                EXPECT_LE(bombs, 2 * std::ssize(drawn));
            } else {
                EXPECT_EQ(std::ssize(drawn), wanted);
            }
            fell_monsters();
            return checked_wave == game_enum::MAX_WAVE;
        };
        ASSERT_TRUE(game->run_until(check_wave, 240));
        ASSERT_TRUE(leave_for_hub());
    }
}

TEST_F(campaign, the_clouds_pay_for_touches_and_for_one_advert) {
    ASSERT_NO_FATAL_FAILURE(hold_a_fight(58));

    obj::reward_maker& white = *field().reward_maker();
    while (!white.did_appear()) white.check_appear();
    game->run(5);
    field().reward_list()->set_touchable(false); // or the coins would catch the touches
    for (int touch = 0; touch < 40; ++touch) tap_cloud(white);
    EXPECT_EQ(field().reward_list()->data().size(), 31U);

    obj::reward_ad_maker& black = *field().reward_ad_maker();
    while (!black.visible()) black.check_appear();
    game->run(5);
    const std::size_t rewards_before = field().game_data()->total_gain_reward_during_game_vec().size();
    tap_cloud(black);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    EXPECT_TRUE(field().game_data()->is_pause);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(game->run_until([&] { return !black.visible(); }, 20));
    EXPECT_EQ(field().game_data()->total_gain_reward_during_game_vec().size(), rewards_before + 1);
}

// No mode shows the advert box; shown, it asks once and goes with either answer, leaving the battle to go on.
TEST_F(campaign, the_advert_box_asks_and_goes_with_either_answer) {
    ASSERT_NO_FATAL_FAILURE(hold_a_fight(58));
    obj::reward::ui::reward_list& drops = *field().reward_list();
    EXPECT_FALSE(drops.clear_reward_after_ad());
    for (const int answer : {lang_enum::TXT_NO, lang_enum::TXT_YES}) {
        SCOPED_TRACE(answer);
        ASSERT_TRUE(drops.show_reward_after_ad(300, 500));
        const obj::reward_after_ad& box = *drops.reward_after_ad();
        EXPECT_TRUE(box.visible());
        game->tap({300 + box.width() / 2, 500 + box.height() / 2});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
        EXPECT_TRUE(field().game_data()->is_pause);
        ASSERT_TRUE(press(lang_text(answer)));
        EXPECT_EQ(drops.reward_after_ad(), nullptr);
        EXPECT_FALSE(drops.clear_reward_after_ad());
        ASSERT_TRUE(game->run_until([] { return !field().game_data()->is_pause; }, 5));
    }
}

// The bridge's cloud drops belong to the bridge: on the campaign's field they answer false and record nothing.
TEST_F(campaign, the_bridge_drop_rules_refuse_another_stage) {
    ASSERT_NO_FATAL_FAILURE(hold_a_fight(12));
    const std::size_t rewards_before = field().game_data()->total_gain_reward_during_game_vec().size();
    const std::size_t drops_before = field().reward_list()->data().size();
    auto bridge_drops = engine::make<stages::infinite_bridge::util::util_reward>();
    EXPECT_FALSE(bridge_drops->make_reward_during_game(&field(), 7, 1, 10, 100, 200, 0, 0, false, {}));
    EXPECT_EQ(field().game_data()->total_gain_reward_during_game_vec().size(), rewards_before);
    EXPECT_EQ(field().reward_list()->data().size(), drops_before);
}

TEST_F(campaign, a_grave_opens_to_a_touch_that_ends_on_it_and_a_shut_one_stays_deaf) {
    ASSERT_NO_FATAL_FAILURE(hold_a_fight(12));
    int opened = 0;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_HIDE_OBJ_TOUCH, owner(), [&] { ++opened; });
    obj::monster::monster* hidden = field().monster_list()->data().front().get();
    // Touchable as a monster of a wave that has just come is; the fight's target marks had taken that away.
    hidden->set_touchable(true);
    const auto tap_grave = [&] { game->tap({hidden->x(), hidden->y() - 10}); };

    hidden->appear_hide_obj(false);
    tap_grave();
    EXPECT_TRUE(hidden->is_hiding());
    EXPECT_TRUE(hidden->disappear_hide_obj_force());
    hidden->appear_hide_obj(true);
    tap_grave();
    EXPECT_FALSE(hidden->is_hiding());
    tap_grave();
    EXPECT_EQ(opened, 1);
}

// The pause popup's own loading would put out the advert's circle, and the fight would go on behind the advert.
TEST_F(campaign, the_back_key_cannot_reach_a_battle_held_for_an_advert) {
    ASSERT_NO_FATAL_FAILURE(hold_a_fight(58));
    obj::reward_ad_maker& black = *field().reward_ad_maker();
    while (!black.visible()) black.check_appear();
    game->run(5);
    field().reward_list()->set_touchable(false);
    tap_cloud(black);
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON_CONFIRM));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    game->run(0.2);
    for (int press = 0; press < 2; ++press) {
        game->back();
        game->run(1);
    }
    EXPECT_FALSE(game->state().shows(popup_enums::POPUP_PAUSE));
    EXPECT_TRUE(field().game_data()->is_pause) << "the advert still plays";
    ASSERT_TRUE(game->run_until([&] { return !field().game_data()->is_pause; }, 20));
    EXPECT_FALSE(black.visible());
    game->back();
    EXPECT_TRUE(await_popup(popup_enums::POPUP_PAUSE)) << "the key is the game's again";
}

// The field's own rules stand on its stage: monsters hide at most once in a run, never in the boss's wave.
TEST_F(campaign, the_field_lets_monsters_hide_once_in_a_run) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    stages::stage_field& stage = field();
    stages::mode_rules& rules = stages::mode_rules::of(&stage);
    ASSERT_EQ(&rules, static_cast<stages::mode_rules*>(&stage));
    stage.game_data()->did_appear_special_type = false;
    EXPECT_EQ(rules.may_monsters_hide(*stage.game_data()), !stage.game_data()->is_boss_appear_phase());
    rules.mark_special_appearance();
    EXPECT_FALSE(rules.may_monsters_hide(*stage.game_data()));
    EXPECT_TRUE(rules.bridge_state());
}

// A drop that lands once the clear has paid the run, as an advert's that ends after it, is granted as it lands.
// Coins count into the run as they fall: a boss leaves three rings of three and a last ring of one to three, an
// ordinary monster one to three, and the summoned martins none.
TEST_F(campaign, a_fallen_monster_drops_coins_that_count_at_once) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    make_monsters_endless();
    stages::stage_field& stage = field();
    // The campaign's drops hold nothing between calls, so a second one drops as the controller's does.
    const auto campaign_drops = engine::make<stages::game::util::util_reward>();
    stages::util_reward_abstract& drops = *campaign_drops;
    const int per_coin = stage.game_data()->gold_per_coin();
    ASSERT_GT(per_coin, 0);
    // The coins that a drop adds, as counted and as shown.
    const auto drop = [&](const std::function<bool()>& in_kill) {
        const int gold = stage.game_data()->gain_gold();
        const auto shown = std::ssize(stage.reward_list()->data());
        const bool answer = in_kill();
        const int counted = stage.game_data()->gain_gold() - gold;
        EXPECT_EQ(counted % per_coin, 0);
        EXPECT_EQ(std::ssize(stage.reward_list()->data()) - shown, counted / per_coin);
        return std::pair{answer, counted / per_coin};
    };
    for (const int summons : {obj::monster_enum::INDEX_MARTIN_MINI, obj::monster_enum::INDEX_MARTIN_MINI_MID_RANGE,
                              obj::monster_enum::INDEX_MARTIN_BOMB})
        EXPECT_EQ(drop([&] { return drops.make_reward_after_monster_dead(&stage, 384, 500, 0, true, summons); }),
                  std::pair(false, 0))
            << summons;
    for (int kill = 0; kill < 8; ++kill) {
        const auto [answer, coins] =
            drop([&] { return drops.make_reward_after_monster_dead(&stage, 384, 500, 0, false, 1); });
        EXPECT_TRUE(answer);
        EXPECT_GE(coins, 1);
        EXPECT_LE(coins, 3);
        const auto [boss_answer, boss_coins] = drop(
            [&] { return drops.make_reward_after_boss_dead(&stage, 384, 500, obj::monster_enum::INDEX_MARTIN_MINI); });
        EXPECT_TRUE(boss_answer);
        EXPECT_GE(boss_coins, 10);
        EXPECT_LE(boss_coins, 12);
    }
    EXPECT_FALSE(drops.make_reward_gold(&stage, 384, 500, 0, 0)) << "no coin, nothing counted";
}

// Two bosses felled within the drop's delay both leave their rings of coins.
TEST_F(campaign, two_bosses_falling_together_both_drop_their_coins) {
    start({.profile = "mid"});
    ASSERT_TRUE(fight());
    make_monsters_endless();
    stages::stage_field& stage = field();
    const int per_coin = stage.game_data()->gold_per_coin();
    ASSERT_GT(per_coin, 0);
    const int gold = stage.game_data()->gain_gold();
    for (int boss = 0; boss < 2; ++boss)
        EXPECT_TRUE(game_etc_manager::getInstance().make_reward(384, 500, true, false, 1));
    game->run(0.1);
    const int coins = (stage.game_data()->gain_gold() - gold) / per_coin;
    EXPECT_GE(coins, 20);
    EXPECT_LE(coins, 24);
}

TEST_F(campaign, a_drop_after_the_clear_is_granted_and_kept) {
    start({.profile = "mid"});
    const double gold = game->state().gold;
    ASSERT_TRUE(game->battle(0, 58));
    const auto is_paid = [&] {
        if (is_fighting()) fell_monsters();
        return game->state().gold != gold;
    };
    ASSERT_TRUE(game->run_until(is_paid, 180));
    const double ruby = game->state().ruby;
    obj::reward_manager::getInstance().dispatch_make_reward(obj::reward_enum::TYPE_RUBY, 0,
                                                            logic::ad::ad_enum::AD_REWARD_RUBY, 384, 600, 0, true);
    game->run(0.1);
    EXPECT_EQ(game->state().ruby, ruby + logic::ad::ad_enum::AD_REWARD_RUBY);
    game->restart();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(game->state().ruby, ruby + logic::ad::ad_enum::AD_REWARD_RUBY);
}

TEST_F(campaign, stage_after_stage_leaves_nothing_behind) {
    start({.profile = "late"});
    play_by_itself_at(game_enum::GAME_SPEED_TYPE_3X);
    std::vector<std::pair<int, std::int64_t>> left_in_hub;
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(game->battle(0, 8));
        ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
        go_on_to(9);
        ASSERT_TRUE(await_fight());
        EXPECT_EQ(field().game_data()->stage_level, 9);
        // The ground's end light is made once per visit, over its picture column.
        EXPECT_EQ(field().bg()->num_children(), 2);
        // The gateway walked through goes with its door once the next stage has begun.
        EXPECT_FALSE(field().bg_scene()->gateway_scene()->visible());
        EXPECT_FALSE(field().deco_scene()->door()->visible());
        ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
        ASSERT_TRUE(leave_for_hub());
        game->run(10);
        left_in_hub.emplace_back(engine::display_object::live_count(), engine::texture::live_bytes());
    }
    EXPECT_EQ(left_in_hub[1], left_in_hub[2]);
}

// Going on to a boss stage waits for the boss's pieces, and their arrival sends the team on.
TEST_F(campaign, going_on_to_a_boss_waits_for_its_pieces_and_then_walks_on) {
    start({.profile = "late"});
    play_by_itself_at(game_enum::GAME_SPEED_TYPE_3X);
    ASSERT_TRUE(game->battle(0, 9));
    ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
    go_on_to(10);
    EXPECT_TRUE(field().brain()->is_result_mode()) << "the boss's atlas and room are still on their way";
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(field().game_data()->stage_level, 10);
    EXPECT_NE(field().deco_btm_scene()->boss_gate(), nullptr);
}

// After a boss the team walks up one screen height, and only then does the next stage start from its intro.
TEST_F(campaign, after_a_boss_the_team_walks_one_screen_up_before_the_next_stage) {
    start({.profile = "late"});
    play_by_itself_at(game_enum::GAME_SPEED_TYPE_3X);
    ASSERT_TRUE(game->battle(0, 10));
    ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
    go_on_to(11);
    using walk_out = stages::game::state::boss_stage::state_boss_stage_go_to_next;
    ASSERT_TRUE(field().state_machine()->current_state() == &engine::instance<walk_out>());
    const double start_y = field().hero()->y();
    double last_y = start_y;
    ASSERT_TRUE(game->run_until(
        [&] {
            if (field().state_machine()->current_state() != &engine::instance<walk_out>()) return true;
            last_y = field().hero()->y();
            return false;
        },
        10));
    EXPECT_NEAR(start_y - last_y, enums::HEIGHT(), 400.0 / 60 * 3.5 + 1) << "one screen height, at 400 a second";
    ASSERT_TRUE(await_fight());
    EXPECT_EQ(field().game_data()->stage_level, 11);
}

// Auto-play and the result's arrow go on without the hub, so nothing is freed by leaving the field.
TEST_F(campaign, stages_chained_on_the_field_stay_within_the_battle_budget) {
    constexpr int FIRST = 41;
    constexpr int LAST = 62; // two bosses, and two changes of region after them
    // The visit keeps every skeleton that it has loaded until it ends, so textures may grow from stage to stage.
    start({.profile = "late", .seed = FIRST});
    play_by_itself_at(game_enum::GAME_SPEED_TYPE_3X);
    ASSERT_TRUE(game->battle(0, FIRST));
    for (int stage = FIRST; stage <= LAST; ++stage) {
        SCOPED_TRACE(stage);
        if (stage > FIRST) go_on_to(stage);
        ASSERT_TRUE(await_fight());
        ASSERT_EQ(field().game_data()->stage_level, stage);
        peak_texture_bytes = 0;
        ASSERT_EQ(await_ending(), popup_enums::POPUP_RESULT);
        EXPECT_LT(peak_texture_bytes, BATTLE_TEXTURE_BUDGET);
    }
}

// A difficulty and the first of twenty stages.
class every_stage : public campaign, public testing::WithParamInterface<std::pair<int, int>> {};

std::vector<std::pair<int, int>> stage_groups() {
    std::vector<std::pair<int, int>> groups;
    for (int level = 0; level < 4; ++level)
        for (int first = 1; first < (level == 3 ? 120 : 100); first += 20) groups.emplace_back(level, first);
    return groups;
}

TEST_P(every_stage, runs_to_its_end_within_the_texture_budget) {
    const auto [level, first] = GetParam();
    start({.profile = "late", .seed = first});
    play_by_itself_at(game_enum::GAME_SPEED_TYPE_3X);
    // The slow builds play only each group's last boss.
    for (int stage = IS_OPTIMISED ? first : first + 19; stage < first + 20; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(game->battle(level, stage));
        peak_texture_bytes = 0;
        ASSERT_GE(await_ending(), 0);
        EXPECT_LT(peak_texture_bytes, BATTLE_TEXTURE_BUDGET);
        ASSERT_TRUE(leave_for_hub());
    }
}

INSTANTIATE_TEST_SUITE_P(campaign, every_stage, testing::ValuesIn(stage_groups()));

} // namespace
} // namespace packbound
