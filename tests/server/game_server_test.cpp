#include "server/game_server.h"
#include "server/handlers.h"

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <filesystem>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/device/rewarded_video.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/database.h"
#include "engine/runtime/url_variables.h"
#include "server/player_records.h"
#include "server/standalone.h"
#include "tests/support/engine_test.h"

namespace {

constexpr const char* KEY = "0123456789abcdef";
constexpr const char* IV = "fedcba9876543210";
const std::string UID = "1234567890123456";
constexpr double HOUR = 3600;
constexpr double SATURDAY_NOON = 1704542400;
constexpr double DAY = 24 * HOUR;
constexpr double ADVERT_SECONDS = engine::device::rewarded_video::SECONDS;

class game_server_test : public engine_test {
protected:
    game_server_test() { restart(); }

    void restart() {
        server_.reset();
        server_.emplace(server::server_options{database_path(), KEY, IV, [this] { return now_ * 1000; }});
    }

    std::string database_path() const { return data_dir + "/server.db"; }

    /// The server again, holding that many connections at most; 0 for as many as the open files allow.
    void restart_holding(unsigned in_max_connections) {
        server::server_options options{database_path(), KEY, IV};
        options.max_connections = in_max_connections;
        server_.reset();
        server_.emplace(options);
    }

    /// The reply from field 1 on, or the status of a refusal.
    std::string post(const std::string& in_path, const std::string& in_body) {
        const auto result =
            httplib::Client("http://" + server_->address()).Post(in_path, in_body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) {
            return result ? "status " + std::to_string(result->status)
                          : "no answer " + httplib::to_string(result.error());
        }
        const std::string text = engine::decrypt_text(result->body, KEY, IV);
        return text.substr(text.find('|') + 1);
    }

    std::string ask(const std::string& in_name, engine::url_variables in_variables = {}) {
        in_variables.add({"uid", UID});
        return post(
            "/vr_global/handler/" + in_name + "_req.php",
            engine::url_variables{{"data", engine::encrypt_text(in_variables.to_string(), KEY, IV)}}.to_string());
    }

    std::string watch_roulette_advert(const std::string& in_unique, const std::string& in_uid = UID) {
        return ask("ad_complete2", {{"uid", in_uid}, {"type", 4}, {"unique_str", in_unique}});
    }

    void pass(double in_seconds) { now_ = now_ + in_seconds; }

    std::atomic<double> now_ = SATURDAY_NOON;
    std::optional<server::game_server> server_;
};

TEST_F(game_server_test, makes_an_account_that_outlives_the_server) {
    EXPECT_EQ(post("/vr_global/server_ip_get_req.php", "data="), "ok|1|" + server_->address());
    EXPECT_EQ(ask("account_register", {{"uid", "123"}}), "0");
    EXPECT_EQ(ask("account_register"), "1|" + UID);
    EXPECT_EQ(ask("account_register"), "2");
    EXPECT_EQ(ask("login"), "fail|notexist");
    EXPECT_EQ(ask("dungeon_free_refresh"), "-1");
    EXPECT_EQ(ask("login_first_time"), "ok|1");
    EXPECT_EQ(ask("ban_get"), "0");

    engine::database(database_path()).run("UPDATE account SET banned = 1");
    restart();
    EXPECT_EQ(ask("login"), "ok|1");
    EXPECT_EQ(ask("ban_get"), "1");
    EXPECT_EQ(ask("get_my_info2"), "1704542400");
}

TEST_F(game_server_test, free_entries_run_out_and_return_at_midnight) {
    ask("login_first_time");
    for (const char* expected : {"0|2", "0|1", "0|0", "1|0"}) {
        EXPECT_EQ(ask("dungeon_free_sub"), expected);
    }
    EXPECT_EQ(ask("day_dungeon_free_sub"), "2");
    pass(12 * HOUR - 1);
    EXPECT_EQ(ask("dungeon_free_refresh"), "0|0");
    EXPECT_EQ(ask("day_dungeon_free_refresh"), "2|7");
    pass(1);
    EXPECT_EQ(ask("dungeon_free_refresh"), "0|3");
    EXPECT_EQ(ask("day_dungeon_free_refresh"), "3|1");
}

TEST_F(game_server_test, tokens_refill_one_by_one_and_a_use_does_not_restart_the_period) {
    ask("login_first_time");
    pass(100 * HOUR);
    ask("dungeon_cooltime_sub");
    pass(HOUR);
    ask("dungeon_cooltime_sub");
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "2|4|3600");
    pass(7 * HOUR);
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "3|4|7200");
    pass(100 * HOUR);
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "4|4|0");
}

TEST_F(game_server_test, counters_belong_to_their_player) {
    ask("login_first_time");
    ask("login_first_time", {{"uid", "77"}});
    for (const int index : {2, 2, 3, 5}) {
        ask("day_dungeon_play_count_add", {{"index", index}});
    }
    ask("day_dungeon_play_count_reset", {{"index", 3}});
    EXPECT_EQ(ask("day_dungeon_play_count_get"), "0|0|1|0|2|2|3|0|4|0|5|1");
    EXPECT_EQ(ask("day_dungeon_play_count_get", {{"uid", "77"}}), "0|0|1|0|2|0|3|0|4|0|5|0");

    ask("boss_dungeon_clear_set", {{"count", 3}});
    ask("boss_dungeon_clear_set", {{"uid", "77"}, {"count", 1}});
    EXPECT_EQ(ask("boss_dungeon_clear_user_get", {{"clear_count", 0}}), "2");
    EXPECT_EQ(ask("boss_dungeon_clear_user_get", {{"clear_count", 1}}), "1");

    EXPECT_EQ(watch_roulette_advert("one"), "1|4");
    EXPECT_EQ(ask("roulette_free_refresh"), "1|1");
    EXPECT_EQ(ask("roulette_free_refresh"), "0|1");
}

