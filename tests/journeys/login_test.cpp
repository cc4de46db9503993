/*
 * Runs the login from boot() to the prologue stage and checks how it ends: online, offline, at a
 * popup or with a request to quit. A test lets the game talk to its usual test server, turns that
 * off, or puts a login_server in its place, whose answers can be changed page by page. The outcome
 * is then read from game->state() and from the game's singletons. What a test leaves in data_dir
 * outlasts quit(), so a second boot() or enter() in the same test is a later start of the same
 * player.
 */
#include "tests/support/login_test.h"

#include "config/settings.h"
#include "engine/device/common_services.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/database.h"
#include "engine/runtime/host.h"
#include "engine/runtime/http.h"
#include "engine/runtime/url_monitor.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/Session.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/user/user_connect_manager.h"
#include "game/logic/user/user_data.h"
#include "game/platform/concrete_class/platform_none.h"
#include "game/platform/platform_mgr.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/mutate.h"
#include "tests/support/scripted_server.h"

#include <algorithm>
#include <map>

namespace {

using namespace packbound;
using logic::Session;

logic::user::user_data& player() { return logic::user::user_data::getInstance(); }

// Answers the login's requests as a sound server would, but for those that a test gives other answers.
class login_server : public scripted_server {
public:
    using answers = std::map<std::string, std::string>;

    // The page keeps this one answer for as long as the server lives, however often it is asked.
    login_server(const std::string& in_page, const std::string& in_answer)
        : login_server(answers{{in_page, in_answer}}) {}
    /// The pages of `in_first` get their answer there the first time they are asked only.
    explicit login_server(answers in_changed, answers in_first = {})
        : scripted_server([this, changed = std::move(in_changed),
                           first = std::move(in_first)](const std::string& in_request) mutable {
              // One-time answers are looked up first, so a page named in both maps gives its first
              // answer once and the changed one from then on.
              for (auto page = first.begin(); page != first.end(); ++page)
                  if (in_request.find("/" + page->first + ".php") != std::string::npos) {
                      // The copy has to come before the erase, which destroys the map node that
                      // holds the text. The erase also ends the iterator's life, so the loop must
                      // be left right here.
                      const std::string answer = page->second;
                      first.erase(page);
                      return answer;
                  }
              // A new copy for each request, since the merge below adds to it and the changed
              // answers must stay as the test gave them.
              answers all = changed;
              // merge() adds only keys that are not there yet, so a test's answer wins: with
              // login_req changed to a refusal, x|ok|7 is left out. The address is read while a
              // request is answered, because the handler itself is made before the base class is
              // built. It names this same server, so the requests that follow come here too.
              all.merge(answers{{"state_check", response("up")},
                                {"server_ip_get_req", response("x|ok|1|" + address())},
                                {"current_version_get_req", response("x|1.1.0")},
                                {"account_register_req", response("x|1|4242")},
                                {"login_req", response("x|ok|7")}});
              for (const auto& [page, answer] : all)
                  if (in_request.find("/" + page + ".php") != std::string::npos) return answer;
              // A page in neither map still gets a well-formed reply, so a test has to name only
              // the pages it cares about.
              return response("x|0");
          }) {}
};

// The answer maps hold whole responses, not bodies, so a body has to be wrapped before it goes in.
// A raw string is handed out as it stands, which the cut-off and the empty answers rely on.
std::string ok(const std::string& in_body) { return scripted_server::response(in_body); }

class login_road : public login_test {
protected:
    // Both an online and an offline login end in the prologue, so this tells only that the player
    // got in; how is for state().online to say. False means that the time ran out first, and the
    // game can be run on from there.
    bool enters_within(double in_seconds) {
        return game->run_until([&] { return game->state().stage == stage_enum::ID_PROLOGUE; }, in_seconds);
    }
};

TEST_F(login_road, a_first_start_makes_an_account_and_gives_the_gift_once) {
    boot();
    ASSERT_TRUE(game->log_in());
    EXPECT_TRUE(game->state().online);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_COMMON));
    const std::string uid = player().uid();
    // Comparing the whole result also proves that there is exactly one account, and that it is the
    // one the game holds.
    EXPECT_EQ(engine::database(data_dir + "/server.db").run("SELECT uid FROM player"),
              std::vector<engine::database::row>{{uid}});
    EXPECT_TRUE(Session::getInstance().is_login_first_time());

    // The second start finds the data of the first. The same uid, no popup and 300000 gold rather
    // than twice that show that neither the account nor the gift was made again.
    boot();
    ASSERT_TRUE(game->log_in());
    EXPECT_EQ(player().uid(), uid);
    EXPECT_FALSE(Session::getInstance().is_login_first_time());
    EXPECT_TRUE(game->state().popups.empty());
    EXPECT_EQ(game->state().gold, 300000);
    EXPECT_EQ(game->state().ruby, 200);
}

