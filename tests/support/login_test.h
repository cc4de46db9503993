#pragma once

#include "engine/runtime/json.h"
#include "tests/support/journey_test.h"

#include <string>

// The whole game up to the end of its login. Empty stages take the place of the prologue and the hub, so that nothing
// but the test changes the saves afterwards.
class login_test : public journey_test {
protected:
    // Starts the program on this test's data folder and stays on the title screen.
    void boot(packbound::drive::options in_options = {});
    // The same, and goes through the login, dismissing a first start's gift.
    void enter(packbound::drive::options in_options = {});
    // A first start that plays far enough for a cloud copy, and writes one.
    void enter_with_progress();
    // Ends the program between two turns.
    void quit() { game.reset(); }

    std::string cloud_file(const std::string& in_name) const;
    void set_cloud_file(const std::string& in_name, const std::string& in_content) const;
    engine::json cloud_copy() const;
    // Runs a statement on the saves while the game is not running.
    void edit_saves(const std::string& in_sql) const;
};
