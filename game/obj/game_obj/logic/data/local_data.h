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
        base_stat_columns::load_growth(base_stat_, in_row);
        base_stat_columns::load_combat(base_stat_, in_row);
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
