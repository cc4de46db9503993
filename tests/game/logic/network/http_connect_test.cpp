#include "game/logic/network/http_connect.h"

#include "engine/runtime/http.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/util/util_crypt.h"
#include "tests/support/engine_test.h"
#include "tests/support/mutate.h"
#include "tests/support/scripted_server.h"

#include <gmock/gmock.h>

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

class http_connect_test : public engine_test {
protected:
    static void go_online(const scripted_server& in_server) {
        conf::set_use_server(true);
        logic::Session::getInstance().set_network_status(1);
        server_info_manager::getInstance().reset();
        server_info_manager::getInstance().push_ip(in_server.address());
    }

    bool send(const std::string& in_name) {
        return http_connect::getInstance().send(
            in_name, {{"uid", "a&b"}},
            {owner(), [=, this](const reply& in_reply) { outcomes.push_back(in_name + " " + in_reply.text(1)); }}, true,
            {owner(), [=, this] { outcomes.push_back(in_name + " dropped"); }});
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

TEST_F(http_connect_test, an_unanswered_request_takes_the_session_offline_and_frees_the_queue) {
    const scripted_server silent([](const std::string&) { return ""; });
    engine::http_request::set_virtual_clock_patience(0);
    go_online(silent);
    send("first");
    send("second");
    run(59);
    EXPECT_TRUE(outcomes.empty());
    run(2);
    EXPECT_EQ(outcomes, (texts{"first dropped", "second dropped"}));
    EXPECT_FALSE(conf::use_server());
}

TEST_F(http_connect_test, after_a_reset_neither_a_late_reply_nor_the_old_timer_has_any_effect) {
    const scripted_server server([](const std::string&) { return scripted_server::response("x|late"); });
    go_online(server);
    send("first");
    http_connect::getInstance().reset();
    run(70);
    EXPECT_EQ(outcomes, texts{"first dropped"});
    EXPECT_TRUE(conf::use_server());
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
    for (const auto& [body, expected] : cases) EXPECT_EQ(fields_of(http_connect::read_reply(body)), expected) << body;

    const reply numbers("12|-3.9|1e99|7up|");
    EXPECT_EQ((std::vector{numbers.integer(0), numbers.integer(1), numbers.integer(2), numbers.integer(3),
                           numbers.integer(9)}),
              (std::vector{12, -3, 0, 0, 0}));

    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round)
        ASSERT_GE(http_connect::read_reply(mutate_bytes(encrypted, random)).size(), 1u);
}

TEST_F(http_connect_test, addresses_rotate_without_the_last) {
    auto& addresses = server_info_manager::getInstance();
    for (const char* address : {"A", "A", "B", "C"}) addresses.push_ip(address);
    addresses.set_aside_last_ip();
    EXPECT_EQ((texts{addresses.ip(), addresses.ip(), addresses.ip()}), (texts{"B", "A", "B"}));
}

} // namespace
