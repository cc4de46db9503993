/*
 * Plays the game through sign-ins, quits and cloud writes, and checks which save ends up in play:
 * the one on the device or the copy in the cloud. The cloud side is two files, `vr_save` with the
 * JSON copy and `vr_ver` with its version, and the fixture plays the part of a second device by
 * rewriting both. The device side is changed through the singletons of the running game. Order
 * matters throughout: a change is made in a running game, the game is quit before files are
 * altered behind its back, and the next login shows which save won.
 */
#include "engine/device/common_services.h"
#include "engine/device/game_service.h"
#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/http_connect.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "game/ui/theme.h"
#include "tests/support/login_test.h"
#include "tests/support/mutate.h"

#include <filesystem>

namespace {

using namespace packbound;
using engine::json;

logic::user::user_data& player() { return logic::user::user_data::getInstance(); }
logic::game::save_data& options() { return logic::game::save_data::getInstance(); }
int pet_count() { return obj::pet_info_manager::getInstance().data_length(); }

class cloud_sync : public login_test {
protected:
    // The tests tell by this amount that the other save won, so the local gold must differ from it
    // wherever the two are compared.
    static constexpr double OTHER_GOLD = 777;

    void SetUp() override { enter_with_progress(); }

    double cloud_gold() const { return cloud_copy()["u"]["i"]["gold"].as_number(); }
    // `std::stoi` throws on text that does not start with a number, so a version must already have
    // been written.
    int cloud_version() const { return std::stoi(cloud_file("vr_ver")); }

    // Changes one field under `u.i` and leaves the version alone. `u` is rebuilt with `i` as its
    // sole key, so anything else under `u` is dropped, while other top-level parts such as `g`
    // stay.
    void change_cloud_user(const char* in_key, json in_value) const {
        json record = cloud_copy()["u"]["i"];
        set_cloud_file("vr_save",
                       cloud_copy().set("u", json::object({{"i", record.set(in_key, std::move(in_value))}})).dump());
    }

    void play_on_another_device() const {
        change_cloud_user("gold", OTHER_GOLD);
        // The higher version is what makes the copy count as newer: with the cloud at 3, the other
        // device leaves 4.
        set_cloud_file("vr_ver", std::to_string(cloud_version() + 1));
    }

    // Needs a running game, before `quit()`: the emptied account has to be in the local save for
    // the next login to find none recorded.
    void forget_the_account() {
        player().prev_platform_user_uid({});
        player().save_data();
    }

