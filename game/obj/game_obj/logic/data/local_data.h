#pragma once

#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/unit/stat/unit_base_stat.h"

#include <string>

namespace packbound::obj {

/// One row of the field-object table.
struct game_obj_data {
    int index = -1;
    std::string name;
    int name_sub_type = 0;
    std::string filename;
    // The shares of the summoner's values that become the object's.
    double attack_ratio = 0;
    double defence_ratio = 0;
    double hp_ratio = 0;
    unit_base_stat base_stat;

    /// False for a null row, which fills nothing.
    bool load(const engine::json& in_row) {
        if (in_row.is_null()) return false;
        index = in_row["i"].as_int();
        name = in_row["n"].as_string();
        name_sub_type = in_row["n_s_t"].as_int();
        filename = in_row["f"].as_string();
        attack_ratio = in_row["a_r"].as_number();
        defence_ratio = in_row["de_r"].as_number();
        hp_ratio = in_row["h_r"].as_number();
        base_stat.load_growth(in_row);
        base_stat.load_combat(in_row);
        return true;
    }
};

} // namespace packbound::obj

// The field objects' logic has a namespace of its own beside the class `obj::game_obj`.
namespace packbound::obj::game_obj_logic::data {

/// The field-object table.
class local_data : public table_reader<game_obj_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("game_object") {}
};

} // namespace packbound::obj::game_obj_logic::data

namespace packbound::obj {
using game_obj_table = game_obj_logic::data::local_data;
} // namespace packbound::obj
