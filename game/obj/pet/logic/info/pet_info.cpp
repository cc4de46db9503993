/*
 * Keeps an owned pet's experience, worn accessories, cube and rebirth bonuses, and works out its
 * stats from them. refresh_stat starts from the table row each time and adds gear, team passives
 * and ability bonuses in a fixed order, so repeated calls do not pile bonuses up. A change of gear
 * alters the record first, then refreshes the stats, announces the pet through pet_manager and
 * finally reports to pet_connect_manager.
 */
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/logic/util/lists.h"

#include <array>

#include "game/conf.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_connect_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/stat/stat_sums.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

using ability_enum = logic::ability::ability_enum;
using equipment_enum = logic::equipment::equipment_enum;
using logic::ability::data::ability_stat_data;
using logic::cube::cube_manager;
using logic::cube::info::cube_info_manager;
using logic::equipment::equipment_manager;
using logic::unit_level::buy_next_level;
using logic::unit_level::calc_level_data;
using logic::unit_level::unit_level_manager;

namespace {

/// A pet wears a single cube, reported in the slot of this type.
constexpr int CUBE_TYPE = 0;

// Both the stat sums and the equip check walk this list, so an accessory slot left out of it would
// give no stats and never be checked.
constexpr std::array ACCESSORY_SLOTS{equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2};
/// The attack interval of the pets that never attack.
constexpr double NEVER = 9999;

/// The pet's row of the table.
const pet_data* row_of(int in_index) { return pet_table::getInstance().get_data_using_index(in_index); }

/// Raises the stat that a pet's table ability stands for, if it stands for one.
void add_table_passive(unit_stat& in_stat, const pet_info& in_source) {
    const pet_data* const row = row_of(in_source.index());
    if (const auto& passive = row ? row->ability_data() : std::nullopt)
        in_stat.buff_origin_ratio(ability_enum::convert_to_stat_index(passive->index()), passive->ratio());
}

/// Ron guards the short range by his own passive, and the rows behind by what he wears.
void add_guard_of_ron(unit_stat& in_stat, const pet_info& in_ron) {
    // A short-range pet takes Ron's table passive and nothing from his gear. A mid-range pet takes
    // the mid bonus, any other range the long one, and both then take the shared mid-long bonus as
    // a step of its own.
    if (in_stat.range == game_enum::RANGE_TYPE_SHORT) return add_table_passive(in_stat, in_ron);
    const unit_ability_data worn = in_ron.ability_data();
    in_stat.buff_origin_ratio(stat_enum::INDEX_DEFENCE, in_stat.range == game_enum::RANGE_TYPE_MID
                                                            ? worn.def_mid_range_add()
                                                            : worn.def_long_range_add());
    in_stat.buff_origin_ratio(stat_enum::INDEX_DEFENCE, worn.def_mid_long_range_add());
}

// Flat amounts go in before ratios, so a ratio also raises the flat gain of its own source. With
// attack 100, a flat 20 and a ratio of 10%, the result is 120 and then 132; the other order would
// give 130. The cube comes after the accessories, so its flat amounts are not raised by the
// accessory ratios.
void add_worn_stats(unit_stat& io_stat, const pet_info& in_pet) {
    const auto& rules = stat_manager::getInstance();
    stat_sums accessory_stats, accessory_ratios, cube_stats, cube_ratios;
    for (const int slot : ACCESSORY_SLOTS) {
        const auto* piece = worn_piece(in_pet.equipment_info(), slot);
        rules.stat_buff_equipment(accessory_stats, slot, piece);
        rules.stat_buff_equipment_ability(accessory_ratios, slot, piece, unit_enum::UNIT_TYPE_PET, in_pet.index());
    }
    rules.stat_buff_cube(cube_stats, worn_cube(in_pet));
    rules.stat_buff_cube_ability(cube_ratios, worn_cube(in_pet));

    accessory_stats.apply_flat(io_stat);
    accessory_ratios.apply_ratio(io_stat);
    cube_stats.apply_flat(io_stat);
    cube_ratios.apply_ratio(io_stat);
}

void add_team_passives(unit_stat& io_stat, const pet_info& in_pet) {
    const auto& pets = pet_info_manager::getInstance();
    // Ron's guard applies to whichever pet is being worked out, as long as he is found in the
    // team.
    if (const pet_info* ron = team_pet(pet_enum::INDEX_RON)) add_guard_of_ron(io_stat, *ron);
    // Roen's passive raises only his own stats, and only while he is in use.
    if (in_pet.index() == pet_enum::INDEX_ROEN && pets.is_using_pet(in_pet.index())) add_table_passive(io_stat, in_pet);
    // The health bonus from Mumu's cube is left out of player duels.
    if (!game_manager::getInstance().is_game_type_pvp())
        io_stat.buff_origin_ratio(stat_enum::INDEX_HP,
                                  team_cube_ratio(pet_enum::INDEX_MUMU, ability_enum::TYPE_HP_ADD_ALL));
}

void add_ability_passives(unit_stat& io_stat, const unit_ability_data& in_ability_data) {
    // Dodge and critical are handed on whatever their sign, unlike the bonuses below, which must
    // be above zero.
    io_stat.buff_origin_ratio(stat_enum::INDEX_DODGE_RATIO, in_ability_data.dodge_add_ratio());
    io_stat.buff_origin_ratio(stat_enum::INDEX_CRITICAL_RATIO, in_ability_data.critical_ratio_add_ratio());
    // Only a gain counts from the hero's set and from the all-stats bonus.
    if (const auto of_hero = hero_manager::getInstance().ability_data()) {
        if (of_hero->def_add_ratio() > 0) io_stat.buff_origin_ratio(stat_enum::INDEX_DEFENCE, of_hero->def_add_ratio());
        if (of_hero->atk_add_ratio() > 0) io_stat.buff_origin_ratio(stat_enum::INDEX_ATTACK, of_hero->atk_add_ratio());
    }
    if (const double all = in_ability_data.all_stat_add_ratio(); all > 0)
        for (const int stat_index : {stat_enum::INDEX_ATTACK, stat_enum::INDEX_DEFENCE, stat_enum::INDEX_HP})
            io_stat.buff_origin_ratio(stat_index, all);
}

// This has to run after the bonuses. A base attack of 0 with a flat 20 from an accessory would
// otherwise leave Momo or Mumu with an attack of 20.
void disarm_if_peaceful(unit_stat& in_stat, int in_index) {
    if (in_index != pet_enum::INDEX_MOMO && in_index != pet_enum::INDEX_MUMU) return;
    in_stat.set_origin_attack(0);
    in_stat.set_origin_attack_speed(NEVER);
}

// The stats are recomputed before the announcement, so whoever reacts to it reads the new figures.
void refresh_and_announce(pet_info& io_pet) {
    io_pet.refresh_stat();
    pet_manager::getInstance().dispatch_refresh(io_pet.index());
}

} // namespace

