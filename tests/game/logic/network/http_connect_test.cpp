#include "game/logic/network/http_connect.h"

#include "engine/runtime/http.h"
#include "engine/runtime/json.h"
#include "engine/runtime/store.h"
#include "game/conf.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_manager.h"
#include "game/logic/Session.h"
#include "game/logic/ad/ad_connect_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_connect_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/dungeon/dungeon_connect_manager.h"
#include "game/logic/game/game_connect_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/util_crypt.h"
#include "game/platform/concrete_class/platform_none.h"
#include "game/platform/platform_mgr.h"
#include "tests/support/engine_test.h"
#include "tests/support/mutate.h"
#include "tests/support/scripted_server.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace packbound::logic::network {

/// Reads a response body as the queue does.
struct http_connect_probe {
    static reply read_reply(std::string_view in_body) { return http_connect::read_reply(in_body); }
};

} // namespace packbound::logic::network

namespace {

using namespace packbound;
using namespace logic::network;
using logic::util::util_crypt;
using texts = std::vector<std::string>;

texts fields_of(const reply& in_reply) {
    texts fields;
    for (std::size_t at = 0; at < in_reply.size(); ++at) fields.push_back(in_reply.text(at));
    return fields;
}

// A server that signs every player in and answers every other request with the same reply.
scripted_server::script signing_in_and_answering(std::string in_reply) {
    return [in_reply](const std::string& in_request) {
        return scripted_server::response(
            in_request.find("/handler/login_req.php") != std::string::npos ? std::string("x|ok|4") : in_reply);
    };
}

class http_connect_test : public engine_test {
protected:
    static void go_online(const scripted_server& in_server) {
        conf::use_server(true);
        logic::Session::getInstance().network_status(1);
        server_info_manager::getInstance().reset();
        server_info_manager::getInstance().push_ip(in_server.address());
    }

    /// Signs player u1 in on the server, as a start does.
    void log_in(const scripted_server& in_server) {
        logic::user::user_data::getInstance().uid("u1");
        go_online(in_server);
        logic::Session::getInstance().login_req("u1");
        run(0.2);
    }

    bool send(const std::string& in_name) {
        return http_connect::getInstance().send(
            in_name, {{"uid", "a&b"}},
            {owner(), [=, this](const reply& in_reply) { outcomes.push_back(in_name + " " + in_reply.text(1)); }},
            true);
    }

