#pragma once

#include <string>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/buff/buff_enum.h"

namespace packbound::obj {

/// How the icon of one status looks and where it sits.
class buff_data {
public:
    bool load(const engine::json& in_row) {
        index_ = in_row["i"].as_int(index_);
        filename_ = in_row["f"].as_string();
        show_position_ = in_row["s_p"].as_int(show_position_);
        offset_x_ = in_row["o_x"].as_number(offset_x_);
        offset_y_ = in_row["o_y"].as_number(offset_y_);
        width_ = in_row["w"].as_number(width_);
        height_ = in_row["h"].as_number(height_);
        return true;
    }

    int index() const { return index_; }
    /// The skeleton in "kinemo/buff/", which is also its armature; empty or "-" for none.
    const std::string& filename() const { return filename_; }
    /// buff_enum::SHOW_POS_TOP above the fighter, -1 never, any other value at its middle height.
    int show_position() const { return show_position_; }
    /// To the left, and upward.
    double offset_x() const { return offset_x_; }
    double offset_y() const { return offset_y_; }
    double width() const { return width_; }
    double height() const { return height_; }

private:
    int index_ = 0;
    std::string filename_;
    int show_position_ = buff_enum::SHOW_POS_MID;
    double offset_x_ = 0;
    double offset_y_ = 0;
    double width_ = -1;
    double height_ = -1;
};

} // namespace packbound::obj

namespace packbound::obj::buff::logic::data {

/// The icons of the statuses.
class local_data : public table_reader<buff_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("buff", answer::at_once, null_row::skip, lookup::linear) {}
};

} // namespace packbound::obj::buff::logic::data

namespace packbound::obj {
using buff_table = buff::logic::data::local_data;

/// Where an icon's skeleton lies: "kinemo/buff/" and the row's file name.
inline std::string buff_file_path(const buff_data& in_row) { return "kinemo/buff/" + in_row.filename(); }
} // namespace packbound::obj