// The start selects no social platform: the stored uid signs in by itself.
TEST_F(login_road, the_game_starts_without_a_social_platform) {
    boot();
    const auto& platforms = platform::platform_mgr::getInstance();
    EXPECT_EQ(platforms.current_platform_type(), platform::platform_enum::TYPE_NONE);
    // The type alone could be right while another object stands behind it, so the class of the
    // current platform is checked as well.
    EXPECT_NE(dynamic_cast<platform::concrete_class::platform_none*>(platforms.current_platform()), nullptr);
}

TEST_F(login_road, without_a_server_it_plays_offline_and_registers_on_a_later_start) {
    boot({.server = "off"});
    ASSERT_TRUE(enters_within(3));
    EXPECT_FALSE(game->state().online);
    EXPECT_FALSE(player().is_online_uid());
    EXPECT_TRUE(player().is_recent_login_offline());

    // The same player starts again, now with a server. The uid made offline gives way to an online
    // one, while the gold stays at one gift.
    enter();
    EXPECT_TRUE(player().is_online_uid());
    EXPECT_FALSE(player().is_recent_login_offline());
    EXPECT_EQ(game->state().gold, 300000);
}

// A failed request goes offline; the step that waited for it moves on at its own time limit, at most 60 s.
TEST_F(login_road, a_failure_at_any_request_goes_offline_by_the_step_s_time_limit) {
    // Three ways for a reply to break: an error status, a body of 3 bytes where 99 are announced,
    // and 2 MiB of nothing but separators.
    const std::string broken[] = {scripted_server::response("", 500),
                                  "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut", ok(std::string(2 << 20, '|'))};
    // These replies arrive whole but are of no use: no address field, an empty one, a host that
    // cannot be found, and a version request that failed.
    std::vector<login_server::answers> cases = {{{"server_ip_get_req", ok("x|ok|1")}},
                                                {{"server_ip_get_req", ok("x|ok|1||")}},
                                                {{"server_ip_get_req", ok("x|ok|1|no such host")}},
                                                {{"current_version_get_req", ok("x|fail")}}};
    // The list's own length picks the breakage. It holds 4 cases at first, so state_check gets
    // number 4 % 3 = 1, the cut body, server_ip_get_req gets 2 and current_version_get_req 0.
    // Adding a case above shifts which page meets which breakage.
    for (const char* page :
         {"state_check", "server_ip_get_req", "current_version_get_req", "account_register_req", "login_req"})
        cases.push_back({{page, broken[cases.size() % std::size(broken)]}});
    for (const auto& changed : cases) {
        const login_server server(changed);
        boot({.server = server.address()});
        // The 65 seconds leave a little room over the longest step limit. Each case changes a
        // single page, so the first key names it in a failure.
        EXPECT_TRUE(enters_within(65)) << changed.begin()->first;
        EXPECT_FALSE(game->state().online) << changed.begin()->first;
    }
}

// An acceptance that names no uid would leave the player with an empty one, never to log in or register again: it
// is asked again as a refusal is, under a fresh offline uid.
TEST_F(login_road, an_acceptance_without_a_uid_is_asked_again) {
    // Only the first registration is answered without a uid; the next one falls through to the
    // default, which gives 4242.
    const login_server server({}, {{"account_register_req", ok("x|1|")}});
    enter({.server = server.address()});
    EXPECT_EQ(player().uid(), "4242");
    EXPECT_TRUE(game->state().online);
    const auto asked = server.requests();
    // Exactly two: the acceptance without a uid and the one that counts. A third would mean that
    // the game goes on asking after it has its uid.
    EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                            [](const std::string& in_request) {
                                return in_request.find("/account_register_req.php") != std::string::npos;
                            }),
              2);
}

TEST_F(login_road, a_silent_server_is_given_up_at_the_step_s_time_limit) {
    const login_server server("account_register_req", "");
    boot({.server = server.address()});
    engine::http_request::set_virtual_clock_patience(500);
    // The second wait goes on where the first stopped, so together they place the time limit
    // between 30 and 34 seconds: the game neither gives up early nor hangs.
    EXPECT_FALSE(enters_within(30));
    EXPECT_TRUE(enters_within(4));
    EXPECT_FALSE(game->state().online);
}