    texts outcomes;
};

TEST_F(http_connect_test, requests_leave_one_at_a_time_as_one_encrypted_variable) {
    const scripted_server server([](const std::string&) { return scripted_server::response("x|ok"); });
    EXPECT_FALSE(send("early"));
    go_online(server);
    send("first_req");
    send("second_req");
    turn();
    ASSERT_EQ(server.requests().size(), 1u);
    turn();
    EXPECT_EQ(outcomes, (texts{"first_req ok", "second_req ok"}));

    const std::string request = server.requests()[0];
    EXPECT_THAT(request, testing::StartsWith("POST /vr_global/handler/first_req.php "));
    const std::string data = engine::url_variables::parse(request.substr(request.find("\r\n\r\n") + 4)).get("data");
    EXPECT_EQ(util_crypt::getInstance().decrypt(data), "uid=a%26b");
}

// The queue reads no status: a whole answer with an error status is a reply like any other, and the game stays online.
TEST_F(http_connect_test, an_answer_with_an_error_status_is_still_a_reply) {
    const scripted_server server([](const std::string&) { return scripted_server::response("x|fail", 500); });
    go_online(server);
    ASSERT_TRUE(send("first_req"));
    turn();
    EXPECT_EQ(outcomes, texts{"first_req fail"});
    EXPECT_TRUE(conf::use_server());
}

TEST_F(http_connect_test, without_a_social_platform_the_stored_uid_signs_in_once) {
    auto& platforms = platform::platform_mgr::getInstance();
    ASSERT_TRUE(platforms.set_platform_using_factory(platform::platform_enum::TYPE_NONE));
    EXPECT_NE(dynamic_cast<platform::concrete_class::platform_none*>(platforms.current_platform()), nullptr);
    EXPECT_FALSE(platforms.set_platform_using_factory(platform::platform_enum::TYPE_KAKAO));
    EXPECT_EQ(platforms.current_platform_type(), platform::platform_enum::TYPE_NONE);

    const scripted_server server(signing_in_and_answering("x|ok"));
    logic::user::user_data::getInstance().uid("u7");
    go_online(server);
    EXPECT_TRUE(platform::concrete_class::platform_none().get_my_info());
    run(0.2);
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string request = server.requests()[0];
    EXPECT_THAT(request, testing::StartsWith("POST /vr_global/handler/login_req.php "));
    const std::string data = engine::url_variables::parse(request.substr(request.find("\r\n\r\n") + 4)).get("data");
    EXPECT_THAT(util_crypt::getInstance().decrypt(data), testing::HasSubstr("uid=u7"));
    EXPECT_TRUE(logic::Session::getInstance().did_login());
}

TEST_F(http_connect_test, an_unanswered_request_takes_the_session_offline_and_frees_the_queue) {
    const scripted_server silent([](const std::string&) { return ""; });
    engine::http_request::set_virtual_clock_patience(0);
    go_online(silent);
    send("first");
    send("second");
    run(59);
    EXPECT_TRUE(outcomes.empty());
    run(2);
    EXPECT_TRUE(outcomes.empty()) << "a request without a reply calls nobody back";
    EXPECT_FALSE(conf::use_server());
}

// Switched off without a reset, the queue keeps what waits; a connection that comes back sends none of it, the next
// request queued sends it, in order.
TEST_F(http_connect_test, requests_left_queued_offline_go_behind_the_next_one) {
    const scripted_server server([](const std::string&) { return scripted_server::response("x|ok"); });
    go_online(server);
    send("first");
    send("second");
    conf::use_server(false);
    run(0.2);
    EXPECT_EQ(outcomes, texts{"first ok"});
    conf::use_server(true);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SERVER_STATUS_RESULT, true);
    run(0.2);
    EXPECT_EQ(server.requests().size(), 1u);
    send("third");
    run(0.2);
    EXPECT_EQ(outcomes, (texts{"first ok", "second ok", "third ok"}));
}