TEST_F(game_server_test, refuses_garbage_and_keeps_serving) {
    ask("login_first_time");
    EXPECT_EQ(ask("no_such"), "status 404");
    EXPECT_EQ(ask("login", {{"uid", "1' OR '1'='1"}}), "status 400");
    EXPECT_EQ(ask("day_dungeon_play_count_add", {{"index", 6}}), "status 400");
    EXPECT_EQ(ask("boss_dungeon_clear_set", {{"count", "99999999999999999999"}}), "status 400");
    EXPECT_EQ(post("/vr_global/handler/login_req.php", std::string(100000, 'x')), "status 413");

    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 200, '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        const engine::url_variables encrypted{{"data", engine::encrypt_text(bytes, KEY, IV)}};
        ASSERT_EQ(post("/vr_global/handler/login_req.php", round % 2 ? bytes : encrypted.to_string()), "status 400");
    }
    EXPECT_EQ(ask("login"), "ok|1");
}

TEST_F(game_server_test, a_taken_port_is_an_error) {
    server::server_options options{database_path(), KEY, IV};
    options.port = std::stoi(server_->address().substr(server_->address().find(':') + 1));
    EXPECT_THROW(server::game_server{options}, std::runtime_error);
}

} // namespace

namespace {

TEST_F(game_server_test, an_advert_counts_once_however_often_its_report_comes) {
    ask("login_first_time");
    ask("login_first_time", {{"uid", "77"}});
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_EQ(watch_roulette_advert("first"), "1|4");
    }
    EXPECT_EQ(ask("roulette_free_refresh"), "1|1");

    pass(ADVERT_SECONDS);
    std::vector<std::future<std::string>> copies;
    for (int copy = 0; copy < 50; ++copy) {
        copies.push_back(std::async(std::launch::async, [this] { return watch_roulette_advert("second"); }));
    }
    for (auto& copy : copies) {
        EXPECT_EQ(copy.get(), "1|4");
    }
    EXPECT_EQ(ask("roulette_free_refresh"), "1|2");

    // A repeat answers with the type first reported, and is remembered across a restart.
    restart();
    EXPECT_EQ(ask("ad_complete2", {{"type", 0}, {"unique_str", "first"}}), "1|4");
    EXPECT_EQ(watch_roulette_advert("first"), "1|4");
    EXPECT_EQ(ask("roulette_free_refresh"), "0|2");
    // The text is one player's: another's advert of the same text counts for them.
    EXPECT_EQ(watch_roulette_advert("first", "77"), "1|4");
    EXPECT_EQ(ask("roulette_free_refresh", {{"uid", "77"}}), "1|1");

    EXPECT_EQ(ask("ad_complete2", {{"type", 4}}), "status 400");
    EXPECT_EQ(watch_roulette_advert(std::string(65, 'x')), "status 400");
    EXPECT_EQ(ask("roulette_free_refresh"), "0|2");
}

// The game sends a count's change again until its answer is in: each request id counts once, and a copy is answered
// as the first was, across a restart and from several connections at once.
TEST_F(game_server_test, a_count_changed_under_a_request_id_changes_once_however_often_it_comes) {
    ask("login_first_time");
    ask("login_first_time", {{"uid", "77"}});
    const auto once = [this](const std::string& in_name, const std::string& in_id, engine::url_variables in_more = {}) {
        in_more.add({"request_id", in_id});
        return ask(in_name, std::move(in_more));
    };
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_EQ(once("dungeon_free_sub", "a"), "0|2");
        EXPECT_EQ(once("day_dungeon_free_sub", "b"), "2");
        EXPECT_EQ(once("dungeon_cooltime_sub", "c"), "3");
        EXPECT_EQ(once("day_dungeon_play_count_add", "d", {{"index", 2}}), "1");
    }
    std::vector<std::future<std::string>> copies;
    for (int copy = 0; copy < 30; ++copy) {
        copies.push_back(std::async(std::launch::async, [&] { return once("dungeon_free_sub", "e"); }));
    }
    for (auto& copy : copies) {
        EXPECT_EQ(copy.get(), "0|1");
    }
    restart();
    EXPECT_EQ(once("dungeon_free_sub", "a"), "0|2") << "answered as the first time";
    EXPECT_EQ(ask("dungeon_free_refresh"), "0|1");
    EXPECT_EQ(ask("day_dungeon_free_refresh"), "2|7");
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "3|4|0");
    EXPECT_EQ(once("day_dungeon_play_count_add", "f", {{"index", 2}}), "1");
    EXPECT_EQ(once("day_dungeon_play_count_reset", "g", {{"index", 2}}), "1");
    EXPECT_EQ(once("day_dungeon_play_count_add", "f", {{"index", 2}}), "1");
    EXPECT_EQ(ask("day_dungeon_play_count_get"), "0|0|1|0|2|0|3|0|4|0|5|0")
        << "an old add after the reset adds nothing";
    // Ids are each player's own, and a request without one counts each time, as older games send them.
    EXPECT_EQ(once("day_dungeon_play_count_add", "d", {{"uid", "77"}, {"index", 2}}), "1");
    ask("day_dungeon_play_count_add", {{"index", 2}});
    ask("day_dungeon_play_count_add", {{"index", 2}});
    EXPECT_EQ(ask("day_dungeon_play_count_get"), "0|0|1|0|2|2|3|0|4|0|5|0");
    EXPECT_EQ(ask("day_dungeon_play_count_get", {{"uid", "77"}}), "0|0|1|0|2|1|3|0|4|0|5|0");
    EXPECT_EQ(once("boss_dungeon_clear_set", std::string(65, 'x'), {{"count", 1}}), "status 400");

    // Only the newest ids are kept, far more than the game ever has waiting.
    for (int id = 0; id < server::player_records::KEPT_REPLIES + 5; ++id) {
        once("boss_dungeon_clear_set", "h" + std::to_string(id), {{"count", id}});
    }
    EXPECT_EQ(engine::database(database_path()).integer("SELECT count(*) FROM handled_request WHERE uid = ?", {UID}),
              server::player_records::KEPT_REPLIES);
}

