/*
 * Turns pieces of equipment into ingredients by weighted chance. Each piece picks a ladder of
 * cumulative bounds by its equipment index or grade, and one random draw picks the band that gives
 * its yield. The yields are summed into one result, and the pieces leave the inventory as the loop
 * goes. Ingredients and inventory are then saved before the saves are synced, and the result event
 * comes last, so listeners find the new state in place.
 */
#include "game/logic/blacksmith/blacksmith_manager.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/runtime/random.h"
#include "game/logic/blacksmith/blacksmith_connect_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/ingredient/data/save_data.h"
#include "game/logic/save_data/save_data_manager.h"

namespace packbound::logic::blacksmith {

using equipment::equipment_enum;

using equipment::equipment_kind;

namespace {

constexpr int D = ingredient::ingredient_enum::TYPE_D;
constexpr int C = ingredient::ingredient_enum::TYPE_C;
constexpr int B = ingredient::ingredient_enum::TYPE_B;

/// What a draw below the bound yields, unless an earlier band took it. A ladder's last bound is 1.
struct band {
    // Cumulative, so a band's chance is its bound less the one before it. Bounds must rise along
    // the ladder.
    double bound;
    disassemble::blacksmith_type_value_data yield;
};

// Chances of 50%, 30% and 20% for one, two and three D.
constexpr band LADDER_D[] = {{0.5, {D, 1}}, {0.8, {D, 2}}, {1, {D, 3}}};
// Chances of 25%, 50% and 15% for one, two and three D, and 10% for a single C.
constexpr band LADDER_C[] = {{0.25, {D, 1}}, {0.75, {D, 2}}, {0.9, {D, 3}}, {1, {C, 1}}};
constexpr band LADDER_B[] = {{0.5, {C, 1}}, {0.8, {C, 2}}, {1, {C, 3}}};
// Moves 20 points of chance from one C to two: 30%, 50% and 20% instead of 50%, 30% and 20%.
constexpr band LADDER_B_61[] = {{0.3, {C, 1}}, {0.8, {C, 2}}, {1, {C, 3}}};
constexpr band LADDER_A[] = {{0.7, {B, 1}}, {1, {B, 2}}};
constexpr band LADDER_A_61[] = {{0.4, {B, 1}}, {1, {B, 2}}};
// In total 75% for D, 20% for C and 5% for B.
constexpr band LADDER_HAMMER_C[] = {{0.2, {D, 1}},  {0.6, {D, 2}},  {0.75, {D, 3}}, {0.83, {C, 1}}, {0.9, {C, 2}},
                                    {0.95, {C, 3}}, {0.97, {B, 1}}, {0.99, {B, 2}}, {1, {B, 3}}};
// In total 80% for C and 20% for B.
constexpr band LADDER_HAMMER_B[] = {{0.25, {C, 1}}, {0.55, {C, 2}}, {0.8, {C, 3}},
                                    {0.9, {B, 1}},  {0.97, {B, 2}}, {1, {B, 3}}};
constexpr band LADDER_HAMMER_A[] = {{0.5, {B, 1}}, {0.85, {B, 2}}, {1, {B, 3}}};

// The piece must have its data. An empty span means that the piece cannot be taken apart. The
// spans point at constants, so they outlive the piece.
std::span<const band> ladder_of(const equipment::info::equipment_info& in_piece) {
    // The hammers are matched by index first, or their grade would give them an ordinary ladder.
    switch (in_piece.equipment_index()) {
    case equipment_enum::INDEX_CROONG_HAMMER_GRADE_C: return LADDER_HAMMER_C;
    case equipment_enum::INDEX_CROONG_HAMMER_GRADE_B: return LADDER_HAMMER_B;
    case equipment_enum::INDEX_CROONG_HAMMER_GRADE_A: return LADDER_HAMMER_A;
    }
    switch (in_piece.data()->grade()) {
    case equipment_enum::GRADE_D: return LADDER_D;
    case equipment_enum::GRADE_C:
    case equipment_enum::GRADE_C_61: return LADDER_C;
    case equipment_enum::GRADE_B: return LADDER_B;
    case equipment_enum::GRADE_B_61: return LADDER_B_61;
    case equipment_enum::GRADE_A: return LADDER_A;
    case equipment_enum::GRADE_A_61: return LADDER_A_61;
    default: return {};
    }
}

// Takes the first band whose bound lies above the draw. On LADDER_D a draw of 0.79 gives two D,
// and 0.8 gives three. The result is dereferenced without a check, so the ladder must not be empty
// and its last bound must exceed every draw.
disassemble::blacksmith_type_value_data roll_yield(std::span<const band> in_ladder) {
    const double draw = engine::random();
    return std::find_if(in_ladder.begin(), in_ladder.end(),
                        [draw](const band& in_band) { return draw < in_band.bound; })
        ->yield;
}

/// Counts a piece's yield into the result.
void add_yield(disassemble::disassemble_result_data& in_result,
               const disassemble::blacksmith_type_value_data& in_yield) {
    switch (in_yield.type()) {
    case ingredient::ingredient_enum::TYPE_A: in_result.count_type_a += in_yield.count(); break;
    case ingredient::ingredient_enum::TYPE_B: in_result.count_type_b += in_yield.count(); break;
    case ingredient::ingredient_enum::TYPE_C: in_result.count_type_c += in_yield.count(); break;
    case ingredient::ingredient_enum::TYPE_D: in_result.count_type_d += in_yield.count(); break;
    }
}

} // namespace

bool blacksmith_manager::disassemble(const std::vector<int>& in_inventory_index_vec) {
    if (in_inventory_index_vec.empty()) return false;
    auto& inventory = equipment::info::equipment_info_manager::getInstance();
    disassemble::disassemble_result_data result;
    std::string taken_apart;
    for (const int index : in_inventory_index_vec) {
        const auto* piece = inventory.get_item_using_inventory_index(index);
        const auto ladder = piece && piece->data() ? ladder_of(*piece) : std::span<const band>();
        // Skipped pieces stay in the inventory and are left out of the reported list.
        if (ladder.empty()) continue;
        add_yield(result, roll_yield(ladder));
        inventory.remove_item(index, false);
        taken_apart += std::to_string(index) + ",";
    }
    // Drops the trailing comma, so "3,7," becomes "3,7". The test is needed because pop_back on an
    // empty string is undefined.
    if (!taken_apart.empty()) taken_apart.pop_back();

    // Every kind is credited in turn; a count of 0 is refused and changes nothing.
    auto& ingredients = ingredient::ingredient_info_manager::getInstance();
    ingredients.take_item(ingredient::ingredient_enum::TYPE_A, result.count_type_a, false, false);
    ingredients.take_item(ingredient::ingredient_enum::TYPE_B, result.count_type_b, false, false);
    ingredients.take_item(ingredient::ingredient_enum::TYPE_C, result.count_type_c, false, false);
    ingredients.take_item(ingredient::ingredient_enum::TYPE_D, result.count_type_d, false, false);
    // One save covers all four credits.
    ingredient::data::save_data::getInstance().save();
    inventory.save_to_client(equipment::equipment_kind::NONE);
    sync_saves();
    blacksmith_connect_manager::getInstance().disassemble(result, taken_apart);
    // Sent even if every index was skipped; the counts are then all 0.
    dispatch_event(EVENT_DISASSEMBLE_RESULT, result);
    return true;
}

} // namespace packbound::logic::blacksmith
