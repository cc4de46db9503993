#include "game/obj/equipment_sub/logic/data/local_data.h"

#include "engine/runtime/numbers.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::obj {

void equipment_sub_data::load(const engine::json& in_row) {
    index = in_row["i"].as_int();
    type = in_row["t"].as_int();
    desc_id = in_row["d"].as_string();
    filename = in_row["f"].as_string();
    ratio = in_row["r"].as_number();
    cooltime = in_row["c"].as_number();
    critical_ratio = in_row["c_r"].as_number();
    offset_x = in_row["o_x"].as_number();
    offset_y = in_row["o_y"].as_number();
    offset_width = in_row["o_w"].as_number();
    offset_height = in_row["o_h"].as_number();
    for (const std::string slot : {"1", "2", "3", "4"}) {
        const int bullet_type = in_row["bu" + slot + "_i"].as_int(-1);
        if (bullet_type < 0) continue;
        bullet_info_vec.push_back(
            {bullet_type, in_row["a" + slot + "_x"].as_number(), in_row["a" + slot + "_y"].as_number()});
    }
}

std::string equipment_sub_data::str() const {
    return lang_text(desc_id, engine::number_text(cooltime), engine::number_text(engine::round((1 + ratio) * 100)));
}

} // namespace packbound::obj
