#include <algorithm>
#include <string>
#include <string_view>

#include "game/logic/roulette/roulette_connect_manager.h"
#include "tests/support/gear_test.h"

namespace packbound::testing_gear {

namespace {

using roulette_server = gear_test;

std::size_t requests_to(const scripted_server& in_server, std::string_view in_handler) {
    return std::ranges::count_if(in_server.requests(), [&](const std::string& in_request) {
        return in_request.find(std::string("/") + std::string(in_handler) + ".php") != std::string::npos;
    });
}

// The server has added a spin: the count comes from its answer, and the clock is read again after it.
TEST_F(roulette_server, a_free_spin_answer_sets_the_count_and_asks_the_server_s_clock) {
    log_in("x|1|3");
    const std::size_t asked = requests_to(*server, "get_my_info2_req");
    auto& roulette = logic::roulette::roulette_connect_manager::getInstance();
    EXPECT_TRUE(roulette.free_refresh());
    run(0.3);
    EXPECT_EQ(roulette.free_count(), 3);
    EXPECT_EQ(requests_to(*server, "roulette_free_refresh_req"), 1u);
    EXPECT_EQ(requests_to(*server, "get_my_info2_req"), asked + 1);
}

} // namespace

} // namespace packbound::testing_gear
