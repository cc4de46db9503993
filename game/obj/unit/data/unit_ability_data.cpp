/*
 * Builds the table of abilities in force on one fighter from worn pieces, set bonuses, pets and
 * cubes. A rebuild empties the map, adds each piece's abilities, then the set bonuses, so pet and
 * cube abilities have to be added again after it. Nearly all additions pass through
 * `refresh_ability_internal`, which lets the effect type decide whether an id holds a record, a
 * sum or a flag. The readers look an id up and answer only if it holds the kind they ask for. Once
 * `clear` has dropped the map, adders return false and readers find nothing.
 */
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/logic/util/lists.h"

#include <algorithm>
#include <array>

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/ability/data/local_data.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/set_data/local_data.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/info/unit_equipment_info.h"

namespace packbound::obj {

using ability_enum = logic::ability::ability_enum;
using equipment_enum = logic::equipment::equipment_enum;
using ability_table = logic::ability::data::local_data;
using set_table = logic::equipment::set_data::local_data;

namespace {

// Floor for the cooltime of a berserker bonus that comes from a set; one that sits on a piece
// itself is not held to it.
constexpr double MIN_SET_BERSERKER_COOLTIME = 10;

// -1 marks an empty slot in the set lookup.
int base_index_of(const unit_ability_data::equipment_info* in_piece) { return in_piece ? in_piece->base_index() : -1; }

} // namespace

// The pointer leads into the map itself, so it dies with the entry: on removal, on a rebuild or on
// `clear`.
const unit_ability_data::item* unit_ability_data::get_item(int in_index) const {
    if (!dic_) return nullptr;
    const auto entry = dic_->find(in_index);
    return entry == dic_->end() ? nullptr : &entry->second;
}

double unit_ability_data::check_exception_ratio(double in_ratio) { return std::clamp(in_ratio, 0.0, 1.0); }

unit_ability_data::ability_stat_data unit_ability_data::clone_data(const ability_stat_data& in_data) {
    return {in_data.index(), in_data.ratio(), in_data.probability(), in_data.cooltime(), in_data.duration()};
}

bool unit_ability_data::refresh_ability(const unit_equipment_info& in_worn) {
    return refresh_ability_using_equipment_info(
        worn_piece(in_worn, equipment_enum::TYPE_WEAPON), worn_piece(in_worn, equipment_enum::TYPE_SHIELD),
        worn_piece(in_worn, equipment_enum::TYPE_ACCESSORY), worn_piece(in_worn, equipment_enum::TYPE_ACCESSORY2),
        worn_piece(in_worn, equipment_enum::TYPE_ARMOR));
}

bool refresh_ability_using_loadout(unit_ability_data& io_abilities, const unit_inventory_data& in_loadout) {
    // A loadout has no second accessory.
    return io_abilities.refresh_ability_using_equipment_info(
        in_loadout.equipment_info_weapon, in_loadout.equipment_info_shield, in_loadout.equipment_info_accessory,
        nullptr, in_loadout.equipment_info_armor);
}

bool unit_ability_data::refresh_ability_using_equipment_info(const equipment_info* in_weapon,
                                                             const equipment_info* in_shield,
                                                             const equipment_info* in_accessory,
                                                             const equipment_info* in_accessory2,
                                                             const equipment_info* in_armor) {
    // Has to come before the reset: `reset_ability` emplaces a new map and would bring a cleared
    // table back to life.
    if (!dic_) return false;
    reset_ability();
    // The order matters: of two records with one id, the first keeps its ratio, cooltime and duration.
    for (const equipment_info* piece : {in_weapon, in_shield, in_accessory, in_accessory2, in_armor}) {
        if (!piece) continue;
        for (const ability_stat_data& ability : lists::or_empty(piece->ability_vec()))
            refresh_ability_internal(ability);
    }
    // The second accessory is left out: its own abilities count, but it never helps to complete a
    // set.
    check_set_ability(
        {base_index_of(in_weapon), base_index_of(in_shield), base_index_of(in_accessory), base_index_of(in_armor)});
    return true;
}

bool unit_ability_data::refresh_ability_using_ability_data(const std::optional<ability_stat_data>& in_data) {
    // -1 stands for no data, so the dereference below is reached only with a value present.
    switch (in_data ? in_data->index() : -1) {
    case ability_enum::TYPE_SKILL_DRAGONS_CLAW:
    case ability_enum::TYPE_SKILL_IMMUNITY:
    case ability_enum::TYPE_ATK_ADD_AT_BOSS:
    case ability_enum::TYPE_SKILL_TIME_SLOW:
    case ability_enum::TYPE_SKELETON_APPEAR:
    case ability_enum::TYPE_ATTACK_DAMAGE_ADD_AT_BOSS: return refresh_ability_internal(*in_data);
    default: return false;
    }
}

bool unit_ability_data::refresh_ability_using_cube(const logic::cube::info::cube_info* in_cube) {
    if (!in_cube || !dic_) return false;
    for (const ability_stat_data& ability : lists::or_empty(in_cube->ability_vec())) refresh_ability_internal(ability);
    // Tells whether the cube carries abilities, not whether the table accepted them.
    return in_cube->ability_size() > 0;
}

bool unit_ability_data::refresh_ability_internal(const ability_stat_data& in_data) {
    if (!dic_) return false;
    const auto* row = ability_table::getInstance().get_data_using_index(in_data.index());
    // An id without a row becomes -1 and is refused. Records keep their probability and timing for
    // a later roll, while stat changes keep only the ratio.
    switch (row ? row->effect_type() : -1) {
    case ability_enum::EFFECT_TYPE_ONCE_PER_STAGE:
    case ability_enum::EFFECT_TYPE_USE_USING_PROB: init_item_using_data(in_data); return true;
    case ability_enum::EFFECT_TYPE_STAT_CHANGE: init_item_using_stat(in_data.index(), in_data.ratio()); return true;
    case ability_enum::EFFECT_TYPE_ETC: return init_item_using_etc(in_data);
    default: return false;
    }
}

bool unit_ability_data::init_item_using_etc(const ability_stat_data& in_data) {
    if (!dic_) return false;
    switch (in_data.index()) {
    case ability_enum::TYPE_REVIVAL:
        // Revival counts only in the boss dungeon; elsewhere no flag is stored, so `use_revival`
        // has nothing to spend.
        if (game_manager::getInstance().game_type() != game_enum::GAME_TYPE_BOSS_DUNGEON) return false;
        [[fallthrough]];
    case ability_enum::TYPE_STATUS_IMMUNITY:
    case ability_enum::TYPE_DRAGON_RING:
    case ability_enum::TYPE_AGRO: (*dic_)[in_data.index()] = true; return true;
    default: return false;
    }
}

bool unit_ability_data::attack_skill_damage_add_ratio_add(double in_ratio) {
    // A zero ratio is refused, so it leaves no entry behind and the caller gets false.
    return dic_ && in_ratio != 0 && init_item_using_stat(ability_enum::TYPE_ATTACK_SKILL_DAMAGE_ADD, in_ratio);
}

bool unit_ability_data::attack_damage_add_ratio_add(double in_ratio) {
    return dic_ && in_ratio != 0 && init_item_using_stat(ability_enum::TYPE_ATTACK_DAMAGE_ADD, in_ratio);
}

double unit_ability_data::get_stat_value(int in_index) const {
    const item* entry = get_item(in_index);
    // `get_if` matches the exact kind: a flag or a record under this id reads as 0 and is not
    // converted.
    const double* value = entry ? std::get_if<double>(entry) : nullptr;
    return value ? *value : 0;
}

bool unit_ability_data::get_bool_value(int in_index) const {
    const item* entry = get_item(in_index);
    // Holding a flag is enough, since `init_item_using_etc` stores only true and a spent flag is
    // erased, not set to false.
    return entry && std::holds_alternative<bool>(*entry);
}

const unit_ability_data::ability_stat_data* unit_ability_data::get_ability_stat_data(int in_index) const {
    const item* entry = get_item(in_index);
    return entry ? std::get_if<ability_stat_data>(entry) : nullptr;
}

// Gives the summed probability itself and makes no roll.
double unit_ability_data::counter_attack_prob() const {
    const ability_stat_data* ability = get_ability_stat_data(ability_enum::TYPE_COUNTER_ATTACK);
    return ability ? ability->probability() : 0;
}

// Erasing the entry makes this work once: a second call returns false until the flag is set again.
bool unit_ability_data::use_revival() { return remove_item(ability_enum::TYPE_REVIVAL); }

void unit_ability_data::init_item_using_data(const ability_stat_data& in_data) {
    const auto [entry, is_new] = dic_->try_emplace(in_data.index(), clone_data(in_data));
    auto* kept = std::get_if<ability_stat_data>(&entry->second);
    if (!is_new && kept) kept->probability(check_exception_ratio(kept->probability() + in_data.probability()));
}

bool unit_ability_data::init_item_using_stat(int in_index, double in_ratio) {
    // Reads 0 when the id is new, so first and repeated additions share one path. For percent ids
    // the addition is clamped before the sum: 0.7 plus 0.5 ends at 1, and a negative ratio counts
    // as 0 and cannot lower the total. Other ids add up without limits.
    const double kept = get_stat_value(in_index);
    (*dic_)[in_index] = ability_enum::is_percent_ratio(in_index)
                            ? check_exception_ratio(kept + check_exception_ratio(in_ratio))
                            : kept + in_ratio;
    return true;
}

void unit_ability_data::check_set_ability(const std::array<int, 4>& in_base_indexes) {
    const auto [weapon, shield, accessory, armor] = in_base_indexes;
    // A set's berserker waits for the end, because every other bonus may strengthen it.
    const auto sets = set_table::getInstance().find_equip_set(weapon, shield, accessory, armor);
    for (const auto& worn : sets.value_or(std::vector<logic::equipment::set_data::equipment_set_equip_data>())) {
        // Bonuses pile up: a set worn with more pieces also grants what its smaller counts give. A
        // count without a bonus is skipped.
        for (int count = equipment_enum::EQUIPMENT_SET_COUNT_MIN; count <= worn.count; ++count) {
            const auto bonus = worn.data->get_ability(count);
            if (!bonus) continue;
            // A later berserker bonus replaces the one held, so those of several counts or sets do
            // not add up.
            if (bonus->index() == ability_enum::TYPE_BERSERKER_MODE)
                temp_berserker_mode_ability_data_ = *bonus;
            else
                refresh_ability_internal(*bonus);
        }
    }
    if (temp_berserker_mode_ability_data_) set_berserker_mode();
}

// Needs a held bonus, and reads the strengthening stats as they stand now; stats added afterwards
// no longer change the stored record. If a piece already gave this id, only the probability joins
// that record.
void unit_ability_data::set_berserker_mode() {
    const ability_stat_data& bonus = *temp_berserker_mode_ability_data_;
    // The reduction is a share of the bonus's own cooltime: 30 with 0.4 gives 18, while 30 with
    // 0.8 would give 6 and is raised to 10.
    const double reduction = bonus.cooltime() * berserker_mode_cooltime_reduce_ratio();
    refresh_ability_internal({bonus.index(), bonus.ratio() + berserker_mode_damage_add_ratio(),
                              bonus.probability() + berserker_mode_prob_add_ratio(),
                              std::max(MIN_SET_BERSERKER_COOLTIME, bonus.cooltime() - reduction),
                              bonus.duration() + berserker_mode_duration_add_time()});
    // Comes last because `bonus` refers to this value; emptying it also keeps the next rebuild
    // from applying the bonus again.
    temp_berserker_mode_ability_data_.reset();
}

} // namespace packbound::obj
