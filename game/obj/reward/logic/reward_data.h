#pragma once

#include "engine/runtime/json.h"
#include "engine/runtime/object.h"

namespace packbound::obj {

/// What the player gets: a kind (reward_enum), which one of that kind, and how much. The kind, the thing and the
/// ratio are fixed once made, but for `load`.
class reward_data {
public:
    reward_data() = default;
    reward_data(int in_type, int in_index, double in_value, double in_ratio,
                engine::ref<engine::object> in_additional_data = {})
        : type_(in_type), index_(in_index), value(in_value), ratio_(in_ratio),
          additional_data(std::move(in_additional_data)) {}

    int type() const { return type_; }
    int index() const { return index_; }
    /// The chance or weight of an entry of a reward table; 1 everywhere else.
    double ratio() const { return ratio_; }

    /// The attached record when it is of that class, else null.
    template <typename Record> Record* additional_as() const { return dynamic_cast<Record*>(additional_data.get()); }

    engine::json save() const;
    /// False for null. A missing type or index reads as 0, a missing value or ratio as not-a-number.
    bool load(const engine::json& in_data);

private:
    int type_ = 0;
    int index_ = 0;

public:
    double value = 0;

private:
    double ratio_ = 1;

public:
    /// The piece, cube or rebirth piece when it is rolled already. Never saved.
    engine::ref<engine::object> additional_data = {};
};

} // namespace packbound::obj
