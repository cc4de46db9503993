/*
 * Starts the whole application on a simulated device and follows it through screen metrics,
 * language, registration, foreground changes, network prompts, sound and the loading of tables and
 * saves. The tests act as the outside world does, by changing the device, sending host events,
 * pressing buttons and letting time run. They then read the state of the singletons or the order
 * of the events heard. Several tests tear the engine down and start it again, because the values
 * they check are taken during start-up.
 */
#include "game/main.h"

#include <type_traits>

#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/layer/layer_manager.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/save_data/save_obj_info_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/sound/sound_item.h"
#include "game/ui/screen.h"
#include "tests/support/embed_probe.h"
#include "tests/support/game_test.h"
#include "tests/support/kernel_probe.h"
#include "tests/support/scripted_server.h"
#include "tests/support/sound_probe.h"

namespace packbound {
namespace {

// The shared holders are classes of static members that nothing instantiates.
static_assert(std::is_class_v<conf> && !std::is_default_constructible_v<conf>);
static_assert(std::is_class_v<enums> && !std::is_default_constructible_v<enums>);
static_assert(std::is_class_v<game_enum> && !std::is_default_constructible_v<game_enum>);
static_assert(std::is_class_v<EventIDManager> && !std::is_default_constructible_v<EventIDManager>);

// Gives short names to the singletons and a recorder for events. Each noted event adds its letter
// to one shared string, so a single comparison checks which events came, how often and in what
// order.
struct application_test : game_test {
    static game_manager& game() { return game_manager::getInstance(); }
    static engine::host& host() { return engine::host::getInstance(); }
    static sound_manager& sounds() { return sound_manager::getInstance(); }
    // Listeners capture this and are registered under owner(). An event raised before note() is
    // called leaves no letter.
    void note(const engine::event<>& in_event, char in_letter) {
        game().add_event_listener(in_event, owner(), [this, in_letter] { heard += in_letter; });
    }

