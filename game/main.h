#pragma once

namespace engine {
class stage;
}

namespace packbound {

/// Starts the game on a display list; the device profile must be set. The login stage follows once the fonts are in.
void start_game(engine::stage* in_stage);

} // namespace packbound