// The same id sent to two handlers is two requests: each counts, and each copy is answered as its own first was.
TEST_F(game_server_test, a_request_id_belongs_to_its_handler) {
    ask("login_first_time");
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_EQ(ask("dungeon_free_sub", {{"request_id", "same"}}), "0|2");
        EXPECT_EQ(ask("day_dungeon_free_sub", {{"request_id", "same"}}), "2");
        EXPECT_EQ(ask("day_dungeon_play_count_add", {{"request_id", "same"}, {"index", 1}}), "1");
    }
    EXPECT_EQ(ask("dungeon_free_refresh"), "0|2");
    EXPECT_EQ(ask("day_dungeon_free_refresh"), "2|7");
    EXPECT_EQ(ask("day_dungeon_play_count_get"), "0|0|1|1|2|0|3|0|4|0|5|0");
}

// Within a second, as within several, the rest between two adverts is measured to the millisecond.
TEST_F(game_server_test, the_rest_between_adverts_is_measured_in_milliseconds) {
    ask("login_first_time");
    const auto spins = [this] {
        const std::string fields = ask("roulette_free_refresh");
        return fields.substr(fields.find('|') + 1);
    };
    pass(0.94);
    EXPECT_EQ(ask("ad_complete2", {{"type", 4}, {"unique_str", "a"}}), "1|4");
    pass(2.06);
    EXPECT_EQ(ask("ad_complete2", {{"type", 0}, {"unique_str", "b"}}), "1|4") << "only 2.06 s after the last";
    pass(0.94);
    EXPECT_EQ(ask("ad_complete2", {{"type", 4}, {"unique_str", "c"}}), "1|4");
    EXPECT_EQ(spins(), "2");
    pass(2.999);
    EXPECT_EQ(ask("ad_complete2", {{"type", 0}, {"unique_str", "d"}}), "1|4");
    pass(0.001);
    EXPECT_EQ(ask("ad_complete2", {{"type", 0}, {"unique_str", "e"}}), "1|0");
    EXPECT_EQ(spins(), "2");
}

TEST_F(game_server_test, spins_grow_no_faster_than_adverts_can_play) {
    ask("login_first_time");
    const auto spins = [this] {
        const std::string fields = ask("roulette_free_refresh");
        return std::stoi(fields.substr(fields.find('|') + 1));
    };
    const auto kept = [this] {
        return engine::database(database_path()).integer("SELECT count(*) FROM advert_completion", {});
    };

    // A thousand reports at once are one advert, and the rest are answered as it was and leave nothing behind.
    for (int copy = 0; copy < 1000; ++copy) {
        ASSERT_EQ(watch_roulette_advert("burst" + std::to_string(copy)), "1|4");
    }
    EXPECT_EQ(ask("ad_complete2", {{"type", 0}, {"unique_str", "ruby"}}), "1|4");
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(kept(), 1);

    // One a second for half a minute: every third counts.
    for (int second = 1; second <= 30; ++second) {
        pass(1);
        watch_roulette_advert("steady" + std::to_string(second));
    }
    EXPECT_EQ(spins(), 11);

    // The desktop's adverts, watched back to back, each earn their spin, whatever their type.
    for (int advert = 0; advert < 150; ++advert) {
        pass(ADVERT_SECONDS);
        ASSERT_EQ(ask("ad_complete2", {{"type", advert % 5}, {"unique_str", "watched" + std::to_string(advert)}}),
                  "1|" + std::to_string(advert % 5));
    }
    EXPECT_EQ(spins(), 11 + 30);
    // Only the newest are kept, and those still count once.
    EXPECT_EQ(kept(), server::player_records::KEPT_ADVERTS);
    pass(ADVERT_SECONDS);
    EXPECT_EQ(watch_roulette_advert("watched149"), "1|4");
    EXPECT_EQ(spins(), 41);
}