    std::string heard;
};

TEST_F(application_test, the_screen_gives_the_metrics_and_the_low_spec_mark) {
    // Until start-up has measured the screen the metrics hold their defaults.
    turn();
    // The screen is dropped before the engine restarts and no game is started on it, which leaves
    // the metrics unmeasured for the checks that follow.
    screen.reset();
    restart_engine();
    EXPECT_EQ(enums::WIDTH(), 0);
    EXPECT_EQ(enums::CENTER_X(), 0);
    EXPECT_EQ(enums::HEIGHT(), 0);
    EXPECT_EQ(enums::A_FRAME_SEC(), 0);
    EXPECT_EQ(enums::RESOLUTION_RATIO(), 1);
    EXPECT_EQ(enums::PC_WIDTH(), 500);
    EXPECT_EQ(enums::PC_HEIGHT(), 667);
    EXPECT_EQ(game_enum::PET_TOP_Y(), 0);
    restart_game();
    EXPECT_EQ(enums::WIDTH(), 768);
    EXPECT_EQ(enums::CENTER_X(), 384);
    EXPECT_EQ(enums::PC_WIDTH(), 768);
    EXPECT_EQ(enums::A_FRAME_SEC(), 1.0 / engine::FRAME_RATE);

    // The shorter side is fitted to a logical width of 768: 1080 / 768 = 1.40625, and 1920 /
    // 1.40625 = 1365.33. The normal ratio divides the same side by 500, so 1080 gives 2.16. A
    // screen lying on its side gets the same metrics, but not the same low-spec mark: 640 x 960
    // has it and 960 x 640 does not.
    const struct {
        int width, height;
        double ratio, logical_height, ratio_normal;
        bool is_low_spec;
    } cases[] = {{1080, 1920, 1.40625, 1365.33, 2.16, false},
                 {1920, 1080, 1.40625, 1365.33, 2.16, false},
                 {1536, 2048, 2, 1024, 3.072, false},
                 {640, 960, 640 / 768.0, 1152, 1.28, true},
                 {960, 640, 640 / 768.0, 1152, 1.28, false}};
    for (const auto& row : cases) {
        device.screen_width = row.width;
        device.screen_height = row.height;
        // The metrics are measured at start-up, so a new screen size has no effect until the game
        // starts again.
        restart_game();
        EXPECT_EQ(enums::RESOLUTION_RATIO(), row.ratio);
        EXPECT_NEAR(enums::HEIGHT(), row.logical_height, 0.005);
        EXPECT_DOUBLE_EQ(enums::RESOLUTION_RATIO_NORMAL(), row.ratio_normal);
        EXPECT_NEAR(enums::PC_HEIGHT(), row.logical_height, 0.005);
        EXPECT_EQ(conf::is_low_spec(), row.is_low_spec);
        // The offset follows the logical height: for 640 x 960 it is 1152 / 2 + 212 = 788.
        EXPECT_NEAR(game_enum::PET_TOP_Y(), row.logical_height / 2 + 212, 0.005);
    }
}

TEST_F(application_test, the_device_chooses_the_language) {
    // Japanese and zh-TW have their own texts. Korean and a bare zh fall back to English.
    for (const auto& [code, yes] : {std::pair{"ja", "はい"}, {"zh-TW", "是"}, {"ko", "Yes"}, {"zh", "Yes"}}) {
        device.language = code;
        restart_game();
        EXPECT_EQ(lang_text("TXT_YES"), yes);
        // Only Japanese puts a particle after a name, so the helper gives nothing for the other
        // languages.
        EXPECT_EQ(util_lang::str_name_sub_type3(1), device.language == "ja" ? "を" : "");
    }
}

TEST_F(application_test, every_table_save_object_and_reset_is_registered) {
    // One reference serves both the tables here and the reset steps below.
    const registry& rows = registry::getInstance();
    // The start-up reads these one after another; a name without its reader would be skipped without a word.
    for (const std::string_view name : {"dress",
                                        "fullset",
                                        "monster",
                                        "hero",
                                        "pet",
                                        "stage_data_normal",
                                        "stage_data_hard",
                                        "stage_data_very_hard",
                                        "stage_data_blood",
                                        "card",
                                        "deck",
                                        "skill",
                                        "equipment_base",
                                        "equipment_appear_set",
                                        "equipment",
                                        "equipment_set",
                                        "equipment_sub",
                                        "item",
                                        "ability",
                                        "shop_item_data",
                                        "bullet",
                                        "stage_reward",
                                        "buff",
                                        "game_object",
                                        "dungeon_reward",
                                        "dungeon",
                                        "boss_dungeon",
                                        "dungeon_special",
                                        "blacksmith_reinforcement",
                                        "cube"})
        EXPECT_TRUE(rows.tables.contains(name)) << name;

    // Joins every save object as key=name, in the order of the list. One comparison then catches a
    // missing object, a changed key and a changed order; each entry ends in a space, and so must
    // the expected text.
    std::string stores;
    for (const auto& item : logic::save_data::save_obj_info_manager::getInstance().items())
        stores += item.key() + "=" + item.instance()->data_name() + " ";
    EXPECT_EQ(stores,
              "u=user_data g=game_data c=card_data d=deck_data d_c=deck_complete_data e_w=equipment_weapon_data "
              "e_a=equipment_armor_data e_s=equipment_shield_data e_ac=equipment_acc_data e_e=equipment_etc_data "
              "e_f=equipment_fix_data cb=cube_data cb_c=cube_card_data i=item_data st_e=stage_data_etc "
              "st_n=stage_data_normal st_h=stage_data_hard st_vh=stage_data_very_hard st_b=stage_data_blood "
              "sy=story_data s_n=story_note_data t=tutorial_data w_w=warehouse_weapon_data w_s=warehouse_shield_data "
              "w_ac=warehouse_acc_data w_a=warehouse_armor_data in=ingredient_data rp=rebirth_piece_data "
              "rp_u=rebirth_piece_use_data ib=infinite_bridge_data bd=boss_dungeon_data de=dungeon_entry_data "
              "rf=reinforcement_data "
              "s=skill_data f_s=fullset_data p=pet_data ");

    // These two belong to a battle mode, and come with its stage.
    const std::map<reset_step, int> modes{{reset_step::pvp_hero_connect_manager, stage_enum::ID_PVP_HERO},
                                          {reset_step::cube_dungeon_manager, stage_enum::ID_CUBE_DUNGEON}};
    // Walks the enum by number up to its count, so a newly added step is checked without being
    // named here.
    for (int number = 0; number < static_cast<int>(reset_step::count); ++number) {
        const auto step = static_cast<reset_step>(number);
        // A mode's step is excused only while its stage is absent. Once the stage is registered,
        // the step is required like the others.
        if (modes.contains(step) && !rows.stages.contains(modes.at(step))) continue;
        EXPECT_TRUE(rows.resets.contains(step)) << "reset step " << number;
    }
}

TEST_F(application_test, a_long_gap_counts_as_one_frame) {
    // The first gap of 0.4 seconds is taken as it is. The next, of 0.6, is over the limit and
    // passes as a single frame, so the game does not leap ahead after a stall.
    engine::loop::getInstance().turn(0.4);
    EXPECT_NEAR(game().elapsed_time(), 0.4, 1e-9);
    engine::loop::getInstance().turn(0.6);
    EXPECT_EQ(game().elapsed_time(), enums::A_FRAME_SEC());
}

TEST_F(application_test, the_classic_layers_hang_under_the_application_root_above_the_game) {
    const engine::display_object* const classic = &common_lib::layer::layer_manager::getInstance();
    const engine::display_object* const game_root = layer_manager::getInstance().parent();
    // Comes first because the next line climbs two levels: were the layers directly under the
    // screen, it would ask for the parent of the screen itself.
    ASSERT_NE(classic->parent(), screen.get());
    EXPECT_EQ(classic->parent()->parent(), screen.get());
    // Later children are drawn over earlier ones, so the game root at 0 lies beneath the
    // application root at 1.
    EXPECT_EQ(screen->child_at(0), game_root);
    EXPECT_EQ(screen->child_at(1), classic->parent());
    EXPECT_EQ(screen->num_children(), 2);
}

TEST_F(application_test, the_hub_keeps_its_display_list_when_handed_none) {
    engine::stage* const held = game().vexel.get();
    ASSERT_NE(held, nullptr);
    // Assigning null is ignored, and both members still give the one stage they shared before.
    game().vexel = nullptr;
    game().stage = nullptr;
    EXPECT_EQ(game().vexel.get(), held);
    EXPECT_EQ(game().stage.get(), held);
}

TEST_F(application_test, only_the_sign_in_may_take_the_foreground_without_a_pause) {
    note(game_enum::EVENT_DEACTIVATE, 'd');
    note(game_enum::EVENT_PLAY_BGM, 'p');
    // Set once for two rounds. The first round uses the exemption up and nothing is heard; the
    // second pauses and resumes as usual, giving "d" and then "p".
    game_enum::DEACTIVATE_NOT_PAUSE() = true;
    for (const char* expected : {"", "dp"}) {
        host().dispatch_event(engine::host::DEACTIVATE);
        // The screen stops in both rounds: the exemption holds back the events, not the halt.
        EXPECT_FALSE(screen->is_started());
        host().dispatch_event(engine::host::ACTIVATE);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(application_test, coming_back_asks_the_server_clock_each_time_except_on_the_way_in) {
    // Declared first, since the address pushed below and the counting lambda both depend on it.
    // Every request gets the same reply.
    const scripted_server server([](const std::string&) { return scripted_server::response("x|1767614400"); });
    conf::use_server(true);
    logic::Session::getInstance().network_status(1);
    // The address list is emptied before the scripted server is added, so that its address is the
    // only one left to ask.
    logic::network::server_info_manager::getInstance().reset();
    logic::network::server_info_manager::getInstance().push_ip(server.address());
    // Counts the requests for this one path so far. The total only grows, so a case compares it
    // with the count taken before its own rounds.
    const auto asked = [&] {
        return std::ranges::count_if(server.requests(), [](const std::string& in_request) {
            return in_request.find("/get_my_info2_req.php") != std::string::npos;
        });
    };
    // Two rounds of leaving and returning should ask twice, once for each return, and not at all
    // during the prologue. A stage of 0 means that no stage is entered.
    const struct {
        const char* name;
        stage_enum::stage_id stage;
        long asked;
    } cases[] = {
        {"before the first stage", 0, 2}, {"prologue", stage_enum::ID_PROLOGUE, 0}, {"hub", stage_enum::ID_WORLD, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stage != 0) ASSERT_TRUE(stage_manager::getInstance().change_stage(c.stage));
        run(0.5);
        // Taken after half a second in the stage, so requests made on entering it are not counted
        // as answers to a return.
        const long before = asked();
        for (int round = 0; round < 2; ++round) {
            host().dispatch_event(engine::host::DEACTIVATE);
            host().dispatch_event(engine::host::ACTIVATE);
            // Gives the request time to reach the server before the next round begins.
            run(0.3);
        }
        EXPECT_EQ(asked() - before, c.asked);
    }
}

TEST_F(application_test, a_running_tutorial_takes_the_back_key) {
    // The tutorial is replaced at its two hooks: one says that it is running, the other ends the
    // game. The exit request is then the visible proof that the skip button reached end_tutorial.
    registry::getInstance().is_tutorial_playing = [] { return true; };
    registry::getInstance().end_tutorial = [] { game_etc_manager::getInstance().exit_game(); };
    press_back_key();
    run(1);
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_SKIP)));
    EXPECT_TRUE(host().exit_requested());
}

TEST_F(application_test, an_offline_player_is_offered_the_connection_again_after_every_network_warning) {
    game_etc_manager& requests = game_etc_manager::getInstance();
    logic::Session& session = logic::Session::getInstance();
    note(game_enum::EVENT_RE_LOGIN, 'r');
    // The prompt is meant for a player without a login, so this is required before anything else
    // is checked.
    ASSERT_FALSE(session.did_login());
    EXPECT_TRUE(requests.check_show_online_connect_popup());
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_OFFLINE_UNABLE))) << "the prompt comes a moment after the call";
    // The network drops after each prompt has read it: the confirmation warns, and the warning leads back.
    for (int round = 0; round < 2; ++round) {
        run(1);
        ASSERT_TRUE(shows(lang_text(lang_enum::TXT_OFFLINE_UNABLE))) << round;
        // Has to follow the wait: a prompt reads the network state when it appears, and a value
        // set earlier would be overwritten.
        session.network_status(game_enum::NETWORK_STATUS_NOT_CONNECT);
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONNECT)));
        run(1);
        ASSERT_TRUE(shows(lang_text(lang_enum::TXT_NETWORK_WARNING))) << round;
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    }
    run(1);
    // Neither failed attempt may ask for a new login; only the connection that holds adds the "r".
    EXPECT_EQ(heard, "");
    // The prompt read the network afresh, and this time it holds.
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONNECT)));
    run(1);
    EXPECT_EQ(heard, "r");
    EXPECT_FALSE(shows(lang_text(lang_enum::TXT_OFFLINE_UNABLE)));
}