// A reset lets the request on its way arrive and reads nothing of its reply; its minute takes nobody offline, and its
// reply stops no minute of a request sent after the reset.
TEST_F(http_connect_test, after_a_reset_the_request_on_its_way_arrives_unread) {
    const scripted_server server([](const std::string& in_request) {
        return in_request.find("/handler/late.php") != std::string::npos ? scripted_server::response("x|late")
                                                                         : std::string();
    });
    go_online(server);
    send("late");
    http_connect::getInstance().reset();
    run(70);
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(conf::use_server());

    engine::http_request::set_virtual_clock_patience(0);
    send("late");
    http_connect::getInstance().reset();
    send("silent");
    run(59);
    EXPECT_TRUE(conf::use_server());
    run(2);
    // Without patience the virtual minute can pass before the server's thread has read the last request.
    for (int tries = 0; server.requests().size() < 3 && tries < 500; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(conf::use_server()) << "the silent request kept its minute";
}

TEST_F(http_connect_test, replies_are_trimmed_decrypted_and_split) {
    const std::string encrypted = util_crypt::getInstance().encrypt("a|b|c|");
    const std::pair<std::string, texts> cases[] = {
        {"a|b|\r\n", {"a", "b"}},
        {"a||b", {"a", "", "b"}},
        {"", {""}},
        {"\r\n", {""}},
        {"\r\n|", {""}},
        {"\n\na|b", {"\na", "b"}},
        {"\r\n" + encrypted + "\r\n", {"a", "b", "c"}},
        {"<html>", {""}},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(fields_of(http_connect_probe::read_reply(body)), expected) << body;

    const reply numbers("12|-3.9|1e99|7up|");
    EXPECT_EQ((std::vector{numbers.integer(0), numbers.integer(1), numbers.integer(2), numbers.integer(3),
                           numbers.integer(9)}),
              (std::vector{12, -3, 0, 0, 0}));

    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round)
        ASSERT_GE(http_connect_probe::read_reply(mutate_bytes(encrypted, random)).size(), 1u);
}

// The variables of each report that the server was sent, in order.
std::vector<engine::url_variables> reports_in(const scripted_server& in_server) {
    std::vector<engine::url_variables> reports;
    for (const std::string& request : in_server.requests()) {
        if (request.find("/handler/count_req.php") == std::string::npos) continue;
        const std::string data = engine::url_variables::parse(request.substr(request.find("\r\n\r\n") + 4)).get("data");
        reports.push_back(engine::url_variables::parse(util_crypt::getInstance().decrypt(data)));
    }
    return reports;
}

// A report leaves only after the commit that holds it, waits through an error and a restart, and goes until its answer
// is in, always under its own id; the answer reaches the callback of the run that made it.
TEST_F(http_connect_test, a_report_waits_in_the_saves_until_the_server_has_answered_it) {
    std::atomic<int> refusals = 1;
    const scripted_server server([&](const std::string& in_request) {
        if (in_request.find("/handler/login_req.php") != std::string::npos) return scripted_server::response("x|ok|4");
        if (in_request.find("/handler/refused_req.php") != std::string::npos) return scripted_server::response("", 400);
        return refusals-- > 0 ? scripted_server::response("", 500) : scripted_server::response("x|7");
    });
    const auto log_in = [&] {
        logic::user::user_data::getInstance().uid("u1");
        go_online(server);
        logic::Session::getInstance().login_req("u1");
        run(0.2);
        ASSERT_TRUE(logic::Session::getInstance().did_login());
    };
    ASSERT_NO_FATAL_FAILURE(log_in());
    auto& queue = http_connect::getInstance();
    queue.post("count_req", {{"n", 1}},
               {owner(), [this](const reply& in_reply) { outcomes.push_back("answered " + in_reply.text(1)); }});
    send("read_req");
    EXPECT_TRUE(reports_in(server).empty()) << "nothing before the commit, and nothing read ahead of it";
    EXPECT_EQ(server.requests().size(), 1u);
    run(0.2);
    ASSERT_EQ(reports_in(server).size(), 1u);
    EXPECT_FALSE(conf::use_server()) << "the error took the game offline";
    EXPECT_TRUE(outcomes.empty()) << "the read went with the error, unanswered";
    ASSERT_EQ(queue.outbox().size(), 1u);

    // A reconnection sends it again, under the same id.
    logic::Session::getInstance().connect_again();
    run(0.2);
    const auto reports = reports_in(server);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].get("uid"), "u1");
    EXPECT_EQ(reports[1].get("db_idx"), "4");
    EXPECT_EQ(reports[0].get("request_id").size(), 32u);
    EXPECT_EQ(reports[1].get("request_id"), reports[0].get("request_id"));
    EXPECT_EQ(outcomes, texts{"answered 7"});
    EXPECT_TRUE(queue.outbox().empty());

    // One that waits when the program ends goes out after the next login, and one that the server refuses outright
    // is given up.
    queue.post("refused_req", {});
    queue.post("count_req", {{"n", 2}});
    logic::Session::getInstance().set_network_disable(false);
    run(0.2);
    restart_engine();
    EXPECT_EQ(http_connect::getInstance().outbox().size(), 2u);
    ASSERT_NO_FATAL_FAILURE(log_in());
    run(0.2);
    ASSERT_EQ(reports_in(server).size(), 3u);
    EXPECT_EQ(reports_in(server)[2].get("n"), "2");
    EXPECT_TRUE(http_connect::getInstance().outbox().empty());
    restart_engine();
    EXPECT_TRUE(http_connect::getInstance().outbox().empty()) << "its answer went with its removal";
}

