#include "game/app/registries.h"
#include "game/common_lib/registry.h"


namespace packbound::app {

// One line a row, in any order: rows.add_reset<cube_info_manager, true>(reset_step::cube_info_manager);
void register_resets() {
    [[maybe_unused]] registry& rows = registry::getInstance();
}

} // namespace packbound::app
