#pragma once

#include "tools/drive/driver.h"

namespace packbound::drive {

// Finds a player's way through the screens by touches and the back key. Throws std::runtime_error where there is none.
class wayfinder {
public:
    // How long a player takes to react, and to wait for a screen that fades.
    static constexpr double GLANCE_SECONDS = 0.25;
    static constexpr double FADE_SECONDS = 0.7;

    explicit wayfinder(driver& in_game) : game_(in_game) {}

    // Reads stories, follows tutorials and closes popups until the hub, a battle or its end waits for the player.
    void settle();
    // One step of that; false when nothing is in the way.
    bool clear_the_way();

    // Waits for something touchable with that text or name, and taps it.
    void press(const std::string& in_text_or_name);
    // Waits until the popup shows and has faded in.
    void await_popup(int in_id);
    void await(const std::function<bool()>& in_condition, const std::string& in_what);
    [[noreturn]] void give_up(const std::string& in_reason) const;

private:
    driver& game_;
};

} // namespace packbound::drive
