#pragma once

#include <optional>
#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/equipment/data/equipment_data.h"

namespace packbound::logic::equipment::data {

/// The obtainable pieces of equipment. Rows of grade -1 are disabled and left out.
class local_data : public table_reader<equipment_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("equipment", answer::at_once, null_row::skip, lookup::linear) {
        set_trace_tag("equipment local data");
        set_shows_debug_message(false);
    }

    /// The first row of a design, or null.
    const equipment_data* get_data_using_base_index(int in_base_index) const;
    /// Every row of a grade whose design is of a type; nothing for an empty table.
    std::optional<std::vector<const equipment_data*>> get_data_vec_using_type_and_grade(unsigned in_type,
                                                                                        unsigned in_grade) const;
    /// Every row of a design; nothing for a negative design or an empty table.
    std::optional<std::vector<const equipment_data*>> get_data_vec_using_base_index(int in_base_index) const;

private:
    void prepare_rows(std::vector<equipment_data>& in_rows) override;
};

} // namespace packbound::logic::equipment::data