// While the saves follow a cloud copy that another device may replace, a report waits for a written copy that holds
// its change; one made after the copy was built waits for the next, through a restart too, and goes nowhere once
// another device's copy has replaced the saves. Without a cloud copy a report goes at once.
TEST_F(http_connect_test, a_report_waits_for_the_cloud_copy_that_holds_its_change) {
    const scripted_server server(signing_in_and_answering("x|1"));
    const auto log_in = [&] {
        logic::user::user_data::getInstance().uid("u1");
        go_online(server);
        logic::Session::getInstance().login_req("u1");
        run(0.2);
        ASSERT_TRUE(logic::Session::getInstance().did_login());
    };
    const auto sent = [&] {
        texts numbers;
        for (const auto& report : reports_in(server)) numbers.push_back(report.get("n"));
        return numbers;
    };
    ASSERT_NO_FATAL_FAILURE(log_in());
    http_connect::getInstance().hold_reports_for_cloud(true);
    http_connect::getInstance().post("count_req", {{"n", 1}});
    run(0.2);
    EXPECT_TRUE(sent().empty());
    http_connect::getInstance().note_cloud_copy_built();
    http_connect::getInstance().post("count_req", {{"n", 2}});
    http_connect::getInstance().release_reports_in_cloud();
    run(0.2);
    EXPECT_EQ(sent(), texts{"1"});

    restart_engine();
    ASSERT_NO_FATAL_FAILURE(log_in());
    EXPECT_EQ(sent(), texts{"1"});
    // One made behind a waiting report waits with it, and goes with it: the copy that takes the one change back takes
    // the other too.
    http_connect::getInstance().post("count_req", {{"n", 3}});
    run(0.2);
    EXPECT_EQ(sent(), texts{"1"});
    http_connect::getInstance().drop_reports_not_in_cloud();
    http_connect::getInstance().post("count_req", {{"n", 4}});
    run(0.2);
    EXPECT_EQ(sent(), (texts{"1", "4"}));
    EXPECT_TRUE(http_connect::getInstance().outbox().empty());
}

// The handler of each request that the server was sent, in the order they came.
texts handlers_of(const scripted_server& in_server) {
    texts handlers;
    for (const std::string& request : in_server.requests()) {
        const std::size_t at = request.find("/handler/");
        handlers.push_back(request.substr(at + 9, request.find(".php") - at - 9));
    }
    return handlers;
}

// A report that waits for the cloud copy marks its own row and holds back every request made after it, reads and
// reports alike. Dropped, the waiting reports take their rows with them in the commit of the turn, no longer count
// as waiting, and let the rest go in their order.
TEST_F(http_connect_test, a_report_waiting_for_the_cloud_holds_back_all_behind_it) {
    const scripted_server server(signing_in_and_answering("x|1"));
    log_in(server);
    ASSERT_TRUE(logic::Session::getInstance().did_login());
    auto& queue = http_connect::getInstance();
    queue.hold_reports_for_cloud(true);
    queue.post("dungeon_free_sub_req", {{"n", 1}});
    queue.post("dungeon_free_sub_req", {{"n", 2}});
    turn();
    send("dungeon_free_refresh_req");
    send("dungeon_cooltime_refresh_req");
    run(0.2);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(handlers_of(server), texts{"login_req"});
    EXPECT_EQ(queue.waiting("dungeon_free_sub_req"), 2);
    engine::store& saves = engine::store::getInstance();
    const auto rows = saves.keys(http_connect::OUTBOX_STORE);
    ASSERT_EQ(rows.size(), 2u);
    for (const std::string& key : rows) {
        const auto row =
            engine::json::parse(util_crypt::getInstance().decrypt(*saves.get(http_connect::OUTBOX_STORE, key)));
        ASSERT_TRUE(row && row->has("c"));
        EXPECT_FALSE((*row)["c"].as_bool());
    }

    queue.drop_reports_not_in_cloud();
    EXPECT_EQ(queue.waiting("dungeon_free_sub_req"), 0);
    run(0.2);
    EXPECT_EQ(outcomes, (texts{"dungeon_free_refresh_req 1", "dungeon_cooltime_refresh_req 1"}));
    // A report still on its way to the disk goes first after its commit, and the read made after it follows.
    queue.hold_reports_for_cloud(false);
    queue.post("count_req", {{"n", 1}});
    send("dungeon_free_refresh_req");
    run(0.2);
    const texts handlers = handlers_of(server);
    EXPECT_THAT(handlers, ::testing::Not(::testing::Contains("dungeon_free_sub_req")));
    ASSERT_GE(handlers.size(), 2u);
    EXPECT_EQ((texts{handlers.end() - 2, handlers.end()}), (texts{"count_req", "dungeon_free_refresh_req"}));
    restart_engine();
    EXPECT_TRUE(http_connect::getInstance().outbox().empty());
    EXPECT_TRUE(engine::store::getInstance().keys(http_connect::OUTBOX_STORE).empty());
}

