#include "game/obj/pet/logic/data/pet_data.h"

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::obj {

using logic::ability::data::ability_stat_data;

bool pet_data::load(const engine::json& in_row) {
    if (in_row.is_null()) return false;
    index = in_row["i"].as_int();
    name_id = in_row["n"].as_string();
    name_sub_type = in_row["n_s_t"].as_int();
    job_id = in_row["j"].as_string();
    desc_id = in_row["d"].as_string();
    base_stat.load_growth(in_row);
    base_stat.load_combat(in_row, "b_o_");

    offset_x_front = in_row["f_o_x"].as_number();
    offset_y_front = in_row["f_o_y"].as_number();
    offset_width_front = in_row["f_o_w"].as_number();
    offset_height_front = in_row["f_o_h"].as_number();
    armature_name_back = in_row["b_f"].as_string();
    armature_name_front = armature_name_back + "_f";
    file_path = enums::img_path(fill_text("overview_img/pic/pet/{0}.png", index));
    file_small_path = enums::img_path(fill_text("overview_img/pic/pet/small/{0}.png", index));

    const ability_stat_data passive{in_row["ab_i"].as_int(-1), in_row["ab_r"].as_number(), in_row["ab_p"].as_number(),
                                    in_row["ab_c"].as_number(-1), in_row["ab_d"].as_number(-1)};
    if (passive.is_valid()) ability_data = passive;

    pick_enable = in_row["p_e"].as_bool();
    pay_type = in_row["c_t"].as_int(-1);
    cost = in_row["c"].as_number(-1);
    return true;
}

std::string pet_data::name() const { return lang_text(name_id); }

std::string pet_data::job() const { return lang_text(job_id); }

std::string pet_data::desc() const { return lang_text(desc_id); }

} // namespace packbound::obj
