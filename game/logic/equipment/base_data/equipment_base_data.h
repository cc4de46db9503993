#pragma once

#include <string>

#include "engine/runtime/json.h"
#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::equipment::base_data {

/// One row of the equipment base table: a design, which pieces of several grades share. Read only, once loaded.
class equipment_base_data {
public:
    void load(const engine::json& in_row);

    unsigned index() const { return index_; }
    /// The design's name in the player's language.
    std::string name() const;
    int name_sub_type() const { return name_sub_type_; }
    /// One of equipment_enum::TYPE_*.
    int type() const { return type_; }
    int dress_index() const { return dress_index_; }
    int full_set_index() const { return full_set_index_; }
    const std::string& icon_file_path() const { return icon_file_path_; }

private:
    unsigned index_ = 0;
    /// The text id of the name.
    std::string name_;
    int name_sub_type_ = 0;
    int type_ = -1;
    int dress_index_ = -1;
    int full_set_index_ = -1;
    std::string icon_file_path_;
};

} // namespace packbound::logic::equipment::base_data
