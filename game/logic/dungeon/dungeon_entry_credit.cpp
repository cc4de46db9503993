/*
 * Holds the paid entries as a set of game type and dungeon index pairs. set_paid and settle write
 * the save when they really change the set, while reset writes it in any case.
 */
#include "game/logic/dungeon/dungeon_entry_credit.h"

#include "game/logic/dungeon/data/save_data.h"
#include "game/logic/game/game_enum.h"

namespace packbound::logic::dungeon {
namespace {

// Saves before the ten-act modes kept a credit hold the five-act dungeons' alone, as "p".
constexpr int OLDEST_KIND = game_enum::GAME_TYPE_DUNGEON;

} // namespace

void dungeon_entry_credit::set_paid(int in_game_type, int in_index) {
    if (!paid_.insert({in_game_type, in_index}).second) return;
    data::save_data::getInstance().save();
}

void dungeon_entry_credit::settle(int in_game_type, int in_index) {
    if (paid_.erase({in_game_type, in_index}) == 0) return;
    data::save_data::getInstance().save();
}

void dungeon_entry_credit::reset() {
    paid_.clear();
    data::save_data::getInstance().save();
}

engine::json dungeon_entry_credit::save() const {
    engine::json others = engine::json::array();
    engine::json dungeons = engine::json::array();
    for (const auto& [type, index] : paid_) {
        // A pair (7, 3) goes to "d" as [7, 3] and a whole-mode pair (7, -1) goes to "t" as 7. The
        // oldest kind with -1 is left out of both, because "p" already holds it.
        if (index >= 0) {
            engine::json dungeon = engine::json::array();
            dungeon.push(type).push(index);
            dungeons.push(std::move(dungeon));
        } else if (type != OLDEST_KIND) {
            others.push(type);
        }
    }
    return engine::json::object({{"p", is_paid(OLDEST_KIND)}, {"t", others}, {"d", dungeons}});
}

bool dungeon_entry_credit::load(const engine::json& in_data) {
    paid_.clear();
    if (in_data["p"].as_bool()) paid_.insert({OLDEST_KIND, -1});
    for (const engine::json& type : in_data["t"].elements()) paid_.insert({type.as_int(), -1});
    // The type comes first and the index second, in the order that save pushes them.
    for (const engine::json& dungeon : in_data["d"].elements())
        paid_.insert({dungeon[0].as_int(), dungeon[1].as_int()});
    return true;
}

} // namespace packbound::logic::dungeon
