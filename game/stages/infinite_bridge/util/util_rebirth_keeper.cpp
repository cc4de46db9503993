/*
 * Fills the shared rebirth keeper record for a floor with a level, a skill and four pieces of
 * gear. The level comes from a formula and the rest from a table of floor bands, with the armour
 * of some bands drawn at random. The record is cleared before the floor is tested, so a refused
 * floor leaves nothing behind from an earlier one.
 */
#include "game/stages/infinite_bridge/util/util_rebirth_keeper.h"

#include <iterator>

#include "engine/runtime/random.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"

namespace packbound::stages::infinite_bridge {
namespace {

constexpr int NONE = -1;
// The armour is drawn from these four, the last one being none at all.
constexpr int ROLLED = -2;
constexpr int ARMOUR_ROLL[] = {198, 165, 197, NONE};

// A band of floors and the keeper's loadout on it, up to and including its last floor.
struct loadout_band {
    int last_floor;
    int skill;
    int weapon;
    int shield;
    int accessory;
    int armour;
};
// Rows must stay sorted by last floor, since the first one that reaches the floor wins: 150 takes
// the second row, 151 the third.
constexpr loadout_band BANDS[] = {
    {100, NONE, NONE, NONE, NONE, NONE}, {150, 9, 27, 78, 122, ROLLED},    {200, 9, 38, 91, 128, ROLLED},
    {250, 2, 41, 93, 130, ROLLED},       {300, 2, 44, 96, 140, ROLLED},    {350, 5, 45, 98, 134, ROLLED},
    {400, 5, 46, 99, 141, ROLLED},       {450, 15, 143, 180, 194, ROLLED}, {500, 15, 145, 181, 179, ROLLED},
    {550, 12, 207, 219, 220, ROLLED},    {600, 12, 213, 181, 214, ROLLED}, {700, 20, 146, 147, 190, 165},
    {800, 20, 207, 208, 209, 163},
};
// Its last floor of 0 is never compared; band_of falls back to this row for floors above 800.
constexpr loadout_band LAST_BAND{0, 20, 210, 211, 212, 164};

const loadout_band& band_of(int in_floor) {
    for (const loadout_band& band : BANDS)
        if (in_floor <= band.last_floor) return band;
    return LAST_BAND;
}

int ceil_div(int in_value, int in_divisor) { return (in_value + in_divisor - 1) / in_divisor; }

} // namespace

// Up to floor 400 the level rises by one for each ten floors begun, beyond it by two: floor 101
// gives 11, 400 gives 40, 401 gives 42 and 411 gives 44.
int util_rebirth_keeper::calc_lv(int in_floor) {
    constexpr int STEP_FLOORS = 10;
    constexpr int STEEP_FROM = 400;
    if (in_floor <= STEEP_FROM) return 10 + ceil_div(in_floor - 100, STEP_FLOORS);
    return 40 + 2 * ceil_div(in_floor - STEEP_FROM, STEP_FLOORS);
}

bool util_rebirth_keeper::set_info(int in_floor) const {
    obj::unit_inventory_data& keeper =
        logic::infinite_bridge::infinite_bridge_info_manager::getInstance().rebirth_keeper_data();
    keeper.reset();
    if (!logic::infinite_bridge::infinite_bridge_manager::getInstance().is_enable_rebirth(in_floor)) return false;

    const loadout_band& band = band_of(in_floor);
    keeper.lv = calc_lv(in_floor);
    keeper.skill_index = band.skill;
    const logic::equipment::info::equipment_info_manager& gear =
        logic::equipment::info::equipment_info_manager::getInstance();
    // NONE empties the slot. ROLLED has to be resolved before it gets here, as it would be taken
    // for an item index.
    const auto dress = [&](engine::ref<obj::unit_inventory_data::equipment_info>& io_slot, int in_index) {
        io_slot = in_index == NONE ? nullptr : gear.make_info(in_index);
    };
    dress(keeper.equipment_info_weapon, band.weapon);
    dress(keeper.equipment_info_shield, band.shield);
    dress(keeper.equipment_info_accessory, band.accessory);
    // The armour is rolled last, where the band leaves it to chance.
    const int armour =
        band.armour == ROLLED ? ARMOUR_ROLL[static_cast<int>(engine::random() * std::size(ARMOUR_ROLL))] : band.armour;
    dress(keeper.equipment_info_armor, armour);
    return true;
}

} // namespace packbound::stages::infinite_bridge
