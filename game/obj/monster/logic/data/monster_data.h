#pragma once

#include <string>

#include "game/obj/unit/stat/unit_base_stat.h"

namespace packbound::obj {

/// One row of the monster table.
struct monster_data {
    int index = -1;
    std::string name_id;
    int name_sub_type = 0;
    std::string desc_id;
    /// The skeleton file, and the armature inside it.
    std::string filename;
    /// Replaces the picture of the body bone; empty keeps the skeleton's own.
    std::string texture_name;
    unit_base_stat base_stat;
    /// The portrait.
    std::string file_path;
    int card_index = -1;
    /// The place among the bosses; -1 for a kind that is no boss.
    int sort_order = -1;
    bool is_album_enable = true;

    /// False for a null row, which fills nothing.
    bool load(const engine::json& in_row);
    std::string name() const;
    std::string desc() const;
};

} // namespace packbound::obj
