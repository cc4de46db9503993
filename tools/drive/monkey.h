#pragma once

#include "tools/drive/driver.h"

#include <random>
#include <set>

namespace packbound::drive {

// Taps, drags, presses the back key, switches away, restarts and pulls the server's plug, all at random.
// It has chance of its own, so the game's dice fall as they would for a player doing the same.
class monkey {
public:
    monkey(driver& in_game, std::uint32_t in_seed) : game_(in_game), chance_(in_seed) {}

    // Answers how the game got stuck, or nothing when it took all the actions. Short plays in a row count as one.
    std::optional<std::string> play(int in_actions);

    // What it has met, over all restarts.
    std::set<int> stages_seen;
    std::set<int> popups_seen;
    std::set<std::string> problems;

private:
    void act();
    void restart();
    engine::point some_place();
    engine::point some_control();
    double roll(double in_limit = 1) { return in_limit * static_cast<double>(chance_()) / (chance_.max() + 1.0); }

    driver& game_;
    std::mt19937 chance_;
    bool is_server_running_ = true;
    // The scene of the last action, and how many actions in a row have not changed it.
    std::string scene_;
    int fruitless_ = 0;
};

} // namespace packbound::drive
