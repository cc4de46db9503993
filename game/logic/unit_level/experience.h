#pragma once

#include <algorithm>

#include "game/obj/unit/unit_enum.h"

namespace packbound::logic::unit_level {

/// The experience of the hero or a pet, with the value before the last change for the result screen's gauge.
class experience {
public:
    double value() const { return value_; }
    double prev() const { return prev_; }

    /// Stops at the start of the last level.
    void set(double in_value) {
        prev_ = value_;
        value_ = std::min<double>(in_value, obj::unit_enum::MAX_EXP);
    }

    void add(double in_value) { set(value_ + in_value); }

    /// Takes a saved value as it stands, even above the cap.
    void load(double in_value) { prev_ = value_ = in_value; }

private:
    double value_ = 0;
    double prev_ = 0;
};

} // namespace packbound::logic::unit_level
