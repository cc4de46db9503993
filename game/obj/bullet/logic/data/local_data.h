#pragma once

#include <string>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/bullet/bullet_enum.h"

namespace packbound::obj {

/// One kind of bullet.
struct bullet_data {
    int index = 0;
    /// A skeleton's name, or a picture's below "game/bullet/", which is its index.
    std::string filename;
    int obj_type = bullet_enum::OBJECT_TYPE_IMG;
    int ability = bullet_enum::ABILITY_NONE;
    double width = -1;
    double height = -1;
    double speed_offset = 0;
    /// Empty unless it is a skeleton.
    std::string file_path;

    void load(const engine::json& in_row) {
        index = in_row["i"].as_int();
        obj_type = in_row["o_t"].as_int();
        ability = in_row["a"].as_int();
        width = in_row["w"].as_number();
        height = in_row["h"].as_number();
        speed_offset = in_row["s_o"].as_number();
        const bool is_skeleton = obj_type == bullet_enum::OBJECT_TYPE_KINEMO;
        filename = is_skeleton ? in_row["f"].as_string() : std::to_string(index);
        if (is_skeleton) file_path = "kinemo/bullet/" + filename;
    }
};

} // namespace packbound::obj

namespace packbound::obj::bullet::logic::data {

/// The kinds of bullet.
class local_data : public table_reader<bullet_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("bullet") {}
};

} // namespace packbound::obj::bullet::logic::data

namespace packbound::obj {
using bullet_table = bullet::logic::data::local_data;
} // namespace packbound::obj
