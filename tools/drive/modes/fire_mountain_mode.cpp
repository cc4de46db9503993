#include "tools/drive/side_mode.h"

namespace packbound::drive {

std::unique_ptr<side_mode> make_fire_mountain_mode() { return nullptr; }

} // namespace packbound::drive
