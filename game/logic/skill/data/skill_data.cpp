/*
 * Turns one JSON row of the skill table into typed fields, and resolves the name and description
 * through the language table when they are asked for.
 */
#include "game/logic/skill/data/skill_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"

namespace packbound::logic::skill::data {

bool skill_data::load(const engine::json& in_row) {
    index_ = in_row["i"].as_int();
    name_id_ = in_row["n"].as_string();
    name_sub_type_ = in_row["n_s_t"].as_int();
    desc_id_ = in_row["d"].as_string();
    type_ = in_row["t"].as_int();
    // -1 is passed as the fallback here and for the type fields below because 0 is a real choice
    // in them, such as TARGET_TYPE_ALL.
    cost_type_ = in_row["c_t"].as_int(-1);
    cost_value_ = in_row["c_v"].as_number(-1);
    // The row holds just a number: 7 becomes "overview_img/skill/7.png", which `img_path` then
    // completes.
    icon_file_path_ = img_path(fill_text("overview_img/skill/{0}.png", in_row["i_n"].as_int()));
    enable_level_ = in_row["e_l"].as_int();
    need_mp_ = in_row["m"].as_int();
    cooltime_ = in_row["c_time"].as_int();
    duration_ = in_row["dur"].as_int();
    ratio_ = in_row["r"].as_number();
    probability_ = in_row["p"].as_number();
    obj_filename_ = in_row["f_n"].as_string();
    trigger_type_ = in_row["tr_t"].as_int(-1);
    show_type_ = in_row["sh_t"].as_int(-1);
    target_type_ = in_row["t_t"].as_int(-1);
    target_team_ = in_row["t_tm"].as_int(-1);
    action_type_ = in_row["at"].as_int(-1);
    attribute_ = in_row["att"].as_int(-1);
    offset_x_ = in_row["o_x"].as_number();
    offset_y_ = in_row["o_y"].as_number();
    position_ = in_row["pos"].as_int();
    buff_index_ = in_row["b_i"].as_int(-1);
    return true;
}

// Looked up at each call from the stored id, so no text of an earlier language is kept.
std::string skill_data::name() const { return lang_text(name_id_); }

std::string skill_data::desc() const { return lang_text(desc_id_); }

} // namespace packbound::logic::skill::data
