#pragma once

#include <functional>
#include <map>

#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/warehouse/warehouse_info_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "tests/support/rules_test.h"
#include "tests/support/scripted_server.h"

namespace packbound::testing_gear {

using logic::equipment::equipment_enum;
using logic::equipment::equipment_kind;
using logic::equipment::info::equipment_info;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;

inline auto& bag() { return logic::equipment::info::equipment_info_manager::getInstance(); }
inline auto& stored() { return logic::warehouse::warehouse_info_manager::getInstance(); }
inline auto& gear() { return logic::equipment::equipment_manager::getInstance(); }
inline auto& cube_bag() { return logic::cube::info::cube_info_manager::getInstance(); }
inline auto& cubes() { return logic::cube::cube_manager::getInstance(); }
inline auto& purse() { return logic::user::user_data::getInstance(); }
inline auto& pets() { return obj::pet_info_manager::getInstance(); }
inline auto& hero() { return *logic::dress::full_set::full_set_info_manager::getInstance().get_item(0); }

inline equipment_info* piece_at(int in_index) { return bag().get_item_using_inventory_index(in_index); }
// Puts a freshly rolled piece of that row into the bag and answers its index.
inline int add_piece(int in_row) { return bag().add_item_using_data_index(in_row, -1, 0, true, false); }

// Every save object's content under its key, as in the cloud copy.
engine::json whole_state();
// What is wrong with the player's belongings; empty when all is well.
std::string find_inconsistency();

// The rules with a hero who owns nothing.
class gear_test : public rules_test {
protected:
    using odds = std::map<int, double>;

    gear_test();

    // Logs in to a server that gives this answer to everything.
    void log_in(const std::string& in_answer = "x|ok|7");
    // Expects each result as often as the odds say, to within four standard deviations, and no other result.
    static void expect_odds(int in_draws, const odds& in_odds, const std::function<int()>& in_draw);

    std::unique_ptr<scripted_server> server;
};

} // namespace packbound::testing_gear
