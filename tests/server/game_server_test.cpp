#include "server/game_server.h"

#include <atomic>
#include <random>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/runtime/crypto.h"
#include "engine/runtime/database.h"
#include "engine/runtime/url_variables.h"
#include "tests/support/engine_test.h"

namespace {

constexpr const char* KEY = "0123456789abcdef";
constexpr const char* IV = "fedcba9876543210";
const std::string UID = "1234567890123456";
constexpr double HOUR = 3600;
constexpr double SATURDAY_NOON = 1704542400;

class game_server_test : public engine_test {
protected:
    game_server_test() { restart(); }

    void restart() {
        server_.reset();
        server_.emplace(server::server_options{database_path(), KEY, IV, [this] { return now_ * 1000; }});
    }

    std::string database_path() const { return data_dir + "/server.db"; }

    /// The reply from field 1 on, or the status of a refusal.
    std::string post(const std::string& in_path, const std::string& in_body) {
        const auto result =
            httplib::Client("http://" + server_->address()).Post(in_path, in_body, "application/x-www-form-urlencoded");
        if (!result || result->status != 200) {
            return result ? "status " + std::to_string(result->status) : "no answer";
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

    EXPECT_EQ(ask("ad_complete2", {{"type", 4}}), "1|4");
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
