#pragma once

#include <string>

#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

/// One row of the monster table.
class monster_data {
public:
    int index() const { return index_; }
    std::string name() const;
    int name_sub_type() const { return name_sub_type_; }
    std::string desc() const;
    /// The skeleton file, and the armature inside it.
    const std::string& filename() const { return filename_; }
    /// Replaces the picture of the body bone; empty keeps the skeleton's own.
    const std::string& texture_name() const { return texture_name_; }
    const unit_base_stat& base_stat() const { return base_stat_; }
    /// The portrait.
    const std::string& file_path() const { return file_path_; }
    int card_index() const { return card_index_; }
    /// The place among the bosses; -1 for a kind that is no boss.
    int sort_order() const { return sort_order_; }
    bool is_album_enable() const { return is_album_enable_; }
    /// False for a null row, which fills nothing.
    bool load(const engine::json& in_row);

private:
    int index_ = -1;
    std::string name_id_;
    std::string desc_id_;
    int name_sub_type_ = 0;
    std::string filename_;
    std::string texture_name_;
    unit_base_stat base_stat_;
    std::string file_path_;
    int card_index_ = -1;
    int sort_order_ = -1;
    bool is_album_enable_ = true;
};

} // namespace packbound::obj
