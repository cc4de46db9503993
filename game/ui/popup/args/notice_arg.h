#pragma once

#include <cstdint>
#include <string>

namespace packbound {

/// One line for the toast.
struct notice_arg {
    std::string msg;
    /// Where it stands, as the notice names it (`notice::POSITION_TOP` ...).
    int position = 0;
    std::uint32_t txt_color = 0xFFFFFF;
    /// Seconds until it fades out; with 0 it stays until the next notice.
    double duration = 2;
};

} // namespace packbound
