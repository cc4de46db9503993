#pragma once

#include <string>

#include "engine/runtime/singleton.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::ability {

/// Writes abilities for the player, and sums one ability over what the team wears.
class ability_manager : public engine::singleton<ability_manager> {
public:
    /// The ability's description with its numbers filled in; empty for an unknown id.
    /// `in_equipment_type` is that of the piece that carries it, or -1.
    std::string str_ability_using_data(const data::ability_stat_data& in_data, unsigned in_equipment_type) const;
    /// The same line from loose values.
    std::string str_ability(int in_index, double in_ratio, double in_probability, double in_cooltime,
                            double in_duration, unsigned in_equipment_type) const {
        return str_ability_using_data({in_index, in_ratio, in_probability, in_cooltime, in_duration},
                                      in_equipment_type);
    }
    /// The same for a roll range, each range written as "min~max".
    std::string str_ability_minmax_using_data(const data::ability_stat_minmax_data& in_data, bool in_one_line) const;
    std::string str_ability_minmax(int in_index, double in_ratio_min, double in_ratio_max, double in_probability_min,
                                   double in_probability_max, double in_cooltime_min, double in_cooltime_max,
                                   double in_duration_min, double in_duration_max, bool in_one_line) const {
        return str_ability_minmax_using_data({in_index, in_ratio_min, in_ratio_max, in_probability_min,
                                              in_probability_max, in_cooltime_min, in_cooltime_max, in_duration_min,
                                              in_duration_max},
                                             in_one_line);
    }

    /// The hero's weapon, shield and armour, plus the single best accessory of the hero and the team's pets.
    double get_total_ratio(int in_ability_index) const;
    double get_hero_ratio(int in_full_set_index, int in_ability_index) const;
    double get_pet_ratio(int in_pet_index, int in_ability_index) const;

private:
    /// The ability's ratio on the bag's piece at an inventory index, summed when it carries the ability twice.
    double get_ratio_internal(int in_inventory_index, int in_ability_index) const;
    /// The best single accessory among the pets in the team's slots.
    double get_best_ratio_pet(int in_ability_index) const;
};

} // namespace packbound::logic::ability
