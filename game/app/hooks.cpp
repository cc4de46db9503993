#include "game/app/registries.h"
#include "game/common_lib/registry.h"


namespace packbound::app {

// One line a row, in any order: rows.after_activation.push_back([] { ... });
void register_hooks() {
    [[maybe_unused]] registry& rows = registry::getInstance();
}

} // namespace packbound::app
