#pragma once

#include <vector>

namespace packbound::logic::blacksmith::disassemble {

/// A count of one ingredient type.
struct blacksmith_type_value_data {
    int type = -1;
    int count = 0;

    bool operator==(const blacksmith_type_value_data&) const = default;
};

/// The ingredients that one disassembly gave.
struct disassemble_result_data {
    int count_type_a = 0;
    int count_type_b = 0;
    int count_type_c = 0;
    int count_type_d = 0;

    void add(const blacksmith_type_value_data& in_yield);
    /// The counts above 0, from A down to D.
    std::vector<blacksmith_type_value_data> item_vec() const;
};

} // namespace packbound::logic::blacksmith::disassemble
