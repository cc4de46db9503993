#pragma once

#include <optional>

#include "engine/runtime/singleton.h"

namespace packbound::obj {
struct unit_base_stat;
}

namespace packbound::logic::unit_level {

/// Where an amount of experience stands on the level curve.
class unit_level_data {
public:
    unit_level_data(int in_lv, double in_next_exp, double in_prev_exp)
        : lv_(in_lv), next_exp_(in_next_exp), prev_exp_(in_prev_exp) {}

    int lv() const { return lv_; }
    /// The total experience at which the next level begins.
    double next_exp() const { return next_exp_; }
    /// The total experience at which this level began.
    double prev_exp() const { return prev_exp_; }

private:
    int lv_;
    double next_exp_;
    double prev_exp_;
};

/// The level curve of hero and pets, and the price of experience. Levels are never stored, only computed.
class unit_level_manager : public engine::singleton<unit_level_manager> {
public:
    unit_level_data calc_data(int in_base_exp, double in_inc_exp, double in_exp) const;
    int calc_level(int in_base_exp, double in_inc_exp, double in_exp) const;
    double calc_next_exp(int in_base_exp, double in_inc_exp, double in_exp) const;
    /// The share of the current level already gained, from 0 to 1.
    double calc_exp_ratio(int in_base_exp, double in_inc_exp, double in_exp) const;
    double calc_exp_ratio_using_data(const unit_level_data& in_data, double in_exp) const;

    /// 50 gold a point.
    double calc_cost(double in_exp) const;
    /// Takes the gold for that much experience; the caller adds the experience.
    bool buy_exp(double in_exp) const;
};

/// Where the hero or a pet stands on its row's curve, which ends at the last level.
unit_level_data calc_level_data(const obj::unit_base_stat& in_base, double in_exp);
/// Takes the gold for exactly the experience missing to the next level and answers that experience.
/// Nothing, and no gold taken, at the last level or when the gold is short.
std::optional<double> buy_next_level(const obj::unit_base_stat& in_base, double in_exp);

} // namespace packbound::logic::unit_level
