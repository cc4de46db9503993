/*
 * Reads one row of a unit table into a unit_base_stat. The growth part walks two lists that tie a
 * column key to a field, while the combat part reads its columns one by one, hands the skill
 * columns to load_skill and ends with up to two bullets. Bullets are appended, so a second combat
 * load into the same record would add them again, whereas the other fields are simply overwritten.
 */
#include "game/obj/unit/stat/unit_base_stat.h"

#include <string>

namespace packbound::obj {

bool unit_base_stat::push_bullet_info(int in_bullet_type, double in_attack_pos_x, double in_attack_pos_y) {
    if (in_bullet_type == -1) return false;
    bullet_info_vec_.push_back({in_bullet_type, in_attack_pos_x, in_attack_pos_y});
    return true;
}

namespace {

// Ties a column key to a member of unit_base_stat. The type parameter keeps whole numbers and
// fractions in separate lists, as each kind is read by its own json call.
template <class T> struct column {
    const char* key;
    T unit_base_stat::*field;
};

constexpr column<int> GROWTH_WHOLES[] = {{"b_e", &unit_base_stat::base_exp},
                                         {"b_a", &unit_base_stat::base_attack},
                                         {"b_d", &unit_base_stat::base_defence},
                                         {"b_h", &unit_base_stat::base_hp}};
constexpr column<double> GROWTH_NUMBERS[] = {
    {"l_e", &unit_base_stat::lv_inc_exp},     {"l_a", &unit_base_stat::lv_inc_attack},
    {"l_d", &unit_base_stat::lv_inc_defence}, {"l_h", &unit_base_stat::lv_inc_hp},
    {"m", &unit_base_stat::move_speed},       {"a_s", &unit_base_stat::attack_speed},
    {"c_r", &unit_base_stat::critical_ratio}, {"d_r", &unit_base_stat::dodge_ratio}};

} // namespace

void base_stat_columns::load_growth(unit_base_stat& out_stat, const engine::json& in_row, bool in_with_exp) {
    for (const auto& [key, field] : GROWTH_WHOLES) {
        // The test is on the member pointer, not the key; without experience, base_exp is left
        // untouched.
        if (in_with_exp || field != &unit_base_stat::base_exp) out_stat.*field = in_row[key].as_int();
    }
    for (const auto& [key, field] : GROWTH_NUMBERS) {
        if (in_with_exp || field != &unit_base_stat::lv_inc_exp) out_stat.*field = in_row[key].as_number();
    }
}

void base_stat_columns::load_skill(unit_base_stat& out_stat, const engine::json& in_row) {
    out_stat.skill_index = in_row["sk_i"].as_int(-1);
    out_stat.skill_cooltime = in_row["sk_c"].as_int(-1);
    out_stat.skill_duration = in_row["sk_d"].as_int(-1);
    out_stat.skill_ratio = in_row["sk_r"].as_number(-1);
    out_stat.skill_probability = in_row["sk_p"].as_number(-1);
}

void base_stat_columns::load_combat(unit_base_stat& out_stat, const engine::json& in_row,
                                    std::string_view in_box_prefix) {
    out_stat.range = in_row["r"].as_int();
    out_stat.range_offset = in_row["ra_o"].as_number();

    load_skill(out_stat, in_row);

    const std::string box(in_box_prefix);
    out_stat.offset_x = in_row[box + "x"].as_number();
    out_stat.offset_y = in_row[box + "y"].as_number();
    out_stat.offset_width = in_row[box + "w"].as_number();
    out_stat.offset_height = in_row[box + "h"].as_number();

    // The table gives attack points within the skeleton's drawing; a fighter needs them from its body box.
    for (const std::string number : {"1", "2"}) {
        // Needs the box offsets set above: an attack x of 30 with an offset of -20 is stored as
        // 50. An absent bullet column reads as -1, which is refused, so a row with only a second
        // bullet stores it at position 0.
        out_stat.push_bullet_info(in_row["bu" + number + "_i"].as_int(-1),
                                  in_row["a" + number + "_x"].as_number() - out_stat.offset_x,
                                  in_row["a" + number + "_y"].as_number() - out_stat.offset_y);
    }
}

} // namespace packbound::obj
