#pragma once

#include <optional>

#include <vector>

#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment::util {

/// What the paid ten-pick costs, given the price of one pick.
int calc_multi_cost(double in_single_cost);

/// Random draws of new equipment for a price or a card. Picks answer enums::BUY_OK or one of enums::BUY_FAIL_REASON_*.
/// A single pick that cannot give a piece costs nothing.
class util_pick {
public:
    using rows = std::vector<const data::equipment_data*>;

    int pick_normal(unsigned in_type);
    int pick_premium(unsigned in_type);
    int pick_premium_61(unsigned in_type);
    /// Ten normal picks at a discount, at least one of them above grade D.
    int pick_normal_multi(unsigned in_type);

    int pick_normal_free(unsigned in_type, bool in_use_card);
    int pick_premium_free(unsigned in_type, bool in_use_card);
    int pick_premium_61_free(unsigned in_type, bool in_use_card);
    int pick_grade_a_free(unsigned in_type, bool in_use_card);
    int pick_grade_a_61_free(unsigned in_type, bool in_use_card);
    int pick_grade_b_free(unsigned in_type, bool in_use_card);
    int pick_grade_b_61_free(unsigned in_type, bool in_use_card);
    int pick_top10_free(unsigned in_type, bool in_use_card);
    int pick_top20_free(unsigned in_type, bool in_use_card);
    /// Ten normal picks for ten cards.
    int pick_normal_free_ten(unsigned in_type);
    /// The free pick that a card stands for, the top-list cards excepted.
    bool pick_free(int in_card_type, bool in_use_card);

    /// The rows that a pick can give now, in table order; nothing when the table has no row of that type and grade.
    std::optional<rows> get_pick_enable_vec(unsigned in_type, unsigned in_grade) const;
    rows get_top10_vec() const;
    rows get_top20_vec() const;
    /// The shop goods that price a paid pick, or 9999.
    int get_pick_cost_index(unsigned in_type, unsigned in_grade_type) const;
};

} // namespace packbound::logic::equipment::util
