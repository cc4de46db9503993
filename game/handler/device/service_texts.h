#pragma once

#include "game/logic/lang/lang_manager.h"

namespace packbound::handler::device {

/// A text of a screen that on a phone belongs to the device and not to the game, and so is not in the language files.
struct service_text {
    const char* english;
    const char* japanese;
    const char* traditional_chinese;
    const char* simplified_chinese;

    const char* get() const {
        switch (lang_manager::getInstance().lang_type()) {
        case lang_enum::LANG_JP: return japanese;
        case lang_enum::LANG_TW: return traditional_chinese;
        case lang_enum::LANG_CN: return simplified_chinese;
        default: return english;
        }
    }
};

} // namespace packbound::handler::device
