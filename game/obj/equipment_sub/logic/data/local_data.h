#pragma once

#include <string>
#include <vector>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/unit/data/unit_bullet_info.h"

namespace packbound::obj {

namespace equipment_sub_enum {
inline constexpr int TYPE_NONE = -1;
inline constexpr int TYPE_ATTACK = 0;
inline constexpr int INDEX_MARTIN_BALL_BOSS = 5;
inline constexpr int INDEX_ARROW2 = 6;
} // namespace equipment_sub_enum

/// One kind of sub-equipment.
struct equipment_sub_data {
    int index = -1;
    int type = equipment_sub_enum::TYPE_NONE;
    std::string desc_id;
    /// The skeleton in "kinemo/equipment_sub/".
    std::string filename;
    /// What its bullets add to the wearer's damage.
    double ratio = 0;
    double cooltime = 0;
    /// Read, but its shots never hit critically.
    double critical_ratio = 0;
    double offset_x = 0;
    double offset_y = 0;
    double offset_width = 0;
    double offset_height = 0;
    std::vector<unit_bullet_info> bullet_info_vec;

    void load(const engine::json& in_row);
    /// Its line on an item panel.
    std::string str() const;
};

} // namespace packbound::obj

namespace packbound::obj::equipment_sub::logic::data {

/// The armed companions that some pieces of equipment carry.
class local_data : public table_reader<equipment_sub_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("equipment_sub") {}
};

} // namespace packbound::obj::equipment_sub::logic::data

namespace packbound::obj {
using equipment_sub_table = equipment_sub::logic::data::local_data;
} // namespace packbound::obj
