#pragma once

#include "game/ui/popup/vexel/popup_enums.h"

namespace packbound {

struct record_list_arg;

namespace handler::device {

/// The lists of the desktop's game service, which a phone's service draws itself: the popup manager shows them as it
/// shows the game's screens, under numbers past the game's own.
struct device_popups {
    static constexpr popup_id<record_list_arg> POPUP_LEADERBOARDS{200};
    static constexpr popup_id<record_list_arg> POPUP_ACHIEVEMENTS{201};
};

} // namespace handler::device
} // namespace packbound