    // Starts the game, and ends it that many turns after the sign-in has answered.
    void kill_during_sync(int in_turns, const drive::options& in_options = {}) {
        boot(in_options);
        // `ASSERT_TRUE` returns from the function it stands in, which is why this helper returns
        // void.
        ASSERT_TRUE(game->run_until([] { return !player().platform_user_uid().empty(); }, 5));
        game->run(in_turns * engine::FRAME_SECONDS);
        quit();
    }
};

TEST_F(cloud_sync, a_restart_keeps_what_was_never_uploaded_whenever_the_login_is_cut_short) {
    options().use_effect(false);
    // Cuts the login off 0 to 7 turns after the sign-in, so that the kill lands on different steps
    // of the sync.
    for (int turns = 0; turns < 8; ++turns) kill_during_sync(turns);
    enter();
    EXPECT_FALSE(options().use_effect());
    EXPECT_FALSE(cloud_copy()["g"]["u_f"].as_bool());
    EXPECT_EQ(player().save_version(), cloud_version());
}

TEST_F(cloud_sync, a_newer_copy_is_loaded_whenever_the_login_is_cut_short) {
    for (int turns = 0; turns < 8; ++turns) {
        // Makes the local save differ again in each round: after a round that ended at 777 it
        // holds 778, and has to come back to 777.
        player().gold_add(1, "");
        quit();
        play_on_another_device();
        kill_during_sync(turns);
        enter();
        ASSERT_EQ(player().gold(), OTHER_GOLD) << turns;
    }
}

// One cloud call at a time: the sync of a change made while the copy is being written is dropped, not queued, and the
// next sync after the answer brings the copy up to date.
TEST_F(cloud_sync, a_sync_asked_for_while_the_copy_is_being_written_is_dropped) {
    player().gold_add(1, "");
    // One frame lets the sync start but not finish. From 100 gold, the copy being written holds
    // 101, the next change makes 102 and is not uploaded, and the third brings both sides to 103.
    game->run(engine::FRAME_SECONDS);
    player().gold_add(1, "");
    game->run(1);
    EXPECT_EQ(cloud_gold(), player().gold() - 1);
    EXPECT_FALSE(game->state().loading);
    player().gold_add(1, "");
    game->run(1);
    EXPECT_EQ(cloud_gold(), player().gold());
}

// A report made while the copy is being written missed that copy, and a read of its count waits for it: the written
// copy is followed by the one that frees them, or an entrance waiting on the read would wait for good.
TEST_F(cloud_sync, a_read_behind_a_report_that_missed_the_copy_is_answered) {
    using logic::network::http_connect;
    player().gold_add(1, "");
    game->run(engine::FRAME_SECONDS);
    http_connect::getInstance().post("boss_dungeon_clear_set_req", {{"count", 1}});
    bool is_answered = false;
    http_connect::getInstance().send("boss_dungeon_clear_user_get_req", {{"clear_count", 1}},
                                     {owner(), [&](const logic::network::reply&) { is_answered = true; }}, true);
    game->run(3);
    EXPECT_TRUE(is_answered);
    EXPECT_EQ(http_connect::getInstance().waiting("boss_dungeon_clear_set_req"), 0);
    EXPECT_EQ(cloud_gold(), player().gold());
}

TEST_F(cloud_sync, a_sync_closes_an_older_notice_but_not_the_one_of_its_own_change) {
    notice_manager::getInstance().show_notice("Older", notice::POSITION_TOP, theme::WHITE, 0);
    game->run(1);
    player().gold_add(1, "");
    game->run(1);
    EXPECT_FALSE(shows("Older"));
    // No turn runs between the change and its notice, so the sync this change causes comes after
    // the notice is up, just as it did for the older one, yet must leave it open.
    player().gold_add(1, "");
    notice_manager::getInstance().show_notice("Sold");
    game->run(1.5);
    EXPECT_TRUE(shows("Sold"));
}

TEST_F(cloud_sync, offline_play_is_uploaded_by_the_next_login) {
    for (int flight = 0; flight < 2; ++flight) {
        boot();
        // Set between `boot()` and `log_in()`, so that the login itself already runs offline.
        engine::device::common_services::getInstance().is_in_flight_mode = true;
        ASSERT_TRUE(game->log_in());
        player().gold_add(1, "");
    }
    const double gold = player().gold();
    // Neither flight has reached the cloud: the copy lacks both coins until the next login.
    EXPECT_EQ(cloud_gold(), gold - 2);
    enter();
    EXPECT_EQ(cloud_gold(), gold);
    EXPECT_TRUE(game->state().popups.empty());
}

TEST_F(cloud_sync, offline_play_survives_whatever_follows_a_login_without_the_server) {
    for (int turns = 0; turns < 8; ++turns) {
        boot();
        engine::device::common_services::getInstance().is_in_flight_mode = true;
        ASSERT_TRUE(game->log_in());
        player().gold_add(1, "");
        const double gold = player().gold();
        // Parity picks the server for the killed run and the half of the range picks it for the
        // last login, so all four pairings occur: round 2 is killed with "local" and ends with
        // "off", round 5 the other way round.
        kill_during_sync(turns, {.server = turns % 2 ? "off" : "local"});
        enter({.server = "off"});
        ASSERT_EQ(player().gold(), gold) << turns;
        player().gold_add(1, ""); // The program ends before this is uploaded.
        enter({.server = turns < 4 ? "off" : "local"});
        ASSERT_EQ(player().gold(), gold + 1) << turns;
    }
}

TEST_F(cloud_sync, another_device_still_wins_after_a_run_without_the_server) {
    // The server and the cloud are separate: with the server "off" the newer cloud copy must still
    // be loaded.
    for (const char* server : {"off", "local"}) {
        enter({.server = "off"});
        player().gold_add(1, "");
        game->run(1);
        quit();
        play_on_another_device();
        enter({.server = server});
        EXPECT_EQ(player().gold(), OTHER_GOLD) << server;
    }
}

TEST_F(cloud_sync, a_conflict_in_play_writes_nothing_and_logging_in_again_loads_the_other_save) {
    play_on_another_device();
    player().gold_add(5, "");
    ASSERT_TRUE(await_popup(popup_enums::POPUP_DUPLICATE));
    EXPECT_EQ(cloud_gold(), OTHER_GOLD);
    // Read after the conflict, so it is the other device's version. If play began at 3, this is 4,
    // and the login below must leave 5 on both sides.
    const int version = cloud_version();

    ASSERT_TRUE(press(lang_text(lang_enum::LOGIN)));
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(player().gold(), OTHER_GOLD);
    // The load is announced as a sign-in would be, so that the other device learns that it has fallen behind.
    EXPECT_EQ(cloud_version(), version + 1);
    EXPECT_EQ(player().save_version(), version + 1);
    EXPECT_TRUE(game->state().online);
    EXPECT_TRUE(game->state().popups.empty());
}

TEST_F(cloud_sync, lost_and_damaged_saves_come_back_from_the_cloud) {
    const std::string uid = player().uid();
    const int pets = pet_count();
    // From one lost row to the whole file gone. Each login has to restore a full save, which the
    // next accident then damages.
    const std::function<void()> accidents[] = {
        [&] { edit_saves("DELETE FROM store WHERE name = 'pet_data'"); },
        [&] { edit_saves("UPDATE store SET value = 'garbage' WHERE name = 'pet_data'"); },
        [&] { engine::write_file(data_dir + "/saves.db", std::string(9000, 'x')); },
        [&] { std::filesystem::remove(data_dir + "/saves.db"); },
    };
    for (const auto& accident : accidents) {
        quit();
        accident();
        enter();
        EXPECT_EQ(pet_count(), pets);
        EXPECT_EQ(player().uid(), uid);
    }
}

TEST_F(cloud_sync, a_device_with_progress_and_no_recorded_account_is_asked) {
    const double gold = player().gold();
    forget_the_account();
    quit();
    play_on_another_device();
    // The refusal has to come first, as accepting replaces the local gold it checks for. It must
    // also leave the cloud copy alone and the question open, since the second round waits for the
    // same popup.
    for (const auto& [answer, expected] : {std::pair{lang_enum::TXT_NO, gold}, {lang_enum::TXT_YES, OTHER_GOLD}}) {
        boot({.server = answer == lang_enum::TXT_NO ? "off" : "local"});
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
        ASSERT_TRUE(press(lang_text(answer)));
        ASSERT_TRUE(game->log_in());
        EXPECT_EQ(player().gold(), expected);
        EXPECT_EQ(cloud_gold(), OTHER_GOLD);
    }
}

TEST_F(cloud_sync, an_unreadable_copy_never_wipes_the_local_game) {
    const double gold = player().gold();
    // Includes JSON that breaks off and JSON that parses but is not an object. The player accepts
    // the cloud copy each time, and the local game must still remain.
    for (const char* blob : {"", "{\"u\": {\"i\"", "null", "[1]"}) {
        forget_the_account();
        quit();
        set_cloud_file("vr_save", blob);
        boot();
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
        ASSERT_TRUE(press(lang_text(lang_enum::TXT_YES)));
        ASSERT_TRUE(game->log_in());
        EXPECT_EQ(player().gold(), gold) << blob;
        EXPECT_GT(pet_count(), 0) << blob;
    }
}

TEST_F(cloud_sync, a_copy_full_of_nonsense_does_not_keep_the_player_out) {
    // Taken once, so that damage does not pile up from round to round; the fixed seed makes a
    // failing run repeatable.
    const json sound = cloud_copy();
    std::mt19937 random(3);
    for (unsigned odds = 4; odds < 40; odds += 3) {
        quit();
        // Needed for the raised version, without which the copy would not be newer; its contents
        // are replaced on the next line.
        play_on_another_device();
        set_cloud_file("vr_save", mutate_values(sound, random, odds).dump());
        enter();
    }
    engine::clear_problems();
}

TEST_F(cloud_sync, another_account_starts_afresh_under_the_same_uid) {
    const std::string uid = player().uid();
    quit();
    std::filesystem::remove_all(data_dir + "/cloud");
    boot();
    // The account changes after `boot()` and before `log_in()`, so the sign-in meets a local save
    // that belongs to someone else.
    engine::device::game_service::getInstance().player_id = "somebody-else";
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(pet_count(), 0);
    EXPECT_EQ(player().uid(), uid);
}

// Keeping the local game when the copy is unreadable must not hand one account's progress to another.
TEST_F(cloud_sync, another_account_whose_copy_cannot_be_read_starts_afresh_too) {
    const std::string uid = player().uid();
    quit();
    set_cloud_file("vr_ver", "5");
    set_cloud_file("vr_save", "{\"u\": {\"i\"");
    boot();
    engine::device::game_service::getInstance().player_id = "somebody-else";
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(pet_count(), 0);
    EXPECT_EQ(player().uid(), uid);
    // Compared with whatever the cloud holds by now, not with the 5 written above, as the login
    // may itself save.
    EXPECT_EQ(player().save_version(), cloud_version());
}

TEST_F(cloud_sync, a_copy_with_an_offline_uid_is_saved_at_once_and_registered_when_it_can_be) {
    quit();
    play_on_another_device();
    change_cloud_user("uid", "t1111222233334444");
    enter({.server = "off"});
    quit();
    // With the cloud copy overwritten, the 777 gold can come only from the local save made during
    // the login without the server. The server is back for this login, and the uid loses its
    // leading `t`.
    set_cloud_file("vr_save", "");
    enter();
    EXPECT_EQ(player().gold(), OTHER_GOLD);
    EXPECT_EQ(player().uid(), "1111222233334444");
}

// An error frees the screen; the call it broke stays under way, so the cloud takes nothing more until it answers.
TEST_F(cloud_sync, a_service_error_frees_the_screen_but_not_the_cloud) {
    // Passes calls on to the real service, except for one "save" after `should_fail` is set: that
    // one raises an error event and never reaches the service, so no answer to it follows.
    class failing_once : public engine::device::extension_context {
        engine::device::native_value call(std::string_view in_name,
                                          const engine::device::native_arguments& in_arguments) override {
            // The name is tested first, so other calls leave the flag set; the first "save" clears
            // it and later ones go through.
            if (in_name != "save" || !std::exchange(should_fail, false))
                return engine::device::game_service::getInstance().call(in_name, in_arguments);
            notify("error", "");
            return {};
        }
        void init() override {
            // The game listens to this object once it is installed, so the real service's answers
            // have to be sent on from here.
            engine::device::game_service::getInstance().add_event_listener(
                STATUS, this, [this](const std::string& in_code, const std::string& in_level) {
                    dispatch_event(STATUS, in_code, in_level);
                });
        }

    public:
        bool should_fail = false;
    };
    boot();
    const auto service = engine::make<failing_once>();
    // Installed before `log_in()`, with the flag still off, so that the login itself succeeds
    // through it.
    engine::device::extensions::getInstance().install(engine::device::extensions::GAME_SERVICE, service);
    ASSERT_TRUE(game->log_in());

    service->should_fail = true;
    player().gold_add(1, "");
    game->run(1);
    EXPECT_FALSE(game->state().loading);
    EXPECT_FALSE(game->state().online);
    const double copied_gold = cloud_gold();
    // The service would accept a save again by now, so an unchanged copy shows that the game
    // itself is holding back. The last check makes sure there was something left to upload.
    player().gold_add(1, "");
    game->run(1);
    EXPECT_EQ(cloud_gold(), copied_gold);
    EXPECT_NE(cloud_gold(), player().gold());
}

} // namespace
