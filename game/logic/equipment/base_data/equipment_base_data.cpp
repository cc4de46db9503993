#include "game/logic/equipment/base_data/equipment_base_data.h"

#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::equipment::base_data {

void equipment_base_data::load(const engine::json& in_row) {
    index = in_row["i"].as_int();
    name_id = in_row["n"].as_string();
    name_sub_type = in_row["n_s_t"].as_int();
    type = in_row["t"].as_int();
    dress_index = in_row["d_i"].as_int(-1);
    full_set_index = in_row["f_i"].as_int(-1);
    icon_file_path = enums::img_path(fill_text("overview_img/equipment/{0}.png", index));
}

std::string equipment_base_data::name() const { return lang_text(name_id); }

} // namespace packbound::logic::equipment::base_data
