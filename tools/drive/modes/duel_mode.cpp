#include "tools/drive/side_mode.h"

namespace packbound::drive {

std::unique_ptr<side_mode> make_duel_mode() { return nullptr; }

} // namespace packbound::drive
