#pragma once

#include <string>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/bullet/bullet_enum.h"

namespace packbound::obj {

/// One kind of bullet.
class bullet_data {
public:
    bool load(const engine::json& in_row) {
        index_ = in_row["i"].as_int(index_);
        filename_ = in_row["f"].as_string();
        obj_type_ = in_row["o_t"].as_int(obj_type_);
        ability_ = in_row["a"].as_int(ability_);
        width_ = in_row["w"].as_number(width_);
        height_ = in_row["h"].as_number(height_);
        speed_offset_ = in_row["s_o"].as_number(speed_offset_);
        // A picture is named by the bullet's index alone.
        if (obj_type_ == bullet_enum::OBJECT_TYPE_KINEMO)
            file_path_ = "kinemo/bullet/" + filename_;
        else
            filename_ = std::to_string(index_);
        return true;
    }

    int index() const { return index_; }
    /// A skeleton's armature, or a picture's name below "game/bullet/".
    const std::string& filename() const { return filename_; }
    /// bullet_enum::OBJECT_TYPE_*; any other value flies nothing.
    int obj_type() const { return obj_type_; }
    int ability() const { return ability_; }
    /// A skeleton's; -1 for pictures.
    double width() const { return width_; }
    double height() const { return height_; }
    /// Added to a picture's speed.
    double speed_offset() const { return speed_offset_; }
    /// Empty unless it is a skeleton.
    const std::string& file_path() const { return file_path_; }

private:
    int index_ = 0;
    std::string filename_;
    int obj_type_ = bullet_enum::OBJECT_TYPE_IMG;
    int ability_ = bullet_enum::ABILITY_NONE;
    double width_ = -1;
    double height_ = -1;
    double speed_offset_ = 0;
    std::string file_path_;
};

} // namespace packbound::obj

namespace packbound::obj::bullet::logic::data {

/// The kinds of bullet.
class local_data : public table_reader<bullet_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("bullet", answer::at_once, null_row::skip, lookup::linear) {}
};

} // namespace packbound::obj::bullet::logic::data

namespace packbound::obj {
using bullet_table = bullet::logic::data::local_data;
} // namespace packbound::obj