TEST_F(login_road, versions_compare_as_numbers) {
    // 1.0.9 is not newer for all its 9, so the middle part outweighs the last. The two versions
    // with an x differ only in their last part, so there that part decides. No version, readable
    // or not, may cost the player the connection.
    for (const auto& [version, is_newer] :
         {std::pair{"1.10.0", true}, {"1.0.9", false}, {"1.x.0", false}, {"1.x.5", true}}) {
        const login_server server("current_version_get_req", ok(std::string("x|") + version));
        enter({.server = server.address()});
        EXPECT_EQ(Session::getInstance().need_minor_update(), is_newer) << version;
        EXPECT_TRUE(game->state().online);
    }
}

TEST_F(login_road, only_a_readable_server_time_moves_the_clock) {
    // A missing field, an empty one, a word, and three that a number parser may well accept: nan,
    // a value beyond any date and a negative one. Each must leave the offset at 0.
    for (const char* time : {"x", "x|", "x|soon", "x|nan", "x|1e300", "x|-5"}) {
        const login_server server("get_my_info2_req", ok(time));
        enter({.server = server.address()});
        EXPECT_EQ(game_manager::getInstance().server_time_offset, 0) << time;
    }
    const login_server server("get_my_info2_req", ok("x|1800000000"));
    enter({.server = server.address()});
    // The clock runs on from the time the server gave, and about five seconds of play have passed
    // by the end of enter().
    EXPECT_NEAR(game_manager::getInstance().current_date_sec(), 1800000005, 1);
}

// Coming back to the game refreshes the server time on every stage but the login's road and the story.
TEST_F(login_road, coming_back_asks_for_the_server_time_only_past_the_login_road) {
    const login_server server("get_my_info2_req", ok("x|1767614400"));
    enter({.server = server.address()});
    const auto times_asked = [&] {
        const auto asked = server.requests();
        return std::count_if(asked.begin(), asked.end(), [](const std::string& in_request) {
            return in_request.find("/get_my_info2_req.php") != std::string::npos;
        });
    };
    // The second of play after the return gives the request time to reach the server before it is
    // counted.
    const auto come_back = [&] {
        game->deactivate();
        game->activate();
        game->run(1);
    };
    ASSERT_EQ(game->state().stage, stage_enum::ID_PROLOGUE);
    // The login may have asked for the time itself, so only what is added to this count matters.
    const auto before = times_asked();
    come_back();
    EXPECT_EQ(times_asked(), before);

    ASSERT_TRUE(stage_manager::getInstance().change_stage(stage_enum::ID_WORLD));
    // Two visits show that each return asks once, not just the first one after the stage change.
    for (int visit = 1; visit <= 2; ++visit) {
        come_back();
        EXPECT_EQ(times_asked(), before + visit);
    }
}

TEST_F(login_road, garbled_replies_never_keep_the_player_out) {
    // The fixed seed starts the same sequence in every run, so a failing round can be repeated.
    std::mt19937 random(4);
    const login_server::answers sound = {{"server_ip_get_req", "x|ok|1|127.0.0.1:1"},
                                         {"current_version_get_req", "x|1.1.0"},
                                         {"account_register_req", "x|1|4242"},
                                         {"login_req", "x|ok|7"},
                                         {"get_my_info2_req", "x|1767614400"}};
    for (int round = 0; round < 4; ++round)
        for (const auto& [page, reply] : sound) {
            // An address is garbled only once encrypted, so that no stray host is ever looked up.
            const std::string encrypted =
                engine::encrypt_text(reply, settings::CRYPTO_KEY.value(), settings::CRYPTO_IV.value());
            // Odd rounds garble the encrypted text and even ones the plain text, so both the
            // decryption and the parsing behind it meet bad input.
            const login_server server(
                page, ok(mutate_bytes(round % 2 || page == "server_ip_get_req" ? encrypted : reply, random)));
            boot({.server = server.address()});
            EXPECT_TRUE(enters_within(65)) << page;
        }
}

TEST_F(login_road, a_refused_login_offers_only_to_quit) {
    // This reply is sound and says no. Unlike a failed request it must not lead to offline play
    // but to a popup whose one way on is out of the game.
    const login_server server("login_req", ok("x|fail|closed"));
    boot({.server = server.address()});
    ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    EXPECT_TRUE(engine::host::getInstance().exit_requested());
}

