/*
 * Checks that JSON values convert leniently when read, keep their order when written, and that
 * broken text is refused with a reason.
 */
#include "engine/runtime/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(json, reads_loosely) {
    const json value = json::parse("\xEF\xBB\xBF{\"n\":\"12\",\"huge\":1e300,\"list\":[1.5],\"word\":\"x\"}").value();
    EXPECT_EQ(value["n"].as_int(), 12);
    // A number beyond the range of int is clamped to the largest int instead of overflowing.
    EXPECT_EQ(value["huge"].as_int(), 2147483647);
    EXPECT_EQ(value["list"][0].as_string(), "1.5");
    EXPECT_EQ(value["word"].as_number(), 0);
    // A missing key yields a value that can be indexed further, so a chain of lookups ends in 0
    // without checks between.
    EXPECT_EQ(value["missing"]["deeper"][3].as_number(), 0);
}

TEST(json, keeps_numbered_keys_in_numeric_order_and_survives_a_round_trip) {
    json value = json::object({{"b", true}, {"10", "\"é\n"}, {"a", nullptr}});
    value.set(2, json::array().push(0.1).push(3000000000.0));
    // Key 2 was added last but comes before 10, as numbers compare; b and a keep the order they
    // were given in.
    EXPECT_EQ(value.dump(), R"({"2":[0.1,3000000000],"10":"\"é\n","b":true,"a":null})");
    EXPECT_TRUE(json::parse(value.dump()) == value);
}

TEST(json, refuses_broken_and_bottomless_texts) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("[1]x"), std::string(100000, '[')}) {
        // The 100000 open brackets must end in a refusal, not in an exhausted stack.
        std::string reason;
        EXPECT_FALSE(json::parse(text, &reason));
        EXPECT_FALSE(reason.empty()) << text.substr(0, 8);
    }
    std::string reason = "untouched";
    EXPECT_TRUE(json::parse("[1]", &reason));
    EXPECT_EQ(reason, "untouched");
}

} // namespace
} // namespace engine
