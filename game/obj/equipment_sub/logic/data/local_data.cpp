/*
 * Fills one kind of sub-equipment from its table row and words its description with the loaded
 * numbers.
 */
#include "game/obj/equipment_sub/logic/data/local_data.h"

#include "engine/runtime/numbers.h"
#include "game/logic/lang/lang_manager.h"

namespace packbound::obj {

void equipment_sub_data::load(const engine::json& in_row) {
    index_ = in_row["i"].as_int();
    type_ = in_row["t"].as_int();
    desc_ = in_row["d"].as_string();
    filename_ = in_row["f"].as_string();
    ratio_ = in_row["r"].as_number();
    cooltime_ = in_row["c"].as_number();
    critical_ratio_ = in_row["c_r"].as_number();
    offset_x_ = in_row["o_x"].as_number();
    offset_y_ = in_row["o_y"].as_number();
    offset_width_ = in_row["o_w"].as_number();
    offset_height_ = in_row["o_h"].as_number();
    // An empty slot is skipped and the list closes up: with only slots 1 and 3 filled it has two
    // entries, and slot 3 is the second to fire.
    for (const std::string slot : {"1", "2", "3", "4"}) {
        const int bullet_type = in_row["bu" + slot + "_i"].as_int(-1);
        if (bullet_type < 0) continue;
        bullet_info_vec_.push_back(
            {bullet_type, in_row["a" + slot + "_x"].as_number(), in_row["a" + slot + "_y"].as_number()});
    }
}

std::string equipment_sub_data::str() const {
    // A ratio of 0.2 is shown as 120, the wearer's own damage included; an add ratio given to a
    // companion is not counted.
    return lang_text(desc_, engine::number_text(cooltime_), engine::number_text(engine::round((1 + ratio_) * 100)));
}

} // namespace packbound::obj
