#pragma once

#include <vector>

namespace packbound::logic::equipment::info {
class equipment_info;
}

/// Which pieces of the bag each blacksmith screen offers, and in what order.
namespace packbound::contents::blacksmith::equipment_offer {

using logic::equipment::info::equipment_info;

/// What a reinforcement slot may take.
struct reinforcement_request {
    /// Every grade when empty.
    std::vector<int> enable_grade_vec;
    /// -1 for no cap.
    int enable_max_lv = -1;
    /// 0 the main slot, 1 the material slot.
    int select_type = 0;
    const equipment_info* equipment_info_slot_main = nullptr;
    const equipment_info* equipment_info_slot_sub = nullptr;
};

/// The material grades that a main piece of this grade takes, in the order the picker lists them.
std::vector<int> material_grades(int in_main_grade);
/// Pieces under level 5 within the request, never worn, armour, a hammer or, for the material, the main piece;
/// the piece already in the slot first.
std::vector<equipment_info*> reinforcement(const reinforcement_request& in_request);
/// Every piece but hammers, short swords and armour, worn and locked ones too; `in_current` first.
std::vector<equipment_info*> stat_reset(const equipment_info* in_current);
/// Unlocked, unworn pieces that are not short swords or armour; hammers first.
std::vector<equipment_info*> disassemble();

/// Whether the left piece is listed before the right by the pickers: the current piece, then grade, level, type
/// and the higher row.
bool sort_inventory(const equipment_info* in_left, const equipment_info* in_right, const equipment_info* in_current);

} // namespace packbound::contents::blacksmith::equipment_offer