TEST_F(application_test, music_that_is_turned_off_during_a_switch_stays_off) {
    sounds().load();
    // Lets the files arrive, so that the first play starts a track at once.
    run(0.1);
    ASSERT_TRUE(sounds().play_bgm(sound_enum::BGM_OUTGAME));
    // Asking for the track that is already playing is refused, as is number 6.
    EXPECT_FALSE(sounds().play_bgm(sound_enum::BGM_OUTGAME));
    EXPECT_FALSE(sounds().play_bgm(6));
    sounds().play_bgm(sound_enum::BGM_INGAME);
    // During a switch the old track is no longer current and the new one is only reserved. It
    // takes over within 1.1 seconds.
    EXPECT_EQ(sound_probe::current_bgm(), sound_enum::BGM_NONE);
    run(1.1);
    EXPECT_EQ(sound_probe::current_bgm(), sound_enum::BGM_INGAME);
    // A stop during a switch finds no current track, and the reserved one still follows.
    sounds().play_bgm(sound_enum::BGM_OUTGAME);
    EXPECT_FALSE(sounds().stop_bgm());
    run(1.1);
    EXPECT_EQ(sound_probe::current_bgm(), sound_enum::BGM_OUTGAME);

    sounds().play_bgm(sound_enum::BGM_STORY);
    // Switching the music off also drops the reserved track. The wait of 2 seconds is longer than
    // a switch takes, so a reservation that survived would be heard here.
    logic::game::save_data::getInstance().use_bgm(false);
    run(2);
    EXPECT_EQ(sound_probe::current_bgm(), sound_enum::BGM_NONE);
    // With the music off a play is refused outright and nothing is kept for later.
    EXPECT_FALSE(sounds().play_bgm(sound_enum::BGM_STORY));
}