// Reports made while the player had no account yet go out under the account that the saves register as, and the
// others under the uid that made them.
TEST_F(http_connect_test, a_report_made_before_the_account_counts_for_it) {
    const scripted_server server(signing_in_and_answering("x|1"));
    auto& player = logic::user::user_data::getInstance();
    player.uid("t1234567890123456");
    http_connect::getInstance().post("count_req", {{"n", 1}});
    player.uid("9");
    http_connect::getInstance().post("count_req", {{"n", 2}});
    run(0.2);
    player.uid("1234567890123456");
    go_online(server);
    logic::Session::getInstance().login_req("1234567890123456");
    run(0.2);
    const auto reports = reports_in(server);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].get("uid"), "1234567890123456");
    EXPECT_EQ(reports[1].get("uid"), "9");
    EXPECT_EQ(reports[0].to_string().find("t123"), std::string::npos) << "the offline uid goes nowhere";
}

// However long the game stays offline, every report waits for its answer: none makes room for a newer one.
TEST_F(http_connect_test, every_report_waits_however_many_there_are) {
    const scripted_server server(signing_in_and_answering("x|1"));
    constexpr int REPORTS = 1200;
    logic::user::user_data::getInstance().uid("u1");
    for (int report = 0; report < REPORTS; ++report) http_connect::getInstance().post("count_req", {{"n", report}});
    run(0.2);
    restart_engine();
    ASSERT_EQ(http_connect::getInstance().outbox().size(), static_cast<std::size_t>(REPORTS));

    go_online(server);
    logic::Session::getInstance().login_req("u1");
    for (int frame = 0; frame < 3 * REPORTS && !http_connect::getInstance().outbox().empty(); ++frame) turn();
    const auto reports = reports_in(server);
    ASSERT_EQ(reports.size(), static_cast<std::size_t>(REPORTS));
    for (int report = 0; report < REPORTS; ++report) ASSERT_EQ(reports[report].get("n"), std::to_string(report));
}

// Each report is written once and removed once: the bytes of a drain grow with its reports, not with their square.
TEST_F(http_connect_test, a_drain_writes_bytes_in_proportion_to_its_reports) {
    const scripted_server server(signing_in_and_answering("x|1"));
    log_in(server);
    auto& queue = http_connect::getInstance();
    const auto bytes_to_drain = [&](int in_reports) {
        const std::uint64_t before = engine::store::getInstance().bytes_written();
        for (int report = 0; report < in_reports; ++report) queue.post("count_req", {{"n", report}});
        for (int frame = 0; frame < 3 * in_reports && !queue.outbox().empty(); ++frame) turn();
        EXPECT_TRUE(queue.outbox().empty());
        return static_cast<double>(engine::store::getInstance().bytes_written() - before) / in_reports;
    };
    const double few = bytes_to_drain(100), many = bytes_to_drain(800);
    EXPECT_LT(many, 1.5 * few) << "bytes a report: " << few << " draining 100, " << many << " draining 800";
    EXPECT_LT(many, 1000);
}

