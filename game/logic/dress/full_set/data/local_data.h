#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/logic/dress/full_set/data/full_set_data.h"

namespace packbound::logic::dress::full_set::data {

/// The hero's full sets. Every element is a row: a null one ends the reading as a failure.
class local_data : public table_reader<full_set_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("fullset", answer::at_once, null_row::fail, lookup::linear) {}

    int max_index() const { return static_cast<int>(data().size()); }
};

} // namespace packbound::logic::dress::full_set::data