// Only the plain table stats are set here; level, gear and passives count from the first
// refresh_stat.
pet_info::pet_info(const pet_data& in_data) : index_(in_data.index()) {
    stat_.set_using_base_stat(in_data.base_stat());
}

int pet_info::level() const {
    // A test build plays every unit at the top level.
    if (conf::is_test()) return unit_enum::TEST_LEVEL;
    const pet_data* row = row_of(index_);
    // The level is worked out from the experience at each call and not stored. A pet without a
    // table row has level 0.
    return row ? calc_level_data(row->base_stat(), exp()).lv() : 0;
}

// A caller may pass in abilities to count in place of the worn ones; null means those of the pet's
// own gear. Without a table row the call returns false and stat_ keeps its former values.
bool pet_info::refresh_stat(const unit_ability_data* in_ability_data) {
    const std::optional<unit_stat> base = base_stat();
    if (!base) return false;
    // Each step works on the result of the one before and cuts to whole numbers, so the order shows.
    stat_.clone(*base);
    add_worn_stats(stat_, *this);
    add_team_passives(stat_, *this);
    add_ability_passives(stat_, in_ability_data ? *in_ability_data : ability_data());
    // Taken after the last health bonus, so the pet starts full at its final maximum.
    stat_.max_hp = stat_.hp;
    stat_.mp = 0;
    disarm_if_peaceful(stat_, index_);
    return true;
}

