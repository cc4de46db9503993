#pragma once

#include <vector>

namespace packbound::drive {

/// Opens a screen with an argument that suits the current save; false for a number that is no screen.
bool open_popup_sample(unsigned in_id);
/// Every id that `open_popup_sample` opens, rising: the game's screens and the desktop service's two lists.
std::vector<unsigned> popup_sample_ids();

} // namespace packbound::drive
