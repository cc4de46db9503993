#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/runtime/singleton.h"

namespace packbound {

class stage_abstract;
class table_reader_base;

/// The owners of player state, in the order in which game_manager::reset_saved_data wipes them.
enum class reset_step {
    user_data,
    deck_manager,
    deck_info_manager,
    card_info_manager,
    card_shop_info_manager,
    stage_data_manager,
    stage_data_info_manager,
    skill_info_manager,
    equipment_manager,
    equipment_info_manager,
    equipment_shop_info_manager,
    equipment_card_info_manager,
    equipment_fix_grade_info_manager,
    full_set_info_manager,
    full_set_manager,
    pet_info_manager,
    hero_manager,
    item_manager,
    tutorial_data_manager,
    game_save_data,
    game_connect_manager,
    story_data_manager,
    story_note_data_manager,
    boss_dungeon_manager,
    warehouse_info_manager,
    ingredient_info_manager,
    infinite_bridge_info_manager,
    rebirth_piece_info_manager,
    rebirth_piece_use_info_manager,
    reinforcement_info_manager,
    pvp_hero_connect_manager,
    cube_info_manager,
    cube_card_info_manager,
    cube_fix_grade_info_manager,
    cube_dungeon_manager,
    dungeon_entry_credit,
    count
};

/// Everything that the kernel runs without knowing its class. game/app fills it, in any order.
struct registry : engine::singleton<registry> {
    using action = void (*)();

    std::map<int, engine::ref<stage_abstract> (*)()> stages;
    std::map<std::string_view, table_reader_base*> tables;
    std::map<reset_step, action> resets;

    /// What follows the my-info request when the application becomes active again.
    std::vector<action> after_activation;
    /// What the back key needs of the tutorial.
    bool (*is_tutorial_playing)() = nullptr;
    action end_tutorial = nullptr;

    template <class Stage> void add_stage(int in_id) {
        stages[in_id] = []() -> engine::ref<stage_abstract> { return engine::make<Stage>(); };
    }

    template <class Reader> void add_table() {
        Reader& reader = engine::instance<Reader>();
        tables[reader.table_name()] = &reader;
    }

    /// Calls `Owner::getInstance().reset(Args...)` at that step.
    template <class Owner, auto... Args> void add_reset(reset_step in_step) {
        resets[in_step] = [] { Owner::getInstance().reset(Args...); };
    }
};

} // namespace packbound
