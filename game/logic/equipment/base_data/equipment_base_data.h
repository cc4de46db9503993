#pragma once

#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::equipment::base_data {

/// One row of the equipment base table: a design, which pieces of several grades share.
struct equipment_base_data {
    int index = -1;
    std::string name_id;
    int name_sub_type = 0;
    /// One of equipment_enum::TYPE_*.
    int type = -1;
    int dress_index = -1;
    int full_set_index = -1;
    std::string icon_file_path;

    void load(const engine::json& in_row);
    std::string name() const;
};

} // namespace packbound::logic::equipment::base_data