// The handler and the variables of each request that the server was sent, in the order they came.
std::vector<std::pair<std::string, engine::url_variables>> handled_by(const scripted_server& in_server) {
    std::vector<std::pair<std::string, engine::url_variables>> handled;
    for (const std::string& request : in_server.requests()) {
        const std::size_t from = request.find("/handler/") + 9;
        const std::string data = engine::url_variables::parse(request.substr(request.find("\r\n\r\n") + 4)).get("data");
        handled.emplace_back(request.substr(from, request.find(".php") - from),
                             engine::url_variables::parse(util_crypt::getInstance().decrypt(data)));
    }
    return handled;
}

// Reads and reports leave one at a time, in the order they were made, whatever their handlers: a read holds exactly
// the reports made before it, and a clear count that waits for the cloud and is then dropped never goes.
TEST_F(http_connect_test, reads_and_reports_go_one_at_a_time_in_the_order_they_were_made) {
    const scripted_server server(signing_in_and_answering("x|1|2"));
    log_in(server);
    auto& queue = http_connect::getInstance();
    texts made;
    const auto report = [&](const std::string& in_name, int in_value) {
        queue.post(in_name, {{"n", in_value}});
        made.push_back(in_name + " " + std::to_string(in_value));
    };
    const auto read = [&](const std::string& in_name) {
        send(in_name);
        made.push_back(in_name);
    };
    for (int play = 0; play < 6; ++play) report("day_dungeon_play_count_add_req", play);
    read("dungeon_cooltime_refresh_req");
    report("day_dungeon_play_count_reset_req", 0);
    for (int clears = 1; clears <= 4; ++clears) report("boss_dungeon_clear_set_req", clears);
    turn();
    read("dungeon_free_refresh_req");
    report("dungeon_free_sub_req", 0);
    read("boss_dungeon_clear_user_get_req");
    queue.hold_reports_for_cloud(true);
    queue.post("boss_dungeon_clear_set_req", {{"n", 5}});
    for (int turns = 0; turns < 100 && queue.outbox().size() > 1; ++turns) turn();
    queue.drop_reports_not_in_cloud();
    run(0.2);
    EXPECT_TRUE(queue.outbox().empty());

    texts sent;
    for (const auto& [name, data] : handled_by(server))
        if (name != "login_req") sent.push_back(data.get("n").empty() ? name : name + " " + data.get("n"));
    EXPECT_EQ(sent, made);
    EXPECT_EQ(outcomes, (texts{"dungeon_cooltime_refresh_req 1", "dungeon_free_refresh_req 1",
                               "boss_dungeon_clear_user_get_req 1"}));
}

// A game from before each report had a row of its own kept them all in one: they load, keep their order, and
// take their own rows in the next commit.
TEST_F(http_connect_test, an_older_game_s_list_of_reports_loads_in_its_order) {
    engine::json list = engine::json::array();
    for (const char* number : {"1", "2"})
        list.push(engine::json::object({{"n", "count_req"}, {"v", std::string("uid=u1&request_id=r") + number}}));
    engine::store::getInstance().put(http_connect::OUTBOX_STORE, "e", util_crypt::getInstance().encrypt(list.dump()));
    turn();
    restart_engine();
    http_connect::getInstance().post("count_req", {{"request_id", "r3"}});
    turn();
    restart_engine();
    texts ids;
    for (const auto& [order, entry] : http_connect::getInstance().outbox()) ids.push_back(entry.data.get("request_id"));
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ((texts{ids[0], ids[1]}), (texts{"r1", "r2"}));
    EXPECT_EQ(engine::store::getInstance().get(http_connect::OUTBOX_STORE, "e"), nullptr);
    EXPECT_EQ(engine::store::getInstance().keys(http_connect::OUTBOX_STORE).size(), 3u);
}

