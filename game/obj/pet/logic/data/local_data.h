#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/obj/pet/logic/data/pet_data.h"

namespace packbound::obj {

/// The pet table.
class pet_table : public table_reader<pet_data>, public engine::singleton<pet_table> {
public:
    pet_table() : table_reader("pet") {}

    /// The pet's position in the table, or -1.
    int get_vector_index(int in_pet_index) const {
        const pet_data* row = get_data_using_index(in_pet_index);
        return row ? static_cast<int>(row - data().data()) : -1;
    }
    int last_pet_index() const { return data().empty() ? -1 : data().back().index; }
};

} // namespace packbound::obj
