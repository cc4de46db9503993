#pragma once

#include <string_view>
#include <vector>

#include "engine/runtime/json.h"
#include "game/obj/unit/data/unit_bullet_info.h"

namespace packbound::obj {

/// A kind of unit as its table row describes it: its values at level 1, their growth, its body, skill and bullets.
struct unit_base_stat {
    int base_exp = 0;
    int base_attack = 0;
    int base_defence = 0;
    int base_hp = 0;
    double lv_inc_exp = 0;
    double lv_inc_attack = 0;
    double lv_inc_defence = 0;
    double lv_inc_hp = 0;

    /// 0 short, 1 middle, 2 long.
    int range = 0;
    double move_speed = 0;
    /// Seconds between two attacks.
    double attack_speed = 0;
    double critical_ratio = 0;
    double dodge_ratio = 0;

    double offset_x = 0;
    double offset_y = 0;
    double offset_width = 0;
    double offset_height = 0;
    double range_offset = 0;

    int skill_index = -1;
    int skill_cooltime = -1;
    int skill_duration = -1;
    double skill_ratio = -1;
    double skill_probability = -1;

    /// The list is read only; entries go in through `push_bullet_info`.
    const std::vector<unit_bullet_info>& bullet_info_vec() const { return bullet_info_vec_; }

    /// Refuses the bullet type -1.
    bool push_bullet_info(int in_bullet_type, double in_attack_pos_x, double in_attack_pos_y);

private:
    std::vector<unit_bullet_info> bullet_info_vec_;
};

/// What the unit tables' readers take from a row into a base stat.
namespace base_stat_columns {

/// The columns that all unit tables share: the level values, their growth, the speeds and the chances. Monsters
/// have no experience curve, so their reader leaves those two fields at their initial values.
void load_growth(unit_base_stat& out_stat, const engine::json& in_row, bool in_with_exp = true);
/// Range, skill, body box and bullets. The box's keys are `in_box_prefix` followed by x, y, w and h.
void load_combat(unit_base_stat& out_stat, const engine::json& in_row, std::string_view in_box_prefix = "o_");
/// The skill's five columns (index, cooltime, duration, ratio, probability), -1 where absent.
void load_skill(unit_base_stat& out_stat, const engine::json& in_row);

} // namespace base_stat_columns

} // namespace packbound::obj