// Gives the stats from the row and the level, with the rebirth bonuses if asked for, but without
// gear or passives. The result is a new value and stat_ is not touched.
std::optional<unit_stat> pet_info::base_stat(bool in_include_rebirth) const {
    const pet_data* row = row_of(index_);
    if (!row) return std::nullopt;
    unit_stat result;
    result.set_using_base_stat(row->base_stat());
    stat_manager::getInstance().refresh_stat(result, row->base_stat(), level(), unit_enum::UNIT_TYPE_PET);
    if (in_include_rebirth) rebirth_buff(result);
    disarm_if_peaceful(result, index_);
    return result;
}

// Gathered anew from the accessories and the cube at each call, so it follows a change of gear
// without a refresh.
unit_ability_data pet_info::ability_data() const {
    unit_ability_data abilities;
    abilities.refresh_ability(equipment_);
    abilities.refresh_ability_using_cube(worn_cube(*this));
    return abilities;
}

int pet_info::get_equipment_index(unsigned in_slot) const {
    const auto* piece = worn_piece(equipment_, in_slot);
    return piece ? piece->equipment_index() : -1;
}

bool pet_info::is_equipped_equipment(int in_inventory_index) const {
    return equipment_.is_equipped_equipment(in_inventory_index);
}

unsigned pet_info::equip_equipment(unsigned in_slot, int in_inventory_index) {
    // The rules are asked before anything changes. A refusal hands its own code back to the
    // caller, and neither the stats nor the connection hear of it.
    const unsigned result = equipment_manager::getInstance().is_enable_equip(unit_enum::UNIT_TYPE_PET, index_, level(),
                                                                             in_inventory_index, in_slot, true);
    if (result != equipment_enum::EQUIP_RESULT_OK) return result;
    if (!equipment_.equip_equipment(in_slot, in_inventory_index)) return equipment_enum::EQUIP_RESULT_FAIL_NOT_EXIST;
    refresh_and_announce(*this);
    pet_connect_manager::getInstance().equipment_set(index_, in_slot, in_inventory_index);
    return equipment_enum::EQUIP_RESULT_OK;
}

bool pet_info::unequip_equipment(unsigned in_slot) {
    if (!equipment_.unequip_equipment(in_slot)) return false;
    refresh_and_announce(*this);
    // An inventory index of -1 reports the slot as empty.
    pet_connect_manager::getInstance().equipment_set(index_, in_slot, -1);
    return true;
}

logic::cube::info::cube_info* worn_cube(const pet_info& in_pet) {
    const int index = in_pet.cube_index();
    // Any negative index means that no cube is worn, and the lookup is skipped.
    return index < 0 ? nullptr : cube_info_manager::getInstance().get_item_using_inventory_index(index);
}

// Returns the first ability with this index, so a second one of the same kind on the cube is not
// seen. No cube, or a cube without abilities, gives null.
const ability_stat_data* worn_cube_ability(const pet_info& in_pet, int in_ability_index) {
    const auto* worn = worn_cube(in_pet);
    if (!worn) return nullptr;
    for (const ability_stat_data& ability : lists::or_empty(worn->ability_vec()))
        if (ability.index() == in_ability_index) return &ability;
    return nullptr;
}

