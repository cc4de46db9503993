#pragma once

#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/unit/stat/unit_base_stat.h"

#include <string>

namespace packbound::obj {

/// One row of the field-object table.
class game_obj_data {
public:
    /// False for a null row, which fills nothing.
    bool load(const engine::json& in_row) {
        if (in_row.is_null()) return false;
        index_ = in_row["i"].as_int();
        name_ = in_row["n"].as_string();
        name_sub_type_ = in_row["n_s_t"].as_int();
        filename_ = in_row["f"].as_string();
        attack_ratio_ = in_row["a_r"].as_number();
        defence_ratio_ = in_row["de_r"].as_number();
        hp_ratio_ = in_row["h_r"].as_number();
        // The field-object table has no level columns; its columns are taken in their own order.
        base_stat_.range = in_row["r"].as_int();
        base_stat_.move_speed = in_row["m"].as_number();
        base_stat_.attack_speed = in_row["a_s"].as_number();
        base_stat_.critical_ratio = in_row["c_r"].as_number();
        base_stat_.dodge_ratio = in_row["d_r"].as_number();
        base_stat_columns::load_skill(base_stat_, in_row);
        base_stat_.offset_x = in_row["o_x"].as_number();
        base_stat_.offset_y = in_row["o_y"].as_number();
        base_stat_.offset_width = in_row["o_w"].as_number();
        base_stat_.offset_height = in_row["o_h"].as_number();
        // Launch points are given within the skeleton's drawing; the object needs them from its body box.
        for (const std::string number : {"1", "2"})
            base_stat_.push_bullet_info(in_row["bu" + number + "_i"].as_int(-1),
                                        in_row["a" + number + "_x"].as_number() - base_stat_.offset_x,
                                        in_row["a" + number + "_y"].as_number() - base_stat_.offset_y);
        base_stat_.range_offset = in_row["ra_o"].as_number();
        return true;
    }

    int index() const { return index_; }
    const std::string& name() const { return name_; }
    int name_sub_type() const { return name_sub_type_; }
    const std::string& filename() const { return filename_; }
    // The shares of the summoner's values that become the object's.
    double attack_ratio() const { return attack_ratio_; }
    double defence_ratio() const { return defence_ratio_; }
    double hp_ratio() const { return hp_ratio_; }
    const unit_base_stat& base_stat() const { return base_stat_; }

private:
    int index_ = -1;
    std::string name_;
    int name_sub_type_ = 0;
    std::string filename_;
    double attack_ratio_ = 0;
    double defence_ratio_ = 0;
    double hp_ratio_ = 0;
    unit_base_stat base_stat_;
};

} // namespace packbound::obj

namespace packbound::obj::game_obj::logic::data {

/// The field-object table.
class local_data : public table_reader<game_obj_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("game_object") {}
};

} // namespace packbound::obj::game_obj::logic::data

namespace packbound::obj {
using game_obj_table = game_obj::logic::data::local_data;
} // namespace packbound::obj