TEST_F(login_road, a_ban_stops_play_and_cannot_be_dismissed) {
    enter();
    // The account has to exist before it can be banned, hence the first login, and the game is
    // shut down before its server's database is changed.
    quit();
    engine::database(data_dir + "/server.db").run("UPDATE account SET banned = 1");
    enter();
    // A tap in the corner and the back key would close an ordinary popup; the ban has to outlast
    // both.
    game->tap({5, 5});
    game->back();
    game->run(1);
    EXPECT_TRUE(game->state().shows(popup_enums::POPUP_BAN));
    EXPECT_FALSE(game->state().online);
    ASSERT_TRUE(press(lang_text(lang_enum::EXIT_GAME)));
    EXPECT_TRUE(engine::host::getInstance().exit_requested());
}

TEST_F(login_road, devices_without_native_services_or_network_get_in) {
    boot({.device = {.platform = engine::platform_kind::ios, .os = "iPhone OS", .manufacturer = "iOS"}});
    EXPECT_TRUE(game->run_until([] { return player().gold() > 0; }, 3)) << "the last state gives the gift";
    boot();
    // The flag is set on the running game, after boot() and before the login is played on.
    engine::device::common_services::getInstance().is_in_flight_mode = true;
    EXPECT_TRUE(enters_within(3));
    EXPECT_FALSE(game->state().online);
}

// The last state runs its eight steps one frame each, and leaves at the eighth.
TEST_F(login_road, entering_the_game_takes_a_frame_for_each_step) {
    boot({.server = "off"});
    bool is_entering = false;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SET_LOADING_LEVEL, owner(),
                                                   [&](int in_level) { is_entering = in_level == 12; });
    ASSERT_TRUE(game->run_until([&] { return is_entering; }, 3));
    // Counting starts at -1 because the condition is also checked once before the first frame:
    // nine checks make eight frames.
    int frames = -1;
    ASSERT_TRUE(game->run_until(
        [&] {
            ++frames;
            return game->state().stage == stage_enum::ID_PROLOGUE;
        },
        1));
    EXPECT_EQ(frames, 8);
    EXPECT_GT(player().gold(), 0) << "the gift comes on the way";
}

TEST_F(login_road, locked_saves_are_waited_for_and_not_overwritten) {
    enter();
    // Spending an odd sum makes the saved gold differ from a new player's 300000, so the last
    // check can tell a loaded save from a fresh start.
    player().gold_sub(1234, "");
    quit();
    {
        engine::database other(data_dir + "/saves.db");
        // With a write-ahead log, BEGIN EXCLUSIVE alone still lets other connections read. The
        // exclusive locking mode, set before the transaction, keeps them out altogether.
        other.run("PRAGMA locking_mode = EXCLUSIVE");
        other.run("BEGIN EXCLUSIVE");
        boot();
        ASSERT_TRUE(await_popup(popup_enums::POPUP_COMMON));
        EXPECT_FALSE(enters_within(10));
    }
    // The block's end has closed the other connection and so released the lock. Only now can
    // confirming the popup lead on to the saves.
    ASSERT_TRUE(press(lang_text(lang_enum::TXT_CONFIRM)));
    ASSERT_TRUE(enters_within(3));
    EXPECT_EQ(game->state().gold, 300000 - 1234);
}

TEST_F(login_road, losing_the_server_and_finding_it_again_leaves_the_save_version_as_it_was) {
    enter();
    const int version = player().save_version();
    // The connection goes and comes: the game's watch hears of each change.
    game->set_server_running(false);
    engine::url_monitor::connection_changed();
    game->run(31);
    EXPECT_FALSE(game->state().online);
    // The loss raises the version by one and the return takes that one back, so a short break
    // leaves no trace in it.
    EXPECT_EQ(player().save_version(), version + 1);
    game->set_server_running(true);
    engine::url_monitor::connection_changed();
    game->run(31);
    EXPECT_TRUE(game->state().online);
    EXPECT_EQ(player().save_version(), version);

    // Connecting again with no loss in between must change nothing; taking one off here too would
    // leave the save a version behind.
    Session::getInstance().set_network_disable(false);
    EXPECT_TRUE(Session::getInstance().connect_again());
    game->run(1);
    EXPECT_EQ(player().save_version(), version);
    EXPECT_TRUE(game->state().popups.empty());
}

} // namespace
