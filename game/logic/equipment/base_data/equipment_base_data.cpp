/*
 * Fills one equipment design from its table row and keeps the name as a text id that is looked up
 * at each call.
 */
#include "game/logic/equipment/base_data/equipment_base_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::equipment::base_data {

void equipment_base_data::load(const engine::json& in_row) {
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    name_ = in_row["n"].as_string();
    name_sub_type_ = in_row["n_s_t"].as_int();
    type_ = in_row["t"].as_int();
    dress_index_ = in_row["d_i"].as_int(-1);
    full_set_index_ = in_row["f_i"].as_int(-1);
    // Built from index_, which therefore has to be read first; index 12 gives
    // overview_img/equipment/12.png below the image path.
    icon_file_path_ = img_path(fill_text("overview_img/equipment/{0}.png", index_));
}

std::string equipment_base_data::name() const { return lang_text(name_); }

} // namespace packbound::logic::equipment::base_data
