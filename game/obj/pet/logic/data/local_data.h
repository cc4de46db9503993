#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/obj/pet/logic/data/pet_data.h"

namespace packbound::obj::pet::logic::data {

/// The pet table.
class local_data : public table_reader<pet_data>, public engine::singleton<local_data> {
public:
    // Found by walking the rows in table order.
    local_data() : table_reader("pet", answer::at_once, null_row::skip, lookup::linear) {}

    /// The pet's position in the table, or -1.
    int get_vector_index(int in_pet_index) const {
        const pet_data* row = get_data_using_index(in_pet_index);
        return row ? static_cast<int>(row - data().data()) : -1;
    }
    int last_pet_index() const { return data().empty() ? -1 : data().back().index(); }
};

} // namespace packbound::obj::pet::logic::data

namespace packbound::obj {
using pet_table = pet::logic::data::local_data;
} // namespace packbound::obj
