#include "game/common_lib/data/table_reader.h"

#include <algorithm>

#include "engine/runtime/timer.h"
#include "game/common_lib/data/embed_data.h"
#include "game/logic/game/game_events.h"

namespace packbound {

bool table_reader_base::load_data() {
    const std::optional<engine::json> document = embed_data::decode(table_name_);
    if (!document || !load_document(*document)) {
        dispatch_event(EventIDManager::EVENT_LOAD_DATA_FAIL);
        return false;
    }
    const engine::callback<> announce{this, [this] { dispatch_event(EventIDManager::EVENT_LOADED_DATA); }};
    const auto& on_demand = embed_data_name::ON_DEMAND_TABLES;
    if (std::count(std::begin(on_demand), std::end(on_demand), table_name_) > 0) {
        engine::post(announce);
    } else {
        announce();
    }
    return true;
}

bool table_reader_base::load_document(const engine::json& in_document) {
    if (!in_document.is_array()) return false;
    read_rows(in_document.elements());
    is_loaded_ = true;
    return true;
}

} // namespace packbound