TEST_F(http_connect_test, addresses_rotate_without_the_last) {
    auto& addresses = server_info_manager::getInstance();
    for (const char* address : {"A", "A", "B", "C"}) addresses.push_ip(address);
    addresses.set_aside_last_ip();
    EXPECT_EQ((texts{addresses.ip(), addresses.ip(), addresses.ip()}), (texts{"B", "A", "B"}));

    // An empty field at the reply's end is no address: listed, it would be the one set aside, or be handed out.
    addresses.reset();
    EXPECT_TRUE(addresses.push_ip("A"));
    EXPECT_TRUE(addresses.push_ip("B"));
    EXPECT_FALSE(addresses.push_ip(""));
    addresses.set_aside_last_ip();
    EXPECT_EQ((texts{addresses.ip(), addresses.ip()}), (texts{"A", "A"}));
}

// The variables each request whose address holds `in_marker` sent, deciphered, in the order they were sent.
texts sent_variables(const scripted_server& in_server, const std::string& in_marker) {
    texts sent;
    for (const std::string& request : in_server.requests()) {
        if (request.find(in_marker) == std::string::npos) continue;
        const std::string data = engine::url_variables::parse(request.substr(request.find("\r\n\r\n") + 4)).get("data");
        sent.push_back(util_crypt::getInstance().decrypt(data));
    }
    return sent;
}

// The server reads the advert reports' variables in the order it gives them: the player, then the advert.
TEST_F(http_connect_test, advert_reports_send_their_variables_in_the_server_s_order) {
    const scripted_server server(signing_in_and_answering("x|0"));
    log_in(server);
    logic::ad::ad_connect_manager::getInstance().complete_req(2);
    run(0.2);
    logic::ad::ad_connect_manager::getInstance().nas_ad_complete(7);
    run(0.2);
    const texts sent = sent_variables(server, "ad_complete");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(sent[0], testing::MatchesRegex("uid=u1&type=2&unique_str=[^&]+&db_idx=4"));
    EXPECT_EQ(sent[1], "uid=u1&db_idx=4&ruby=7");
}

// The weekday dungeons' counted entries and resets give the player first, then the dungeon, then the database index.
TEST_F(http_connect_test, weekday_dungeon_reports_lead_with_the_player) {
    const scripted_server server(signing_in_and_answering("x|0"));
    log_in(server);
    auto& rules = logic::cube_dungeon::cube_dungeon_manager::getInstance();
    rules.play_count_add(2);
    run(0.2);
    rules.play_count_reset(2);
    run(0.2);
    for (const char* handler : {"day_dungeon_play_count_add_req", "day_dungeon_play_count_reset_req"}) {
        const texts sent = sent_variables(server, handler);
        ASSERT_EQ(sent.size(), 1u) << handler;
        EXPECT_THAT(sent[0], testing::MatchesRegex("uid=u1&index=2&request_id=[^&]+&db_idx=4")) << handler;
    }
}

// The count of players at a boss-dungeon clear is the answer's second field as a whole number, 0 when it has none.
TEST_F(http_connect_test, the_boss_dungeon_clear_user_count_is_the_answer_s_second_field) {
    std::atomic<int> asked = 0;
    const scripted_server server([&asked](const std::string& in_request) {
        if (in_request.find("/handler/login_req.php") != std::string::npos) return scripted_server::response("x|ok|4");
        return scripted_server::response(asked++ == 0 ? "x|37" : "x");
    });
    log_in(server);
    auto& clears = logic::boss_dungeon::boss_dungeon_manager::getInstance();
    std::vector<int> heard;
    clears.add_event_listener(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, owner(),
                              [&heard](int in_count) { heard.push_back(in_count); });
    auto& requests = logic::boss_dungeon::boss_dungeon_connect_manager::getInstance();
    EXPECT_TRUE(requests.clear_user_get(4));
    run(0.2);
    EXPECT_TRUE(requests.clear_user_get(5));
    run(0.2);
    clears.remove_event_listener(logic::boss_dungeon::boss_dungeon_manager::EVENT_REFRESH_CLEAR_USER_COUNT, owner());
    EXPECT_EQ(heard, (std::vector{37, 0}));
    EXPECT_EQ(sent_variables(server, "boss_dungeon_clear_user_get_req"), (texts{"clear_count=4", "clear_count=5"}));
}

