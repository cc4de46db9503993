#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_enum.h"
#include "game/logic/equipment/info/equipment_info.h"

namespace packbound::logic::blacksmith::reinforcement {

/// Raising a piece's level by sacrificing a second piece and paying gold, and the benefits of the points that earns.
class reinforcement_manager : public engine::event_dispatcher, public engine::singleton<reinforcement_manager> {
public:
    using equipment_info = equipment::info::equipment_info;

    /// Whether the attempt succeeded.
    static constexpr engine::event<bool> EVENT_REINFORCEMENT_RESULT{"event_reinforcement_result"};

    /// One attempt with two pieces of the inventory; false when it was refused and nothing was spent.
    bool reinforcement(equipment_info* in_info_main, equipment_info* in_info_sub, bool in_is_use_item_prob_add,
                       bool in_is_use_item_safe);

    bool is_reinforcement_enable(const equipment_info* in_main_info, const equipment_info* in_sub_info) const;
    /// The material's letter must be the main piece's or the next lower.
    bool is_reinforcement_enable_grade(int in_main_grade, int in_sub_grade) const;
    /// The chance of success, which may pass 1; 0 for a pair that cannot be tried.
    double get_prob(const equipment_info* in_info_main, const equipment_info* in_info_sub,
                    bool in_is_use_item_add) const;
    /// The gold for the next level, or -1.
    double get_cost(const equipment_info* in_info) const;
    /// The points for an attempt at reaching level `in_lv`.
    int get_add_point(int in_grade, int in_lv, bool in_is_succ) const;

    /// The tier, 1 to 4, of a point total; -1 below the first.
    int get_point_type(int in_point) const;
    /// The points that a tier needs, or -1.
    int get_target_point(int in_type) const;
    std::string str_point_type(int in_type) const;
    /// The description of a tier's benefit.
    std::string set_point_buff(int in_type, bool in_is_short) const;
    bool is_item_safe_sale_using_point_type() const;
    bool is_item_prob_add_sale_using_point_type() const;
};

} // namespace packbound::logic::blacksmith::reinforcement
