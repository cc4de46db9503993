#include "tools/drive/side_mode.h"

namespace packbound::drive {

std::unique_ptr<side_mode> make_bridge_mode() { return nullptr; }

} // namespace packbound::drive
