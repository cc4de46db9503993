/*
 * Fills a pet record from one JSON row and looks up its texts by their stored ids. Some fields are
 * not read but derived: the front armature's name comes from the back one, and both picture paths
 * come from the index.
 */
#include "game/obj/pet/logic/data/pet_data.h"

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::obj {

using logic::ability::data::ability_stat_data;

bool pet_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    index_ = in_row["i"].as_int();
    name_id_ = in_row["n"].as_string();
    name_sub_type_ = in_row["n_s_t"].as_int();
    job_id_ = in_row["j"].as_string();
    desc_id_ = in_row["d"].as_string();
    base_stat_columns::load_growth(base_stat_, in_row);
    base_stat_columns::load_combat(base_stat_, in_row, "b_o_");

    offset_x_front_ = in_row["f_o_x"].as_number();
    offset_y_front_ = in_row["f_o_y"].as_number();
    offset_width_front_ = in_row["f_o_w"].as_number();
    offset_height_front_ = in_row["f_o_h"].as_number();
    armature_name_back_ = in_row["b_f"].as_string();
    // A back view named "cat" gives the front view "cat_f", so the two armatures must keep to this
    // naming.
    armature_name_front_ = armature_name_back_ + "_f";
    // Index 7 gives "overview_img/pic/pet/7.png" before img_path is applied; index_ must therefore
    // be read first.
    file_path_ = img_path(fill_text("overview_img/pic/pet/{0}.png", index_));
    file_small_path_ = img_path(fill_text("overview_img/pic/pet/small/{0}.png", index_));

    const ability_stat_data passive{in_row["ab_i"].as_int(-1), in_row["ab_r"].as_number(), in_row["ab_p"].as_number(),
                                    in_row["ab_c"].as_number(-1), in_row["ab_d"].as_number(-1)};
    // The passive is stored only if it counts as given. Otherwise the optional stays empty, which
    // readers take as no passive.
    if (logic::ability::data::is_option_given(passive)) ability_data_ = passive;

    pick_enable_ = in_row["p_e"].as_bool();
    pay_type_ = in_row["c_t"].as_int(-1);
    cost_ = in_row["c"].as_number(-1);
    return true;
}

std::string pet_data::name() const { return lang_text(name_id_); }

std::string pet_data::job() const { return lang_text(job_id_); }

std::string pet_data::desc() const { return lang_text(desc_id_); }

} // namespace packbound::obj
