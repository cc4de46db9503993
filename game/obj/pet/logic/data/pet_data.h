#pragma once

#include <optional>
#include <string>

#include "game/logic/ability/data/ability_stat_data.h"
#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

/// One row of the pet table. It does not change once loaded.
class pet_data {
public:
    using ability_stat_data = logic::ability::data::ability_stat_data;

    /// False for a null row, which fills nothing.
    bool load(const engine::json& in_row);

    int index() const { return index_; }
    // The texts are looked up at each read, so a change of language shows at once.
    std::string name() const;
    int name_sub_type() const { return name_sub_type_; }
    std::string job() const;
    std::string desc() const;
    const std::string& armature_name_back() const { return armature_name_back_; }
    const std::string& armature_name_front() const { return armature_name_front_; }
    /// Its body box is that of the back view.
    const unit_base_stat& base_stat() const { return base_stat_; }
    double offset_x_front() const { return offset_x_front_; }
    double offset_y_front() const { return offset_y_front_; }
    double offset_width_front() const { return offset_width_front_; }
    double offset_height_front() const { return offset_height_front_; }
    const std::string& file_path() const { return file_path_; }
    const std::string& file_small_path() const { return file_small_path_; }
    /// The pet's own passive.
    const std::optional<ability_stat_data>& ability_data() const { return ability_data_; }
    /// Whether random pet rewards and the pet choice may give this pet.
    bool pick_enable() const { return pick_enable_; }
    int pay_type() const { return pay_type_; }
    double cost() const { return cost_; }

private:
    int index_ = -1;
    std::string name_id_;
    std::string job_id_;
    std::string desc_id_;
    int name_sub_type_ = 0;
    unit_base_stat base_stat_;
    double offset_x_front_ = 0;
    double offset_y_front_ = 0;
    double offset_width_front_ = 0;
    double offset_height_front_ = 0;
    std::string armature_name_back_;
    std::string armature_name_front_;
    std::string file_path_;
    std::string file_small_path_;
    std::optional<ability_stat_data> ability_data_;
    bool pick_enable_ = false;
    int pay_type_ = -1;
    double cost_ = -1;
};

} // namespace packbound::obj
