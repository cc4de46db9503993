#include "tools/drive/side_mode.h"

namespace packbound::drive {

std::unique_ptr<side_mode> make_cube_dungeon_mode() { return nullptr; }

} // namespace packbound::drive