TEST_F(game_server_test, turning_the_clock_back_and_forth_gives_nothing_back) {
    ask("login_first_time");
    for (int entry = 0; entry < 3; ++entry) {
        ask("dungeon_free_sub");
        ask("day_dungeon_free_sub");
    }
    pass(-DAY);
    EXPECT_EQ(ask("dungeon_free_sub"), "1|0");
    EXPECT_EQ(ask("day_dungeon_free_sub"), "0");
    pass(DAY);
    EXPECT_EQ(ask("dungeon_free_refresh"), "0|0");
    EXPECT_EQ(ask("day_dungeon_free_refresh"), "0|7");
    pass(DAY / 2);
    EXPECT_EQ(ask("dungeon_free_refresh"), "0|3");

    EXPECT_EQ(ask("dungeon_cooltime_sub"), "3");
    pass(-7 * HOUR);
    EXPECT_EQ(ask("dungeon_cooltime_sub"), "2");
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "2|4|0");
    pass(7 * HOUR);
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "2|4|0");
    pass(6 * HOUR);
    EXPECT_EQ(ask("dungeon_cooltime_refresh"), "3|4|0");
}

TEST_F(game_server_test, the_address_list_holds_only_our_own_address) {
    const auto addresses = [this](const std::string& in_host) {
        httplib::Client client("http://" + server_->address());
        const auto result = client.Post("/vr_global/server_ip_get_req.php", {{"Host", in_host}},
                                        "data=", "application/x-www-form-urlencoded");
        return result ? engine::decrypt_text(result->body, KEY, IV) : "no answer";
    };
    EXPECT_EQ(addresses("x:80|1|10.9.9.9:9"), "server_ip_get_req|ok|1|" + server_->address());

    server::server_options options{database_path(), KEY, IV};
    options.public_address = "game.example:8750";
    server_.reset();
    server_.emplace(options);
    EXPECT_EQ(addresses("other:1"), "server_ip_get_req|ok|1|game.example:8750");

    server_.reset();
    options.public_address = "a:1|b:2";
    EXPECT_THROW(server::game_server{options}, std::runtime_error);
}

