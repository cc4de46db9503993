#pragma once

#include <optional>
#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/card/data/card_data.h"
#include "game/logic/game/game_enum.h"

namespace packbound::logic::card::data {

/// The card table.
class local_data : public table_reader<card_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("card") {}

    /// The table is read once a run. A later request reads nothing and answers false, but still says that the table
    /// is there, so that a start-up that runs its queue again after another table failed goes on past it.
    bool load_data(int in_index = -1) override {
        if (!is_read()) return table_reader::load_data(in_index);
        dispatch_event(EventIDManager::EVENT_LOADED_DATA, engine::json());
        return false;
    }

    /// Every row of the type, in table order; none while the table is empty.
    std::optional<std::vector<const card_data*>> get_data_vec_using_type(int in_type) const {
        if (data().empty()) return std::nullopt;
        return filter([in_type](const card_data& in_row) { return in_row.type == in_type; });
    }
};

} // namespace packbound::logic::card::data
