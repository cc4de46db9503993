/*
 * Keeps the player's clear count, and has it saved and reported to the server whenever a run is
 * cleared. The count is also a table row index, so both a clear and a load hold it at or below the
 * table's last index.
 */
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"

#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_connect_manager.h"
#include "game/logic/boss_dungeon/data/local_data.h"
#include "game/logic/boss_dungeon/data/save_data.h"

namespace packbound::logic::boss_dungeon {

bool boss_dungeon_manager::dungeon_clear() {
    // With 5 rows the last index is 4: a count of 3 becomes 4, and the next clear returns false
    // with nothing saved or reported.
    if (clear_count_ >= data::local_data::getInstance().last_index()) return false;
    // Raised first, so that the save and the report carry the new number.
    ++clear_count_;
    data::save_data::getInstance().save();
    boss_dungeon_connect_manager::getInstance().clear_set(clear_count_);
    if (clear_count_ == 1)
        achievement::achievement_manager::getInstance().dispatch_complete(
            achievement::achievement_enum::ID_BOSS_DUNGEON_1_CLEAR);
    return true;
}

bool boss_dungeon_manager::reset() {
    clear_count_ = 0;
    data::save_data::getInstance().save();
    return true;
}

engine::json boss_dungeon_manager::save() const { return engine::json::object({{"c_c", clear_count_}}); }

bool boss_dungeon_manager::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    const int count = in_data["c_c"].as_int(-1);
    // A count that reads as -1 leaves the current one alone. One beyond the table is cut to its
    // last row: 9 with 5 rows becomes 4.
    if (count >= 0) clear_count_ = std::min(count, data::local_data::getInstance().last_index());
    return true;
}

} // namespace packbound::logic::boss_dungeon
