#pragma once

#include <cstdint>
#include <string>

namespace packbound {

/// One line for the toast.
struct notice_arg {
    static constexpr int POSITION_TOP = 0;
    static constexpr int POSITION_BTM = 1;
    static constexpr int POSITION_CENTER = 2;

    std::string msg;
    int position = POSITION_TOP;
    std::uint32_t txt_color = 0xFFFFFF;
    /// Seconds until it fades out; with 0 it stays until the next notice.
    double duration = 2;
};

} // namespace packbound
