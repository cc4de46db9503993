#pragma once

namespace packbound {

/// The disassembly hammer to explain.
struct croong_hammer_arg {
    int equipment_index = -1;
};

} // namespace packbound
