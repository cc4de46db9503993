#include "game/app/registries.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_abstract.h"
#include "game/common_lib/stage/stage_enum.h"

namespace packbound::app {

// One line a row, in any order: rows.add_stage<stage_world>(stage_enum::ID_WORLD);
void register_stages() {
    [[maybe_unused]] registry& rows = registry::getInstance();
}

} // namespace packbound::app