// Each report names the database index once, at its end, however it was written.
TEST_F(http_connect_test, dungeon_reports_close_with_one_database_index) {
    const scripted_server server(signing_in_and_answering("x|0"));
    log_in(server);
    auto& dungeon = logic::dungeon::dungeon_connect_manager::getInstance();
    dungeon.free_count_sub();
    run(0.2);
    dungeon.cooltime_sub();
    run(0.2);
    for (const auto& [handler, pattern] :
         {std::pair{"dungeon_free_sub_req", "uid=u1&dungeon_idx=0&request_id=[^&]+&db_idx=4"},
          std::pair{"dungeon_cooltime_sub_req", "uid=u1&request_id=[^&]+&db_idx=4"}}) {
        const texts sent = sent_variables(server, handler);
        ASSERT_EQ(sent.size(), 1u) << handler;
        EXPECT_THAT(sent[0], testing::MatchesRegex(pattern)) << handler;
    }
}

// A player's request gives the player first and the database index last, the request's own variables between.
TEST_F(http_connect_test, shop_reports_lead_with_the_player) {
    const scripted_server server(signing_in_and_answering("x|2"));
    log_in(server);
    logic::shop::shop_item_data::local_data::getInstance().load_data();
    auto& counter = logic::shop::shop_connect_manager::getInstance();
    EXPECT_TRUE(counter.buy_goods(12, false, false));
    run(0.2);
    counter.goods_sub(0, 100, "reinforcement", "3_5");
    run(0.2);
    const texts sent = sent_variables(server, "goods");
    EXPECT_EQ(sent, (texts{"uid=u1&type=12&db_idx=4",
                           "uid=u1&pay_type=0&cost=100&action=reinforcement&detail=3_5&db_idx=4"}));
}

// The login's basic-info step runs once a road: offline it is finished at once and says nothing; signed in it is
// announced at once, and again when the last awaited request is answered.
TEST_F(http_connect_test, the_basic_info_step_runs_once_and_finishes_with_its_awaited_requests) {
    using logic::game::game_connect_manager;
    auto& steps = game_connect_manager::getInstance();
    int announced = 0;
    steps.add_event_listener(game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET, owner(), [&] { ++announced; });

    steps.reset();
    EXPECT_FALSE(steps.send_basic_info_req());
    EXPECT_FALSE(steps.send_basic_info_req());
    EXPECT_FALSE(steps.add_send_basic_packet_count());
    EXPECT_EQ(announced, 0);

    const scripted_server server(signing_in_and_answering("x|ok"));
    log_in(server);
    ASSERT_TRUE(logic::Session::getInstance().did_login());
    steps.reset();
    EXPECT_FALSE(steps.sub_send_basic_packet_count());
    EXPECT_TRUE(steps.send_basic_info_req());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(steps.send_basic_info_req());
    EXPECT_TRUE(steps.add_send_basic_packet_count());
    EXPECT_TRUE(steps.add_send_basic_packet_count());
    EXPECT_TRUE(steps.sub_send_basic_packet_count());
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(steps.sub_send_basic_packet_count());
    EXPECT_EQ(announced, 2);
    EXPECT_FALSE(steps.sub_send_basic_packet_count());
    EXPECT_EQ(announced, 2);
    steps.reset();
}

} // namespace
