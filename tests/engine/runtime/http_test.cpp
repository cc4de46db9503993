/*
 * Drives HTTP requests and the connection monitor against a scripted server whose handler decides
 * the raw bytes of each answer. Requests report through a completion bound to an owner, and it
 * runs in a turn of the engine, so the tests advance virtual time with turn() or run() before they
 * look at results. The server's own list of requests shows what was really sent, and how often.
 */
#include "engine/runtime/http.h"
#include "engine/runtime/url_monitor.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_server.h"

#include <atomic>
#include <tuple>

namespace {

using namespace engine;
using http_test = engine_test;

TEST_F(http_test, answers_on_the_next_virtual_turn_and_tells_every_broken_answer_from_a_good_one) {
    // The answer, whether it is good, and whether it came whole (an error status still brings its body).
    const std::tuple<std::string, bool, bool> cases[] = {
        {scripted_server::response("fine"), true, true},
        {scripted_server::response("sorry", 500), false, true},
        {scripted_server::response(std::string(2 << 20, 'x')), false, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut off", false, false},
        {"\x01\x02 no HTTP at all", false, false},
    };
    // "cut off" brings 7 of its 50 announced bytes and the 2 MiB body is refused for its size, so
    // both count as incomplete; the 500 is complete but still not ok.
    for (const auto& [answer, is_good, is_complete] : cases) {
        const scripted_server server([text = answer](const std::string&) { return text; });
        std::vector<http_result> results;
        const auto request = make<http_request>(
            "http://" + server.address() + "/page", "a=1",
            http_request::completion{owner(), [&](const http_result& in_result) { results.push_back(in_result); }});
        // The completion must not run inside make, before the caller holds the request.
        EXPECT_TRUE(results.empty());
        turn();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].ok(), is_good) << answer.substr(0, 40);
        EXPECT_EQ(results[0].is_complete, is_complete) << answer.substr(0, 40);
        if (is_complete) EXPECT_EQ(results[0].body, is_good ? "fine" : "sorry");
        EXPECT_TRUE(server.requests().at(0).ends_with("\r\n\r\na=1"));
    }
}

TEST_F(http_test, a_deferred_request_sets_off_only_at_its_load_and_only_once) {
    const scripted_server server([](const std::string&) { return scripted_server::response("fine"); });
    int answers = 0;
    const auto request = make<http_request>(http_request::deferred{}, "http://" + server.address() + "/page", "a=1",
                                            http_request::completion{owner(), [&](const http_result&) { ++answers; }});
    run(5);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(answers, 0);
    // The second load finds the request already under way and must neither send again nor answer
    // twice.
    request->load();
    request->load();
    turn();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(server.requests().size(), 1u);
}

// The page is asked at the start and on each change of the connection, never on a clock of its own.
TEST_F(http_test, the_monitor_asks_when_the_connection_changes_and_reports_only_changes) {
    std::atomic<int> status = 200;
    // A status of 0 makes the handler return no bytes, which stands for a page that never answers
    // properly.
    const scripted_server server(
        [&](const std::string&) { return status ? scripted_server::response("", status) : ""; });
    const auto monitor = make<url_monitor>("http://" + server.address() + "/");
    std::vector<bool> reports;
    monitor->add_event_listener(url_monitor::STATUS, owner(), [&] { reports.push_back(monitor->available()); });
    url_monitor::connection_changed();
    run(1);
    EXPECT_TRUE(server.requests().empty()) << "not started yet";
    monitor->start();
    // Starting twice must not ask twice; the count of one request below covers this.
    monitor->start();
    run(70);
    status = 503;
    run(70);
    // The page has answered 503 for 70 seconds, but without a change of the connection nobody
    // asked again, so the last report still stands.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(reports, (std::vector{true}));

    url_monitor::connection_changed();
    run(1);
    status = 200;
    url_monitor::connection_changed();
    run(1);
    url_monitor::connection_changed();
    run(1);
    // One request came from the start and three from the changes, which found 503, 200 and 200.
    EXPECT_EQ(server.requests().size(), 4u);
    // A probe that times out at once may be given up before it reaches the page, so only its report is counted.
    status = 0;
    http_request::set_virtual_clock_patience(0);
    url_monitor::connection_changed();
    run(70);
    // The second 200 in a row brought no report, so five probes leave four entries.
    EXPECT_EQ(reports, (std::vector{true, false, true, false}));
}

} // namespace
