#pragma once

#include "game/logic/dungeon/data/dungeon_data.h"

namespace packbound::logic::dungeon_special::data {

/// One row of the special modes' table, by dungeon_special_enum::INDEX_*. Read only, once loaded.
class dungeon_special_data : public dungeon::data::dungeon_entry_data {
public:
    /// Always true. A price that the row lacks is not a number.
    bool load(const engine::json& in_row);

    unsigned index() const override { return index_; }
    std::string name() const override;
    int name_sub_type() const override { return name_sub_type_; }
    int appear_level() const override { return appear_level_; }
    int appear_stage_level() const override { return appear_stage_level_; }
    int cost_type() const override { return cost_type_; }
    double cost() const override { return cost_; }
    int key_cost() const override { return key_cost_; }
    int story_note_index() const override { return story_note_index_; }
    int boss_deck_index() const override { return boss_deck_index_; }

private:
    unsigned index_ = 0;
    std::string name_id_;
    int name_sub_type_ = 0;
    int appear_level_ = 0;
    int appear_stage_level_ = 0;
    int cost_type_ = 1;
    double cost_ = 0;
    int key_cost_ = 0;
    int story_note_index_ = -1;
    int boss_deck_index_ = -1;
};

} // namespace packbound::logic::dungeon_special::data
