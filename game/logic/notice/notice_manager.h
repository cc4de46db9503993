#pragma once

#include "game/ui/popup/args/notice_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/notice/notice.h"

namespace packbound {

/// Asks for the toast that confirms an action or gives a short warning.
class notice_manager : public engine::singleton<notice_manager> {
public:
    void show_notice(std::string in_str, int in_position = notice::POSITION_TOP, std::uint32_t in_txt_color = 0xFFFFFF,
                     double in_duration = 2) {
        popup_manager::getInstance().show(popup_enums::POPUP_NOTICE,
                                          {std::move(in_str), in_position, in_txt_color, in_duration});
    }
};

} // namespace packbound
