#pragma once

#include "engine/runtime/json.h"
#include "tests/support/engine_test.h"

// The game's rules without any screen: the real tables, English texts, and saves that are loaded and being written.
// The player owns nothing, not even the starting kit.
class rules_test : public engine_test {
protected:
    rules_test() { start_rules(); }

    // Quits and starts again from what the saves hold.
    void restart();
    // Whether the rules have asked for that popup since the last call of this function.
    static bool did_open(unsigned in_popup_id);
    // Fails the test when the text is no JSON.
    static engine::json parse(std::string_view in_text);
    // The two halves of a start.
    static void load_tables();
    static void load_saves();

private:
    static void start_rules();
};
