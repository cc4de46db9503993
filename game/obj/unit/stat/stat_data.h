#pragma once

#include "engine/runtime/json.h"

namespace packbound::obj {

/// One stat of an item or a rebirth piece: a flat amount, or a share for the percent stats.
class stat_data {
public:
    stat_data(int in_index, double in_value) : index_(in_index), value_(in_value) {}

    engine::json save() const;
    /// False for null. A missing number reads as 0.
    bool load(const engine::json& in_data);
    /// Repairs a percent stat of 100 % or more; true when it did.
    bool check_exception();
    int index() const { return index_; }
    double value() const { return value_; }
    void value(double in_value) { value_ = in_value; }

private:
    int index_;
    double value_;
};

} // namespace packbound::obj