TEST_F(application_test, a_track_plays_pass_after_pass_and_an_effect_once) {
    const engine::ref<sound_item> track = engine::make<sound_item>(sound_enum::BGM_OUTGAME, "sound/bgm/outgame.mp3");
    const engine::ref<sound_item> click =
        engine::make<sound_item>(sound_enum::SOUND_BUTTON, "sound/effect/btn_click.mp3");
    // Both files are loaded before the plays, so this checks the looping alone and not a play that
    // waits for its file.
    run(0.1);
    ASSERT_TRUE(track->play(1, 0)); // a loop count of 0: pass after pass
    ASSERT_TRUE(click->play(1, 1));
    // Long enough for the click to end by itself, while the track must still sound until it is
    // stopped.
    run(30);
    EXPECT_TRUE(sound_probe::is_sounding(*track));
    EXPECT_FALSE(sound_probe::is_sounding(*click));
    track->stop();
    EXPECT_FALSE(sound_probe::is_sounding(*track));
}

TEST_F(application_test, a_play_asked_while_the_file_loads_follows_the_load_once_unless_stopped) {
    const engine::ref<sound_item> click =
        engine::make<sound_item>(sound_enum::SOUND_BUTTON, "sound/effect/btn_click.mp3");
    const engine::ref<sound_item> track = engine::make<sound_item>(sound_enum::BGM_OUTGAME, "sound/bgm/outgame.mp3");
    // The counter covers every effect started so far, so only the difference belongs to this test.
    const int before = effects_started();
    // No time has run since the item was made, so its file is still loading. Each ask is accepted,
    // but they merge into a single start once the load is done.
    for (int ask = 0; ask < 3; ++ask) EXPECT_TRUE(click->play(1, 1));
    // A track stopped before its file arrives must not start beside whatever follows it.
    ASSERT_TRUE(track->play(1, 0));
    track->stop();
    run(0.1);
    EXPECT_EQ(effects_started() - before, 1);
    EXPECT_FALSE(sound_probe::is_sounding(*track));
}

