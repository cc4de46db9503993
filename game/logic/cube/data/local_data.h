#pragma once

#include <optional>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/cube/data/cube_data.h"

namespace packbound::logic::cube::data {

/// The kinds of cube. Rows of grade -1 are disabled and left out; the few rows are found by walking them.
class local_data : public table_reader<cube_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("cube", answer::at_once, null_row::skip, lookup::linear) {}

    /// Every row of the grade, in table order; none while the table is empty.
    std::optional<std::vector<const cube_data*>> get_data_vec_using_grade(int in_grade) const {
        if (data().empty()) return std::nullopt;
        return filter([in_grade](const cube_data& in_row) { return in_row.grade() == in_grade; });
    }

private:
    // Each row is kept or dropped as soon as it is loaded, before the next one is read.
    bool reads_row_by_row() const override { return true; }
    bool keeps_row(const cube_data& in_row) const override { return in_row.grade() != -1; }
};

} // namespace packbound::logic::cube::data
