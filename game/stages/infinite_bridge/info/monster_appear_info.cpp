/*
 * Builds a table from difficulty band to the monster and boss indexes allowed there. The
 * constructor fills all three bands, and afterwards the table is only read through get_info. Bands
 * may share indexes: monster 17 and boss 18 stand in all three.
 */
#include "game/stages/infinite_bridge/info/monster_appear_info.h"

#include "game/logic/infinite_bridge/infinite_bridge_enum.h"

namespace packbound::stages::infinite_bridge::info {
namespace {

using namespace logic::infinite_bridge::infinite_bridge_enum;

} // namespace

monster_appear_info_list::monster_appear_info_list() {
    init_normal();
    init_hard();
    init_very_hard();
}

void monster_appear_info_list::init_normal() {
    init_internal(LEVEL_NORMAL, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26},
                  {18, 19, 20, 27, 28, 29, 30, 32, 33, 34, 35});
}

void monster_appear_info_list::init_hard() {
    init_internal(LEVEL_HARD, {17, 21, 22, 23, 24, 25, 26, 37, 39, 45, 47, 50, 54, 55, 58, 59, 63},
                  {18, 51, 52, 27, 28, 30, 32, 33, 34, 35, 60, 64});
}

void monster_appear_info_list::init_very_hard() {
    init_internal(LEVEL_VERY_HARD,
                  {17, 23, 24, 26, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50, 49, 54, 55, 56, 57, 58, 61, 63},
                  {18, 53, 27, 28, 30, 32, 33, 34, 35, 60, 64});
}

void monster_appear_info_list::init_internal(int in_band, std::vector<int> in_monster_indexes,
                                             std::vector<int> in_boss_indexes) {
    // A band entered twice keeps the later lists.
    bands_.insert_or_assign(in_band, monster_appear_info(std::move(in_monster_indexes), std::move(in_boss_indexes)));
}

// The pointer leads into the map's own entry, so it must not outlive this list. An unknown band
// has to be checked for by the caller.
const monster_appear_info* monster_appear_info_list::get_info(int in_band) const {
    const auto found = bands_.find(in_band);
    return found == bands_.end() ? nullptr : &found->second;
}

} // namespace packbound::stages::infinite_bridge::info
