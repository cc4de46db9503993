#pragma once

#include <span>
#include <string>

#include "engine/runtime/singleton.h"
#include "game/obj/unit/stat/stat_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_sums.h"

namespace packbound::logic::stat_obj {
class stat_obj_info;
}
namespace packbound::logic::equipment::info {
class equipment_info;
}
namespace packbound::logic::cube::info {
class cube_info;
}

namespace packbound::obj {

struct unit_inventory_data;

/// The rules by which a unit's stats are put together, and by which they are written for the player.
class stat_manager : public engine::singleton<stat_manager> {
public:
    using equipment_info = logic::equipment::info::equipment_info;
    using cube_info = logic::cube::info::cube_info;
    using stat_obj_info = logic::stat_obj::stat_obj_info;

    /// Sets attack, defence and hit points for a level, and the base's speeds and chances. Only monsters pass level 61.
    bool refresh_stat(unit_stat& in_stat, const unit_base_stat& in_base, int in_level, int in_unit_type) const;
    double calc_inc_value(double in_base, double in_increment, int in_level) const;
    /// Adds rebirth stats as flat amounts; false when there are none.
    bool rebirth_buff(unit_stat& in_stat, std::span<const stat_data> in_stats) const;

    // These add into the sums, and refuse a missing piece and one that does not fit the slot.
    bool stat_buff_equipment(stat_sums& in_sums, unsigned in_slot, const equipment_info* in_piece) const;
    /// A piece's stat-raising abilities count for short-range pets only.
    bool stat_buff_equipment_ability(stat_sums& in_sums, unsigned in_slot, const equipment_info* in_piece,
                                     int in_unit_type, int in_unit_index) const;
    bool stat_buff_cube(stat_sums& in_sums, const cube_info* in_cube) const;
    bool stat_buff_cube_ability(stat_sums& in_sums, const cube_info* in_cube) const;
    /// Triples the hit points, in the duel only.
    bool pvp_hero_buff(unit_stat& in_stat) const;

    // Each of these texts is empty for a negative value.
    std::string str_level(int in_level) const;
    std::string str_level_name(int in_level, const std::string& in_name) const;
    std::string str_attack(int in_value) const;
    std::string str_defence(int in_value) const;
    std::string str_hp(int in_value) const;
    std::string str_mp(int in_value) const;
    std::string str_exp(double in_exp, double in_next_exp) const;
    std::string str_attack_speed(double in_interval) const;
    std::string str_critical(double in_ratio) const;
    std::string str_range(int in_range) const;

    std::string str_name(int in_stat_index) const;
    /// Whether the stat is a share that the player sees as a percentage.
    bool is_percent_unit(int in_stat_index) const {
        return in_stat_index == stat_enum::INDEX_ATTACK_SPEED || in_stat_index == stat_enum::INDEX_DODGE_RATIO ||
               in_stat_index == stat_enum::INDEX_CRITICAL_RATIO;
    }
    std::string str_unit(int in_stat_index) const { return is_percent_unit(in_stat_index) ? "%" : ""; }
    /// The value as shown: a percentage with one decimal, or a whole number.
    double convert_value(int in_stat_index, double in_value) const;
    std::string str_stat(int in_stat_index, double in_value, bool in_need_title) const;

    /// By how much, as shown, a candidate's stat beats that of the worn piece; 0 when the candidate is that piece.
    double diff_stat(const stat_data& in_stat, const stat_obj_info* in_equipped, int in_inventory_index) const;
    std::string str_diff_stat(const stat_data& in_stat, const equipment_info* in_equipped,
                              int in_inventory_index) const;
    /// "(+12)" or "(-2.5%)"; empty for no difference.
    std::string str_diff_stat_using_value(int in_stat_index, double in_difference) const;
};

/// Sums the four pieces of a loadout and adds them to the stat as flat amounts.
void add_loadout_stats(unit_stat& in_stat, const unit_inventory_data& in_loadout);

} // namespace packbound::obj
