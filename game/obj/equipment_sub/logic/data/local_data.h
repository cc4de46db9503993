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

/// One kind of sub-equipment, read-only once loaded.
class equipment_sub_data {
public:
    void load(const engine::json& in_row);

    int index() const { return index_; }
    int type() const { return type_; }
    /// The name of its description's text id.
    const std::string& desc() const { return desc_; }
    /// The skeleton in "kinemo/equipment_sub/".
    const std::string& filename() const { return filename_; }
    /// What its bullets add to the wearer's damage.
    double ratio() const { return ratio_; }
    double cooltime() const { return cooltime_; }
    /// Read, but its shots never hit critically.
    double critical_ratio() const { return critical_ratio_; }
    double offset_x() const { return offset_x_; }
    double offset_y() const { return offset_y_; }
    double offset_width() const { return offset_width_; }
    double offset_height() const { return offset_height_; }
    const std::vector<unit_bullet_info>& bullet_info_vec() const { return bullet_info_vec_; }
    /// Its line on an item panel.
    std::string str() const;

private:
    int index_ = -1;
    int type_ = equipment_sub_enum::TYPE_NONE;
    std::string desc_;
    std::string filename_;
    double ratio_ = 0;
    double cooltime_ = 0;
    double critical_ratio_ = 0;
    double offset_x_ = 0;
    double offset_y_ = 0;
    double offset_width_ = 0;
    double offset_height_ = 0;
    std::vector<unit_bullet_info> bullet_info_vec_;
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
