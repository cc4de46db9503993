/*
 * Works out which pieces each blacksmith screen lists, and in what order. Each list starts from a
 * fresh vector of the whole bag, drops what its screen refuses, and then sorts what is left. Two
 * of the lists share `sort_inventory`, which puts the slot's piece first; the disassembly list has
 * no such piece and ranks hammers first instead. The vectors hold plain pointers to the bag's
 * pieces and own none of them.
 */
#include "game/contents/blacksmith/equipment_offer.h"

#include <algorithm>

#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"

namespace packbound::contents::blacksmith::equipment_offer {
namespace {

using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;
using logic::equipment::equipment_manager;
using logic::equipment::info::equipment_info_manager;

constexpr int MAX_LV = 5;

// Copies the pointers into a vector of its own, so the callers can erase and sort freely.
std::vector<equipment_info*> bag() {
    const auto all = equipment_info_manager::getInstance().get_item_vec(equipment_enum::TYPE_ALL);
    return {all.begin(), all.end()};
}

// A piece without base data counts as armour. The null check has to come before `type()`, and all
// three lists drop such a piece through this test.
bool is_armor(const equipment_info& in_piece) {
    return !in_piece.base_data() || in_piece.type() == static_cast<int>(equipment_enum::TYPE_ARMOR);
}

bool is_worn(const equipment_info& in_piece) {
    return equipment_manager::getInstance().is_equipped_using_info(&in_piece);
}

/// Hammers lead, the better ones first; the rest compare equal.
int hammer_rank(const equipment_info* in_piece) {
    // The grade C hammer ranks 1 and the next index 2, so even the lowest hammer stays above the 0
    // of other pieces.
    const int index = in_piece->equipment_index();
    return equipment_enum::is_croong_hammer(index)
               ? index - static_cast<int>(equipment_enum::INDEX_CROONG_HAMMER_GRADE_C) + 1
               : 0;
}

/// Grade, then level, then type; 0 when they tie.
int compare_common(const equipment_info* in_left, const equipment_info* in_right) {
    // Negative puts the left piece first. Missing data on either side counts as a tie, which
    // leaves the order to the caller's next rule.
    if (!in_left->data() || !in_right->data()) return 0;
    const unsigned grade = equipment_enum::grade_compare(in_left->data()->grade(), in_right->data()->grade());
    // The result is unsigned, so its sign can't tell the sides apart: 1 means left first, any
    // other nonzero value right first.
    if (grade != 0) return grade == 1 ? -1 : 1;
    if (in_left->lv() != in_right->lv()) return in_left->lv() > in_right->lv() ? -1 : 1;
    if (!in_left->base_data() || !in_right->base_data() || in_left->type() == in_right->type()) return 0;
    return in_left->type() < in_right->type() ? -1 : 1;
}

void sort(std::vector<equipment_info*>& out_pieces, const equipment_info* in_current) {
    // Stable, so pieces that tie on every rule keep their order from the bag.
    std::stable_sort(out_pieces.begin(), out_pieces.end(),
                     [in_current](const equipment_info* in_left, const equipment_info* in_right) {
                         return sort_inventory(in_left, in_right, in_current);
                     });
}

} // namespace

// Plain and `_61` grades share a list: both B grades accept B, B_61, C and C_61. The result is
// never empty, which matters because `reinforcement` reads an empty list as no grade limit.
std::vector<int> material_grades(int in_main_grade) {
    switch (in_main_grade) {
    case equipment_enum::GRADE_C:
    case equipment_enum::GRADE_C_61:
        return {equipment_enum::GRADE_C, equipment_enum::GRADE_C_61, equipment_enum::GRADE_D};
    case equipment_enum::GRADE_B:
    case equipment_enum::GRADE_B_61:
        return {equipment_enum::GRADE_B, equipment_enum::GRADE_B_61, equipment_enum::GRADE_C,
                equipment_enum::GRADE_C_61};
    case equipment_enum::GRADE_A:
    case equipment_enum::GRADE_A_61:
        return {equipment_enum::GRADE_A, equipment_enum::GRADE_A_61, equipment_enum::GRADE_B,
                equipment_enum::GRADE_B_61};
    default: return {equipment_enum::GRADE_D};
    }
}

bool sort_inventory(const equipment_info* in_left, const equipment_info* in_right, const equipment_info* in_current) {
    // True when exactly one side is the current piece. With a null `in_current` neither side
    // matches, and the order falls through to the common rules.
    if ((in_left == in_current) != (in_right == in_current)) return in_left == in_current;
    const int common = compare_common(in_left, in_right);
    if (common != 0) return common < 0;
    return in_left->equipment_index() > in_right->equipment_index();
}

std::vector<equipment_info*> reinforcement(const reinforcement_request& in_request) {
    std::vector<equipment_info*> offer = bag();
    const std::vector<int>& grades = in_request.enable_grade_vec;
    std::erase_if(offer, [&](const equipment_info* in_piece) {
        // This limit holds whatever the request says. With `enable_max_lv` 3, level 4 falls to the
        // next test; with -1, levels up to 4 pass both.
        if (in_piece->lv() >= MAX_LV) return true;
        if (in_request.enable_max_lv != -1 && in_piece->lv() > in_request.enable_max_lv) return true;
        if (equipment_enum::is_croong_hammer(in_piece->equipment_index())) return true;
        if (in_request.select_type == 1 && in_piece == in_request.equipment_info_slot_main) return true;
        // Must come before the grade test, which reads through `data()`.
        if (!in_piece->data()) return true;
        if (!grades.empty() && std::find(grades.begin(), grades.end(), in_piece->data()->grade()) == grades.end())
            return true;
        return is_armor(*in_piece) || is_worn(*in_piece);
    });
    // The filter has already run, so the slot's piece leads only if it passed; sorting never adds
    // it back.
    sort(offer, in_request.select_type == 0 ? in_request.equipment_info_slot_main : in_request.equipment_info_slot_sub);
    return offer;
}

std::vector<equipment_info*> stat_reset(const equipment_info* in_current) {
    std::vector<equipment_info*> offer = bag();
    std::erase_if(offer, [](const equipment_info* in_piece) {
        // Neither the lock nor wearing is tested, so such pieces stay on offer here, unlike in
        // `disassemble`.
        return equipment_kind::is_blacksmith_piece(in_piece->equipment_index()) || !in_piece->data() ||
               is_armor(*in_piece);
    });
    sort(offer, in_current);
    return offer;
}

std::vector<equipment_info*> disassemble() {
    std::vector<equipment_info*> offer = bag();
    std::erase_if(offer, [](const equipment_info* in_piece) {
        return in_piece->is_lock() || equipment_enum::is_billy_short_sword(in_piece->equipment_index()) ||
               is_armor(*in_piece) || is_worn(*in_piece);
    });
    std::stable_sort(offer.begin(), offer.end(), [](const equipment_info* in_left, const equipment_info* in_right) {
        // Ranks 3 and 1 give 2, so the better hammer goes first; two ordinary pieces give 0 and
        // fall through to the common rules.
        const int hammers = hammer_rank(in_left) - hammer_rank(in_right);
        if (hammers != 0) return hammers > 0;
        // There is no index tiebreak as in `sort_inventory`, so full ties stay in bag order.
        return compare_common(in_left, in_right) < 0;
    });
    return offer;
}

} // namespace packbound::contents::blacksmith::equipment_offer
