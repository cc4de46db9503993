#pragma once

#include "engine/runtime/json.h"
#include "engine/runtime/object.h"

namespace packbound::obj {

/// What the player gets: a kind (reward_enum), which one of that kind, and how much.
struct reward_data {
    int type = 0;
    int index = 0;
    double value = 0;
    /// The chance or weight of an entry of a reward table; 1 everywhere else.
    double ratio = 1;
    /// The piece, cube or rebirth piece when it is rolled already. Never saved.
    engine::ref<engine::object> additional_data = {};

    /// The attached record when it is of that class, else null.
    template <typename Record> Record* additional_as() const { return dynamic_cast<Record*>(additional_data.get()); }

    engine::json save() const;
    /// False for null. A missing number reads as 0.
    bool load(const engine::json& in_data);
};

} // namespace packbound::obj
