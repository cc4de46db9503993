#pragma once

#include "game/common_lib/stage/stage_enum.h"

namespace engine {
class stage;
}

namespace packbound {

/// Starts the game on a display list; the device profile must be set. The first stage follows once the fonts are in,
/// and with the id 0 none does.
void start_game(engine::stage* in_stage, int in_first_stage_id = stage_enum::ID_LOGIN);

} // namespace packbound