/// A socket that has sent the start of a request.
int start_request(const std::string& in_address) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(in_address.substr(in_address.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string start = "POST /vr_global/handler/login_req.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    EXPECT_EQ(send(socket, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
    return socket;
}

/// Whether the server has closed that socket: it answers or hangs up rather than waiting on.
bool is_closed(int in_socket) {
    pollfd watched{in_socket, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}

TEST_F(game_server_test, clients_that_trickle_are_cut_off_and_starve_nobody) {
    ask("login_first_time");
    // Sixteen clients send a byte each a fifth of a second for up to twelve seconds, far past any bound on a request.
    constexpr int TRICKLERS = 16;
    std::vector<int> sockets;
    for (int client = 0; client < TRICKLERS; ++client) {
        sockets.push_back(start_request(server_->address()));
    }
    std::atomic<bool> is_done = false;
    std::atomic<int> closed = 0;
    std::thread trickle([&] {
        for (int round = 0; round < 60 && closed < TRICKLERS && !is_done; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            int now_closed = 0;
            for (const int socket : sockets) {
                now_closed += is_closed(socket) || send(socket, "x", 1, MSG_NOSIGNAL) != 1;
            }
            closed = now_closed;
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    // The player's request is answered while all sixteen still trickle, well before the game would give up.
    httplib::Client client("http://" + server_->address());
    client.set_read_timeout(std::chrono::seconds(4));
    const auto result =
        client.Post("/vr_global/handler/login_req.php",
                    engine::url_variables{{"data", engine::encrypt_text("uid=" + UID, KEY, IV)}}.to_string(),
                    "application/x-www-form-urlencoded");
    EXPECT_EQ(result ? engine::decrypt_text(result->body, KEY, IV) : "no answer", "login_req|ok|1");
    EXPECT_LT(closed, TRICKLERS);

    // None of them keeps its worker: every trickling connection is closed long before the trickle ends.
    trickle.join();
    EXPECT_EQ(closed, TRICKLERS);
    for (const int socket : sockets) {
        close(socket);
    }
}

/// A socket from 127.0.0.N, which has sent the start of a request when `in_is_talking`, and nothing otherwise.
int connect_from(int in_host, const std::string& in_address, bool in_is_talking) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + static_cast<std::uint32_t>(in_host));
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(in_address.substr(in_address.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string start = "POST /vr_global/handler/login_req.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le";
    if (in_is_talking) {
        EXPECT_EQ(send(socket, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
    }
    return socket;
}

/// A request to a handler from 127.0.0.N, sent whole, or in that many pieces a tenth of a second apart: its whole
/// answer, its status line alone when it is a refusal, and how long it took.
std::pair<std::string, double> ask_from(int in_host, const std::string& in_address, const std::string& in_name,
                                        const engine::url_variables& in_variables, int in_pieces = 1) {
    const auto before = std::chrono::steady_clock::now();
    const int socket = connect_from(in_host, in_address, false);
    const std::string body =
        engine::url_variables{{"data", engine::encrypt_text(in_variables.to_string(), KEY, IV)}}.to_string();
    const std::string request = "POST /vr_global/handler/" + in_name +
                                "_req.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    const std::size_t piece = request.size() / in_pieces + 1;
    for (std::size_t start = 0; start < request.size(); start += piece) {
        if (start > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        send(socket, request.data() + start, std::min(piece, request.size() - start), MSG_NOSIGNAL);
    }
    timeval wait{.tv_sec = 3};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer;
    char bytes[4096];
    ssize_t count = 0;
    while ((count = recv(socket, bytes, sizeof bytes, 0)) > 0) {
        answer.append(bytes, static_cast<std::size_t>(count));
    }
    close(socket);
    const std::size_t body_start = answer.find("\r\n\r\n");
    const std::string reply = body_start == std::string::npos ? "no answer"
                              : answer.starts_with("HTTP/1.1 200")
                                  ? engine::decrypt_text(answer.substr(body_start + 4), KEY, IV)
                                  : answer.substr(0, answer.find("\r\n"));
    return {reply, std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count()};
}

/// A login from 127.0.0.N, sent whole: its answer, and how long it took.
std::pair<std::string, double> log_in_from(int in_host, const std::string& in_address) {
    return ask_from(in_host, in_address, "login", {{"uid", UID}});
}

TEST_F(game_server_test, idle_connections_hold_nobody_back) {
    ask("login_first_time");
    struct load {
        unsigned max_connections;
        int idle;
        int addresses;
        double login_within;
        double closed_within;
    };
    // Far more idle connections than the server has threads; then more than it holds, so that those past the cap wait
    // in the system's queue and the login behind them waits for the oldest to use up their second.
    for (const auto [max_connections, idle, addresses, login_within, closed_within] :
         {load{0, 200, 10, 1, 6}, load{64, 120, 30, 1.5, 7}}) {
        SCOPED_TRACE(idle);
        restart_holding(max_connections);

        std::vector<std::pair<int, std::chrono::steady_clock::time_point>> sockets;
        for (int client = 0; client < idle; ++client) {
            sockets.emplace_back(connect_from(2 + client % addresses, server_->address(), client % 2 == 0),
                                 std::chrono::steady_clock::now());
        }
        for (int login = 0; login < 3; ++login) {
            const auto [reply, seconds] = log_in_from(1, server_->address());
            EXPECT_EQ(reply, "login_req|ok|1");
            EXPECT_LT(seconds, login_within);
        }
        // Each is hung up on within the bound of a request, counted from its own connection, and a second in the queue.
        double longest = 0;
        for (const auto& [socket, opened] : sockets) {
            pollfd watched{socket, POLLIN, 0};
            poll(&watched, 1, 8000);
            longest =
                std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
            close(socket);
        }
        EXPECT_LT(longest, closed_within);
    }
}

TEST_F(game_server_test, one_address_holds_only_its_share_of_the_connections) {
    ask("login_first_time");
    restart_holding(64);
    std::vector<int> sockets;
    for (int client = 0; client < 10; ++client) {
        sockets.push_back(connect_from(2, server_->address(), true));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A sixteenth of 64 stay open; the rest are turned away at once, long before any bound on a request.
    EXPECT_EQ(std::count_if(sockets.begin(), sockets.end(), is_closed), 6);
    EXPECT_EQ(log_in_from(2, server_->address()).first, "no answer");
    EXPECT_EQ(log_in_from(3, server_->address()).first, "login_req|ok|1");
    for (const int socket : sockets) {
        close(socket);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(log_in_from(2, server_->address()).first, "login_req|ok|1");
}

// Near the cap, a flood of connections that send nothing pushes out no client that sends its request within a second:
// whether the flood comes from one address or from hundreds, however many each holds, players behind one shared
// address are answered as a lone one is. Each flooding connection is opened again as soon as it is hung up on, and
// each player sends its request in five pieces over 0.4 s.
TEST_F(game_server_test, a_flood_of_idle_connections_pushes_out_no_prompt_client) {
    ask("login_first_time");
    struct flood {
        unsigned max_connections;
        int addresses;
        int each;
        int players;
    };
    // One address over its share; many holding their share; hundreds with one each; many with a few each.
    for (const auto [max_connections, addresses, each, players] :
         {flood{256, 1, 20, 12}, flood{64, 22, 4, 1}, flood{256, 400, 1, 1}, flood{256, 400, 1, 12},
          flood{256, 100, 4, 12}}) {
        SCOPED_TRACE(testing::Message() << addresses << " addresses, " << players << " players");
        restart_holding(max_connections);
        const std::string address = server_->address();
        std::vector<pollfd> sockets;
        for (int client = 0; client < addresses * each; ++client) {
            sockets.push_back({connect_from(10 + client % addresses, address, client % 2 == 0), POLLIN, 0});
        }
        std::atomic<bool> is_done = false;
        std::thread keep_open([&] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!is_done && std::chrono::steady_clock::now() < end) {
                if (poll(sockets.data(), sockets.size(), 20) <= 0) {
                    continue;
                }
                for (std::size_t client = 0; client < sockets.size(); ++client) {
                    if (sockets[client].revents != 0) {
                        close(sockets[client].fd);
                        sockets[client] = {
                            connect_from(10 + static_cast<int>(client) % addresses, address, client % 2 == 0), POLLIN,
                            0};
                    }
                }
                // Those refused at once come back no faster than this.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<std::future<std::string>> answers;
        for (int player = 0; player < players; ++player) {
            answers.push_back(std::async(std::launch::async, [&address] {
                return ask_from(2, address, "login", {{"uid", UID}}, 5).first;
            }));
        }
        for (auto& answer : answers) {
            EXPECT_EQ(answer.get(), "login_req|ok|1");
        }
        is_done = true;
        keep_open.join();
        for (const pollfd& client : sockets) {
            close(client.fd);
        }
    }
}

// An address makes only so many accounts in a row, by registering them or by logging in with a new uid, so that
// nobody can grow the records without limit. The game's own first login, of the account it registered, goes through
// all the same, as do logins of players that exist.
TEST_F(game_server_test, one_address_makes_accounts_only_so_fast) {
    const std::string address = server_->address();
    const auto first_time = [&](int in_host, const std::string& in_uid) {
        return ask_from(in_host, address, "login_first_time", {{"uid", in_uid}}).first;
    };
    const auto registered = [&](int in_host, const std::string& in_uid) {
        return ask_from(in_host, address, "account_register", {{"uid", in_uid}}).first;
    };
    for (int player = 1; player <= server::NEWCOMERS_AT_ONCE; ++player) {
        ASSERT_EQ(first_time(5, "f" + std::to_string(player)), "login_first_time_req|ok|" + std::to_string(player));
    }
    const std::string refused = "HTTP/1.1 429 Too Many Requests";
    EXPECT_EQ(first_time(5, "f0"), refused);
    EXPECT_EQ(registered(5, "9999999999999999"), refused);
    EXPECT_EQ(first_time(5, "f3"), "login_first_time_req|ok|3") << "a player that exists is only looked up";

    // The game's own road to its first login, from an address that has used its allowance up meanwhile.
    EXPECT_EQ(registered(6, UID), "account_register_req|1|" + UID);
    EXPECT_EQ(registered(5, UID), "account_register_req|2") << "a taken uid is only looked up";
    EXPECT_EQ(ask_from(5, address, "login", {{"uid", UID}}).first, "login_req|fail|notexist");
    const std::string game_player = std::to_string(server::NEWCOMERS_AT_ONCE + 1);
    EXPECT_EQ(first_time(5, UID), "login_first_time_req|ok|" + game_player);
    EXPECT_EQ(first_time(5, UID), "login_first_time_req|ok|" + game_player) << "its answer lost, it asks again";

    // In time the address may make one more.
    pass(server::NEWCOMER_EVERY_MS / 1000.0);
    EXPECT_EQ(first_time(5, "f0"), "login_first_time_req|ok|" + std::to_string(server::NEWCOMERS_AT_ONCE + 2));
    EXPECT_EQ(first_time(5, "g0"), refused);
    EXPECT_EQ(engine::database(database_path()).integer("SELECT count(*) FROM account", {}),
              server::NEWCOMERS_AT_ONCE + 2);
}

// Players behind one address that a campus or a carrier shares get their accounts, on the game's own road: newcomers
// for hours beside a neighbour who takes an account every 30 seconds, then a hall of them at once. A client that makes
// players without pause is still stopped.
TEST_F(game_server_test, players_behind_a_shared_address_get_their_accounts) {
    const std::string address = server_->address();
    int made = 0;
    const auto newcomer = [&](int in_host) {
        const std::string uid = std::to_string(1000000000000000 + ++made);
        const std::string registered = ask_from(in_host, address, "account_register", {{"uid", uid}}).first;
        if (registered != "account_register_req|1|" + uid) {
            return registered;
        }
        return ask_from(in_host, address, "login_first_time", {{"uid", uid}}).first.substr(0, 23);
    };
    const std::string welcomed = "login_first_time_req|ok";
    for (int step = 0; step < 360; ++step) {
        pass(30);
        ASSERT_EQ(newcomer(5), welcomed) << "the neighbour, at minute " << step / 2;
        if (step % 10 == 0) {
            ASSERT_EQ(newcomer(5), welcomed) << "a newcomer at minute " << step / 2;
        }
    }
    for (int player = 0; player < 60; ++player) {
        ASSERT_EQ(newcomer(5), welcomed) << "player " << player << " of the hall";
    }

    int taken = 0;
    while (taken < 1000 && newcomer(7) == welcomed) {
        ++taken;
    }
    EXPECT_LT(taken, 1000);
    EXPECT_EQ(newcomer(7), "HTTP/1.1 429 Too Many Requests");
    EXPECT_EQ(newcomer(8), welcomed) << "another address is not held back";
}

TEST_F(game_server_test, a_busy_database_is_waited_for) {
    server_.reset();
    std::filesystem::remove(database_path());
    engine::database other(database_path());
    const auto hold = [&other] {
        other.run("BEGIN IMMEDIATE");
        return std::async(std::launch::async, [&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            other.run("COMMIT");
        });
    };
    auto held = hold();
    restart();
    held.get();
    held = hold();
    EXPECT_EQ(ask("login_first_time"), "ok|1");
    held.get();
}

// While another program holds the file, a report waits for it; the requests that only read go on being answered
// beside it, and see the report once it is answered.
TEST_F(game_server_test, reads_are_answered_while_a_write_waits_for_the_file) {
    ASSERT_EQ(ask("login_first_time"), "ok|1");
    ASSERT_EQ(ask("boss_dungeon_clear_set", {{"count", 3}, {"request_id", "c1"}}), "1");
    engine::database other(database_path());
    other.run("BEGIN IMMEDIATE");
    auto write = std::async(std::launch::async, [this] {
        return ask("boss_dungeon_clear_set", {{"count", 9}, {"request_id", "c2"}});
    });
    const std::pair<const char*, std::string> reads[] = {
        {"login", "ok|1"},
        {"boss_dungeon_clear_user_get", "1"},
        {"dungeon_free_refresh", "0|3"},
        {"day_dungeon_free_refresh", "3|7"},
        {"dungeon_cooltime_refresh", "4|4|0"},
        {"day_dungeon_play_count_get", "0|0|1|0|2|0|3|0|4|0|5|0"},
        {"ban_get", "0"},
    };
    for (const auto& [name, expected] : reads) {
        auto read = std::async(std::launch::async, [this, name] { return ask(name, {{"clear_count", 0}}); });
        // Far less than the writer's wait for the file, which ends in an error.
        ASSERT_EQ(read.wait_for(std::chrono::seconds(3)), std::future_status::ready) << name;
        EXPECT_EQ(read.get(), expected) << name;
    }
    EXPECT_EQ(write.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    other.run("COMMIT");
    EXPECT_EQ(write.get(), "1");
    EXPECT_EQ(ask("boss_dungeon_clear_user_get", {{"clear_count", 8}}), "1");
    EXPECT_EQ(ask("boss_dungeon_clear_user_get", {{"clear_count", 9}}), "0");
}

TEST_F(game_server_test, two_standalone_servers_cannot_share_a_folder) {
    server_.reset();
    for (int round = 0; round < 3; ++round) {
        const std::string folder = data_dir + "/new" + std::to_string(round);
        const auto start = [&folder] {
            try {
                return std::make_shared<server::standalone>(folder,
                                                            server::server_options{.crypto_key = KEY, .crypto_iv = IV});
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(std::string(error.what()), "Another copy of the game is using the data folder " + folder);
                return std::shared_ptr<server::standalone>();
            }
        };
        auto first = std::async(std::launch::async, start);
        auto second = std::async(std::launch::async, start);
        const auto one = first.get();
        const auto other = second.get();
        EXPECT_NE(!one, !other);
    }
    // A folder freed by its server serves the next.
    const std::string folder = data_dir + "/new0";
    EXPECT_NO_THROW(server::standalone(folder, {.crypto_key = KEY, .crypto_iv = IV}));
}

} // namespace

namespace {

/// A port that nothing listens on at this moment.
int free_port() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    close(socket);
    return ntohs(address.sin_port);
}

/// A standalone server in a process of its own, which the system kills; no server outlives the test.
struct served_child {
    std::string folder;
    int port = free_port();
    pid_t pid = 0;

    std::string address() const { return "127.0.0.1:" + std::to_string(port); }

    void start() {
        pid = fork();
        if (pid == 0) {
            try {
                server::standalone served(folder, {.crypto_key = KEY, .crypto_iv = IV, .port = port});
                for (;;) pause();
            } catch (...) {
                _exit(1);
            }
        }
        for (int wait = 0; wait < 5000 && !httplib::Client("http://" + address()).Get("/vr_global/state_check.php");
             ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void end() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    ~served_child() { end(); }

    /// A request as the game sends it; whether it was answered with status 200.
    bool send(const std::string& in_handler, engine::url_variables in_variables, const std::string& in_uid) const {
        httplib::Client client("http://" + address());
        client.set_connection_timeout(std::chrono::seconds(1));
        in_variables.add({"uid", in_uid});
        const auto result = client.Post(
            "/vr_global/handler/" + in_handler + "_req.php",
            engine::url_variables{{"data", engine::encrypt_text(in_variables.to_string(), KEY, IV)}}.to_string(),
            "application/x-www-form-urlencoded");
        return result && result->status == 200;
    }
};

} // namespace

// A standalone server is killed by the system at random moments while the game's reports come in: the plays of the
// weekday dungeons, the seventh run's reset and the boss dungeon's clears, in the order that the game made them. It
// comes back on the same folder, and the game sends each report again until its answer comes, in order, while a
// copy of one answered long ago arrives beside them. Each counts once all the same, and an old copy of a play sent
// after its dungeon's reset adds nothing.
TEST_F(game_server_test, a_standalone_server_killed_at_any_moment_counts_each_report_once) {
    const int rounds = IS_OPTIMISED ? 200 : 50;
    // Long enough for a few reports to come through before the kill, in slower builds too.
    const int longest_life_us = IS_OPTIMISED ? 8000 : 24000;
    constexpr int AT_ONCE = 6;
    // Two dungeons, so that slower builds too come to their seventh runs.
    constexpr int DUNGEONS = 2;
    constexpr int SEVENTH = 7;
    server_.reset();
    served_child child{data_dir + "/standalone"};
    const std::string& folder = child.folder;
    struct report {
        std::string handler;
        engine::url_variables variables;
    };
    const auto send = [&](const report& in_report) { return child.send(in_report.handler, in_report.variables, UID); };
    child.start();
    ASSERT_TRUE(send({"login_first_time", {}}));

    // The game's reports, made as its player plays, and what the server must hold once each has counted once.
    std::mt19937 chance{36};
    std::array<int, DUNGEONS> plays{};
    int clears = 0, next_id = 0;
    const auto play = [&]() -> report {
        engine::url_variables id{{"request_id", "r" + std::to_string(next_id++)}};
        if (std::uniform_int_distribution(0, 9)(chance) == 0) {
            id.add({"count", ++clears});
            return {"boss_dungeon_clear_set", id};
        }
        const int dungeon = std::uniform_int_distribution(0, DUNGEONS - 1)(chance);
        id.add({"index", dungeon});
        if (plays[dungeon] == SEVENTH) {
            plays[dungeon] = 0;
            return {"day_dungeon_play_count_reset", id};
        }
        ++plays[dungeon];
        return {"day_dungeon_play_count_add", id};
    };
    std::deque<report> waiting;
    std::vector<report> answered;
    int kills_mid_way = 0, resets = 0;
    for (int round = 0; round < rounds; ++round) {
        while (waiting.size() < AT_ONCE) {
            waiting.push_back(play());
            resets += waiting.back().handler == "day_dungeon_play_count_reset";
        }
        // One at a time, as the game sends them; an error ends the round's sending.
        std::future<int> came = std::async(std::launch::async, [&, sent = std::vector(waiting.begin(), waiting.end())] {
            int count = 0;
            while (count < static_cast<int>(sent.size()) && send(sent[count])) ++count;
            return count;
        });
        std::future<bool> copy;
        if (!answered.empty()) {
            copy = std::async(std::launch::async, send,
                              answered[std::uniform_int_distribution<std::size_t>(0, answered.size() - 1)(chance)]);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, longest_life_us)(chance)));
        child.end();
        if (copy.valid()) copy.get();
        const int count = came.get();
        kills_mid_way += count > 0 && count < static_cast<int>(waiting.size());
        for (int each = 0; each < count; ++each) {
            answered.push_back(waiting.front());
            waiting.pop_front();
        }
        child.start();
    }
    for (const report& each : waiting) {
        ASSERT_TRUE(send(each));
    }
    child.end();
    engine::database records(folder + "/server.db");
    for (int dungeon = 0; dungeon < DUNGEONS; ++dungeon) {
        EXPECT_EQ(records.integer("SELECT value FROM counter WHERE name = ?",
                                  {"day_dungeon_plays_" + std::to_string(dungeon)}, 0),
                  plays[dungeon])
            << dungeon;
    }
    EXPECT_EQ(records.integer("SELECT value FROM counter WHERE name = ?", {"boss_dungeon_clears"}, 0), clears);
    std::printf("%d rounds, %d reports (%d resets, %d clears), %d kills with some answered and some not\n", rounds,
                next_id, resets, clears, kills_mid_way);
    EXPECT_GT(kills_mid_way, 0);
    EXPECT_GT(resets, 0);
}

// Many players' reports come at once, so that the server commits them in groups, and it is killed at random moments:
// each report that was answered is in the file that the killed server left, and only the one in flight of each
// player may be there unanswered.
TEST_F(game_server_test, an_answered_report_outlives_a_kill_among_many_players) {
    const int rounds = IS_OPTIMISED ? 40 : 10;
    const int longest_life_us = IS_OPTIMISED ? 30000 : 90000;
    // Fewer than the new players one address may make at once.
    constexpr int PLAYERS = 16;
    server_.reset();
    served_child child{data_dir + "/standalone"};
    child.start();
    const auto uid_of = [](int in_player) { return std::to_string(1000000000000000LL + in_player); };
    for (int player = 0; player < PLAYERS; ++player) {
        ASSERT_TRUE(child.send("login_first_time", {}, uid_of(player)));
    }
    // The reports each player has had answered; the next one it sends is its answered count's.
    std::array<int, PLAYERS> answered{};
    int kills_with_groups = 0;
    std::mt19937 chance{46};
    for (int round = 0; round < rounds; ++round) {
        const std::array<int, PLAYERS> before = answered;
        std::atomic<bool> is_cut_off = false;
        std::vector<std::thread> players;
        for (int player = 0; player < PLAYERS; ++player) {
            players.emplace_back([&, player] {
                while (!is_cut_off) {
                    const std::string id = "p" + std::to_string(answered[player]);
                    if (!child.send("day_dungeon_play_count_add", {{"index", 0}, {"request_id", id}}, uid_of(player)))
                        return;
                    ++answered[player];
                }
            });
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(2000, longest_life_us)(chance)));
        child.end();
        is_cut_off = true;
        for (std::thread& player : players) player.join();
        int moved = 0;
        {
            engine::database records(child.folder + "/server.db");
            for (int player = 0; player < PLAYERS; ++player) {
                const std::int64_t plays =
                    records.integer("SELECT value FROM counter JOIN player USING (db_idx) WHERE uid = ? AND name = ?",
                                    {uid_of(player), "day_dungeon_plays_0"}, 0);
                EXPECT_GE(plays, answered[player]) << "player " << player << " in round " << round;
                EXPECT_LE(plays, answered[player] + 1) << "player " << player << " in round " << round;
                moved += answered[player] > before[player];
            }
        }
        kills_with_groups += moved > PLAYERS / 2;
        child.start();
    }
    // Each report sent again after the kill counts no second time.
    for (int player = 0; player < PLAYERS; ++player) {
        ASSERT_TRUE(child.send("day_dungeon_play_count_add",
                               {{"index", 0}, {"request_id", "p" + std::to_string(answered[player])}}, uid_of(player)));
        ++answered[player];
    }
    child.end();
    engine::database records(child.folder + "/server.db");
    for (int player = 0; player < PLAYERS; ++player) {
        EXPECT_EQ(records.integer("SELECT value FROM counter JOIN player USING (db_idx) WHERE uid = ? AND name = ?",
                                  {uid_of(player), "day_dungeon_plays_0"}, 0),
                  answered[player])
            << player;
    }
    EXPECT_GT(kills_with_groups, 0);
}
