#pragma once

#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/card/data/card_data.h"

namespace packbound::logic::card::data {

/// The card table.
class local_data : public table_reader<card_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("card") {}

    std::vector<const card_data*> get_data_vec_using_type(int in_type) const {
        return filter([in_type](const card_data& in_row) { return in_row.type == in_type; });
    }
};

} // namespace packbound::logic::card::data