unsigned pet_info::cube_equip(int in_inventory_index) {
    const unsigned result = cube_manager::getInstance().is_enable_equip(index_, level(), in_inventory_index, true);
    if (result != equipment_enum::EQUIP_RESULT_OK) return result;
    // The index must be set before the refresh, because refresh_stat finds the cube through it.
    cube_index_ = in_inventory_index;
    refresh_and_announce(*this);
    pet_connect_manager::getInstance().cube_set(index_, CUBE_TYPE, in_inventory_index);
    return equipment_enum::EQUIP_RESULT_OK;
}

// Nothing is checked first: a pet without a cube is also refreshed, announced and reported, and
// the answer is true.
bool pet_info::cube_unequip() {
    cube_index_ = -1;
    refresh_and_announce(*this);
    pet_connect_manager::getInstance().cube_set(index_, CUBE_TYPE, -1);
    return true;
}

// Checks the worn accessories and the cube again at the pet's present level. What is no longer
// allowed comes off through the managers, with -1 as the new item, and not by a direct change of
// this record. The answer is true whether or not anything was taken off.
bool pet_info::check_equip_exception() {
    auto& equipment = equipment_manager::getInstance();
    for (const int slot : ACCESSORY_SLOTS) {
        const int worn = get_inventory_index(slot);
        if (worn >= 0 && equipment.is_enable_equip(unit_enum::UNIT_TYPE_PET, index_, level(), worn, slot, false) !=
                             equipment_enum::EQUIP_RESULT_OK)
            equipment.set_equip(slot, unit_enum::UNIT_TYPE_PET, index_, -1, true, false);
    }
    auto& cubes = cube_manager::getInstance();
    if (cube_index_ >= 0 &&
        cubes.is_enable_equip(index_, level(), cube_index_, false) != equipment_enum::EQUIP_RESULT_OK)
        cubes.set_equip(index_, -1, true, false);
    return true;
}

bool pet_info::rebirth_buff(unit_stat& in_stat) const {
    return stat_manager::getInstance().rebirth_buff(in_stat, rebirth_.stat_vec());
}

// A caller adding several pieces can pass false and refresh once at the end; until then stat_
// lacks the new bonuses. A piece that is not accepted changes nothing and skips the refresh.
bool pet_info::rebirth_stat_add(const logic::rebirth_piece_use::rebirth_piece_use_info* in_piece,
                                bool in_need_refresh) {
    if (!rebirth_.stat_add(in_piece, false)) return false;
    if (in_need_refresh) refresh_stat();
    return true;
}

bool pet_info::rebirth_stat_reset(bool in_need_refresh) {
    rebirth_.reset();
    // Only the stats are recomputed; unlike a change of gear, this sends no announcement.
    if (in_need_refresh) refresh_stat();
    return true;
}

// Works on the fields directly, so nothing is announced or reported, and stat_ keeps its old
// figures until the next refresh_stat. It empties every equipment slot, not just the accessory
// ones.
void pet_info::reset() {
    exp_ = prev_exp_ = 0;
    for (unsigned slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) equipment_.unequip_equipment(slot);
    cube_index_ = -1;
}

// load reads the same keys, so a renamed key would lose that value from existing saves. A pet
// without a cube writes -1.
engine::json pet_info::save() const {
    return engine::json::object({{"i", index_}, {"e", exp()}, {"e_i", equipment_.save()}, {"c", cube_index_}});
}

bool pet_info::load(const engine::json& in_data) {
    if (in_data.is_null()) return false;
    // The index stays the row the owner made the record from: a damaged "i" would point it at no row, or at
    // another owned pet. The experience is taken as stored, even above the cap.
    exp_ = in_data["e"].as_number();
    equipment_.load(in_data["e_i"]);
    // Older saves have no cube. A cube gone from the bag stays referenced here; the start-up repair takes it off,
    // saving the change. A damaged negative reference is no cube.
    if (in_data.has("c")) cube_index_ = std::max(in_data["c"].as_int(-1), -1);
    // Both values start out equal, so loaded experience does not count as a gain since the last
    // one.
    prev_exp_ = exp_;
    return true;
}

} // namespace packbound::obj
