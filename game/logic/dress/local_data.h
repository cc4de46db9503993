#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/dress/dress_data.h"

namespace packbound::logic::dress {

/// The dresses, which are addressed by their position in the table.
class local_data : public table_reader<dress_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("dress", answer::at_once, null_row::skip, lookup::linear) {}

    const dress_data* get_data_using_index(int in_position) const { return get_data_at(in_position); }
};

} // namespace packbound::logic::dress