TEST_F(application_test, a_wipe_has_the_saves_read_again_only_when_asked) {
    note(game_enum::EVENT_DATA_LOAD_COMPLETE, 'l');
    note(game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE, 's');
    note(game_enum::EVENT_ATLAS_LOAD_COMPLETE, 'a');

    // Kept state: the three steps still answer at once, as after the start.
    EXPECT_TRUE(game().reset_saved_data(false, false));
    EXPECT_TRUE(game().did_load_saved_data());
    game().atlas_loading();
    EXPECT_EQ(heard, "a");

    // Asked to read the saves again: the tables stay, the atlas waits for the saves.
    heard.clear();
    EXPECT_TRUE(game().reset_saved_data(false, true));
    EXPECT_FALSE(game().did_load_saved_data());
    // Asked too early, before the saves are back, so it adds no letter. The sequence "lsa" has its
    // one "a" from the second call below.
    game().atlas_loading();
    EXPECT_TRUE(game().load_data());
    EXPECT_TRUE(game().load_saved_data());
    EXPECT_TRUE(game().did_load_saved_data());
    game().atlas_loading();
    EXPECT_EQ(heard, "lsa");
}

TEST_F(application_test, a_broken_table_stops_the_queue_until_the_player_retries) {
    // The engine is taken down first so that the damaged document is in place before any table is
    // read.
    screen.reset();
    restart_engine();
    const swapped_documents documents;
    // Cut off after its opening brackets, the text is not valid JSON and the table cannot be read.
    documents.write("pet", "[{");
    screen = engine::make<engine::stage>(device.screen_width, device.screen_height);
    start_game(screen);
    kernel_probe::leave_out_login();
    turn();
    note(game_enum::EVENT_DATA_LOAD_COMPLETE, 'l');
    // Closes the retry loop: confirming the error leads to this event, and the event starts
    // load_data again.
    game().add_event_listener(game_enum::EVENT_COMPLETE_UPDATE_DATA, &game(), &game_manager::load_data);

    // Saves are refused until the tables are complete. load_data answers true all the same,
    // because it reports that the queue has started and not that it has finished.
    EXPECT_FALSE(game().load_saved_data());
    EXPECT_TRUE(game().load_data());
    run(2);
    // Tables load in order: hero comes before pet and is ready, card comes after it and has not
    // been reached.
    EXPECT_TRUE(registry::getInstance().tables.at("hero")->is_loaded());
    EXPECT_FALSE(registry::getInstance().tables.at("card")->is_loaded());
    // The document must be whole again before the button is pressed, or the retry would meet the
    // same error.
    documents.restore("pet");
    ASSERT_TRUE(press("Confirm"));
    run(2);
    // One "l" in all: the halted pass did not announce completion, and the retry did so once.
    EXPECT_EQ(heard, "l");
    EXPECT_TRUE(game().load_saved_data());
}

} // namespace
} // namespace packbound
