#pragma once

#include <memory>

#include "engine/runtime/json.h"
#include "engine/runtime/object.h"

namespace packbound::obj {

/// What the player gets: a kind (reward_enum), which one of that kind, and how much. The kind, the thing and the
/// ratio are fixed once made, but for `load`.
///
/// One reward is one record however often it is handed on: a run's list of gains and the screens that show it hold
/// the same one, and what is attached to it later shows everywhere.
class reward_data {
public:
    reward_data(int in_type, int in_index, double in_value, double in_ratio,
                engine::ref<engine::object> in_additional_data = {})
        : record_(
              std::make_shared<record>(record{in_type, in_index, in_value, in_ratio, std::move(in_additional_data)})) {}

    int type() const { return record_->type; }
    int index() const { return record_->index; }
    double value() const { return record_->value; }
    /// The chance or weight of an entry of a reward table; 1 everywhere else.
    double ratio() const { return record_->ratio; }
    /// The piece, cube or rebirth piece when it is rolled already. Never saved.
    const engine::ref<engine::object>& additional_data() const { return record_->additional_data; }

    void value(double in_value) { record_->value = in_value; }
    void additional_data(engine::ref<engine::object> in_record) { record_->additional_data = std::move(in_record); }

    engine::json save() const;
    /// False for null. A missing type or index reads as 0, a missing value or ratio as not-a-number.
    bool load(const engine::json& in_data);

private:
    friend bool is_same_record(const reward_data& in_first, const reward_data& in_second);

    struct record {
        int type;
        int index;
        double value;
        double ratio;
        engine::ref<engine::object> additional_data;
    };

    std::shared_ptr<record> record_;
};

/// Whether both stand for the same record, not merely for equal rewards.
inline bool is_same_record(const reward_data& in_first, const reward_data& in_second) {
    return in_first.record_ == in_second.record_;
}

/// A record of its own with the same fields and that attachment: a piece rolled for one drop belongs to that drop,
/// not to the table row that the reward was drawn from.
inline reward_data with_additional_data(const reward_data& in_reward, engine::ref<engine::object> in_record) {
    return {in_reward.type(), in_reward.index(), in_reward.value(), in_reward.ratio(), std::move(in_record)};
}

/// The reward's attached record when it is of that class, else null.
template <typename Record> Record* additional_as(const reward_data& in_reward) {
    return dynamic_cast<Record*>(in_reward.additional_data().get());
}

} // namespace packbound::obj
