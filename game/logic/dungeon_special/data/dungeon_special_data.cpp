#include "game/logic/dungeon_special/data/dungeon_special_data.h"

#include <limits>

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::dungeon_special::data {

bool dungeon_special_data::load(const engine::json& in_row) {
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    name_id_ = in_row["n"].as_string();
    name_sub_type_ = in_row["n_s_t"].as_int();
    appear_level_ = in_row["a_l"].as_int();
    appear_stage_level_ = in_row["a_s"].as_int();
    cost_type_ = in_row["c_t"].as_int();
    cost_ = in_row["c"].as_number(std::numeric_limits<double>::quiet_NaN());
    key_cost_ = in_row["k_c"].as_int();
    story_note_index_ = in_row["s_n_i"].as_int();
    boss_deck_index_ = in_row["b_d_i"].as_int();
    return true;
}

std::string dungeon_special_data::name() const { return lang_text(name_id_); }

} // namespace packbound::logic::dungeon_special::data
