#pragma once

#include "tests/support/engine_test.h"
#include "tools/drive/driver.h"

// Plays the whole game through the driver. It fails a test that leaves a driver problem behind.
class journey_test : public engine_test {
protected:
    ~journey_test() override;

    // Starts the game on this test's data folder and goes through the title screen.
    void start(packbound::drive::options in_options = {});

    // Waits for something touchable with that text or name, then taps it.
    testing::AssertionResult press(const std::string& in_text_or_name, double in_limit_seconds = 5);
    // Taps the first visible thing of that name, as a menu emblem, which takes the touch around its picture while its
    // caption below takes none.
    bool tap_emblem(const std::string& in_name);
    // Whether anything visible has that text or name.
    bool shows(const std::string& in_text_or_name) const;
    // Waits until the popup shows and has faded in.
    testing::AssertionResult await_popup(int in_id, double in_limit_seconds = 5);
    // Asks for the popup as the driver's `popup` does, then waits as `await_popup` does.
    testing::AssertionResult open_popup(int in_id, double in_limit_seconds = 5);
    // Waits until the stage is current and nothing loads.
    testing::AssertionResult await_stage(int in_id, double in_limit_seconds = 20);
    // Opens the dungeon entrance from the hub, the way a player does, on the tab with that caption.
    testing::AssertionResult open_dungeon_entrance(int in_tab_caption);
    // On the compose screen that shows: picks the first seven rebirth pieces listed and presses Compose.
    testing::AssertionResult compose_seven_pieces();

    std::unique_ptr<packbound::drive::driver> game;
};
