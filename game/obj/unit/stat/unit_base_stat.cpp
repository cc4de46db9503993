#include "game/obj/unit/stat/unit_base_stat.h"

#include <string>

namespace packbound::obj {

bool unit_base_stat::push_bullet_info(int in_bullet_type, double in_attack_pos_x, double in_attack_pos_y) {
    if (in_bullet_type == -1) return false;
    bullet_info_vec_.push_back({in_bullet_type, in_attack_pos_x, in_attack_pos_y});
    return true;
}

void base_stat_columns::load_growth(unit_base_stat& out_stat, const engine::json& in_row) {
    out_stat.base_exp = in_row["b_e"].as_int();
    out_stat.base_attack = in_row["b_a"].as_int();
    out_stat.base_defence = in_row["b_d"].as_int();
    out_stat.base_hp = in_row["b_h"].as_int();
    out_stat.lv_inc_exp = in_row["l_e"].as_number();
    out_stat.lv_inc_attack = in_row["l_a"].as_number();
    out_stat.lv_inc_defence = in_row["l_d"].as_number();
    out_stat.lv_inc_hp = in_row["l_h"].as_number();
    out_stat.move_speed = in_row["m"].as_number();
    out_stat.attack_speed = in_row["a_s"].as_number();
    out_stat.critical_ratio = in_row["c_r"].as_number();
    out_stat.dodge_ratio = in_row["d_r"].as_number();
}

void base_stat_columns::load_combat(unit_base_stat& out_stat, const engine::json& in_row,
                                    std::string_view in_box_prefix) {
    out_stat.range = in_row["r"].as_int();
    out_stat.range_offset = in_row["ra_o"].as_number();

    out_stat.skill_index = in_row["sk_i"].as_int(-1);
    out_stat.skill_cooltime = in_row["sk_c"].as_int(-1);
    out_stat.skill_duration = in_row["sk_d"].as_int(-1);
    out_stat.skill_ratio = in_row["sk_r"].as_number(-1);
    out_stat.skill_probability = in_row["sk_p"].as_number(-1);

    const std::string box(in_box_prefix);
    out_stat.offset_x = in_row[box + "x"].as_number();
    out_stat.offset_y = in_row[box + "y"].as_number();
    out_stat.offset_width = in_row[box + "w"].as_number();
    out_stat.offset_height = in_row[box + "h"].as_number();

    // The table gives attack points within the skeleton's drawing; a fighter needs them from its body box.
    for (const std::string number : {"1", "2"}) {
        out_stat.push_bullet_info(in_row["bu" + number + "_i"].as_int(-1),
                                  in_row["a" + number + "_x"].as_number() - out_stat.offset_x,
                                  in_row["a" + number + "_y"].as_number() - out_stat.offset_y);
    }
}

} // namespace packbound::obj
