#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

#include <string>

namespace engine {

enum class platform_kind { android, ios, other };

// The device that the game believes it runs on. Tests choose other ones.
struct device_profile {
    platform_kind platform = platform_kind::android;
    std::string os = "Linux";
    std::string manufacturer = "Android Linux";
    std::string language = "en"; // "en", "ja", "zh-TW", "zh-CN", "ko", ...
    int screen_width = 768;      // in pixels
    int screen_height = 1365;
    std::string version = "1.1.0"; // of the application
};

// The application's surroundings: its device, its folders and the notices that come from outside.
class host : public event_dispatcher, public singleton<host> {
public:
    static constexpr event<> ACTIVATE{"activate"};
    static constexpr event<> DEACTIVATE{"deactivate"};
    static constexpr event<> BACK_KEY{"back_key"};

    device_profile profile;
    // Where saves live. Empty keeps them in memory.
    std::string data_dir;
    // Where baked content lives; "assets" beside the program unless changed.
    std::string asset_dir;
    // Whether the screen is kept from going to sleep.
    bool keep_awake = false;

    // Ends the program after this turn.
    void exit() { exit_requested_ = true; }
    bool exit_requested() const { return exit_requested_; }

protected:
    void init() override;

private:
    bool exit_requested_ = false;
};

} // namespace engine
