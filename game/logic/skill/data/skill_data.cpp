#include "game/logic/skill/data/skill_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::skill::data {

bool skill_data::load(const engine::json& in_row) {
    index = in_row["i"].as_int();
    name_id = in_row["n"].as_string();
    name_sub_type = in_row["n_s_t"].as_int();
    desc_id = in_row["d"].as_string();
    type = in_row["t"].as_int();
    cost_type = in_row["c_t"].as_int(-1);
    cost_value = in_row["c_v"].as_number(-1);
    icon_file_path = enums::img_path(fill_text("overview_img/skill/{0}.png", in_row["i_n"].as_int()));
    enable_level = in_row["e_l"].as_int();
    need_mp = in_row["m"].as_int();
    cooltime = in_row["c_time"].as_int();
    duration = in_row["dur"].as_int();
    ratio = in_row["r"].as_number();
    probability = in_row["p"].as_number();
    obj_filename = in_row["f_n"].as_string();
    trigger_type = in_row["tr_t"].as_int(-1);
    show_type = in_row["sh_t"].as_int(-1);
    target_type = in_row["t_t"].as_int(-1);
    target_team = in_row["t_tm"].as_int(-1);
    action_type = in_row["at"].as_int(-1);
    attribute = in_row["att"].as_int(-1);
    offset_x = in_row["o_x"].as_number();
    offset_y = in_row["o_y"].as_number();
    position = in_row["pos"].as_int();
    buff_index = in_row["b_i"].as_int(-1);
    return true;
}

std::string skill_data::name() const { return lang_text(name_id); }

std::string skill_data::desc() const { return lang_text(desc_id); }

} // namespace packbound::logic::skill::data
