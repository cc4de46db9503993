#pragma once

#include <vector>

namespace packbound::logic::blacksmith::disassemble {

/// A count of one ingredient type.
class blacksmith_type_value_data {
public:
    constexpr blacksmith_type_value_data() = default;
    constexpr blacksmith_type_value_data(int in_type, int in_count) : type_(in_type), count_(in_count) {}

    constexpr int type() const { return type_; }
    constexpr int count() const { return count_; }

private:
    int type_ = -1;
    int count_ = 0;
};

/// The ingredients that one disassembly gave.
struct disassemble_result_data {
    int count_type_a = 0;
    int count_type_b = 0;
    int count_type_c = 0;
    int count_type_d = 0;

    /// The counts above 0, from A down to D.
    std::vector<blacksmith_type_value_data> item_vec() const;
};

} // namespace packbound::logic::blacksmith::disassemble
