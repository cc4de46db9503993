#include "game/app/registries.h"
#include "game/common_lib/registry.h"


namespace packbound::app {

// One line a row, in any order: rows.add_table<logic::card::data::local_data>();
void register_tables() {
    [[maybe_unused]] registry& rows = registry::getInstance();
}

} // namespace packbound::app
