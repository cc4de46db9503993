#pragma once

#include <string>

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/data/table_reader.h"
#include "game/obj/buff/buff_enum.h"

namespace packbound::obj {

/// How the icon of one status looks and where it sits.
struct buff_data {
    int index = 0;
    /// The skeleton in "kinemo/buff/"; empty or "-" for none.
    std::string filename;
    int show_position = buff_enum::SHOW_POS_MID;
    /// To the left, and upward.
    double offset_x = 0;
    double offset_y = 0;
    double width = -1;
    double height = -1;

    static buff_data from_json(const engine::json& in_row) {
        return {in_row["i"].as_int(),      in_row["f"].as_string(), in_row["s_p"].as_int(), in_row["o_x"].as_number(),
                in_row["o_y"].as_number(), in_row["w"].as_number(), in_row["h"].as_number()};
    }
    std::string file_path() const { return "kinemo/buff/" + filename; }
};

} // namespace packbound::obj

namespace packbound::obj::buff::logic::data {

/// The icons of the statuses.
class local_data : public table_reader<buff_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("buff") {}
};

} // namespace packbound::obj::buff::logic::data

namespace packbound::obj {
using buff_table = buff::logic::data::local_data;
} // namespace packbound::obj
