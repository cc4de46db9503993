/*
 * Copies a full-set row into fields under its short column keys, and derives from them the
 * bullet's starting point, the front skeleton's name and the portrait path.
 */
#include "game/logic/dress/full_set/data/full_set_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::dress::full_set::data {

bool full_set_data::load(const engine::json& in_row) {
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    name_id_ = in_row["n"].as_string();
    name_sub_type_ = in_row["n_s_t"].as_int();
    // A row without a description yields the literal text "null", so callers cannot detect the
    // lack by testing for an empty string.
    desc_ = in_row["d"].is_null() ? "null" : in_row["d"].as_string();
    cost_type_ = in_row["c_t"].as_int(-1);
    cost_value_ = in_row["c_v"].as_number(-1);
    range_ = in_row["r"].as_int();

    basic_weapon_ = in_row["bs_w"].as_int(-1);
    basic_armor_ = in_row["bs_a"].as_int(-1);
    basic_skill_ = in_row["bs_s"].as_int(-1);
    buff_index_ = in_row["b_i"].as_int(-1);
    buff_ratio_ = in_row["b_r"].as_number();
    dress_index_vec_ = {in_row["d_h"].as_int(-1), in_row["d_b"].as_int(-1), in_row["d_w"].as_int(-1)};

    offset_x_back_ = in_row["b_o_x"].as_number();
    offset_y_back_ = in_row["b_o_y"].as_number();
    offset_width_back_ = in_row["b_o_w"].as_number();
    offset_height_back_ = in_row["b_o_h"].as_number();
    offset_x_front_ = in_row["f_o_x"].as_number();
    offset_y_front_ = in_row["f_o_y"].as_number();
    offset_width_front_ = in_row["f_o_w"].as_number();
    offset_height_front_ = in_row["f_o_h"].as_number();

    bullet_type_ = in_row["bu_i"].as_int(-1);
    // Needs the back offsets read above; before that they would still be 0. With a_x at 30 and
    // b_o_x at 10, the stored position is 20.
    attack_pos_x_ = in_row["a_x"].as_number() - offset_x_back_;
    attack_pos_y_ = in_row["a_y"].as_number() - offset_y_back_;
    range_offset_ = in_row["ra_o"].as_number();

    armature_name_back_ = in_row["f"].as_string();
    // Both names come from one column: "knight" gives "knight_f" for the front and a portrait file
    // called knight.png.
    armature_name_front_ = armature_name_back_ + "_f";
    file_path_ = img_path("overview_img/pic/hero/" + armature_name_back_ + ".png");
    return true;
}

// Looked up on each call instead of being stored by load, so the row keeps only the text id.
std::string full_set_data::name() const { return lang_text(name_id_); }

} // namespace packbound::logic::dress::full_set::data
