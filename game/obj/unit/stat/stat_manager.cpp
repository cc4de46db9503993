/*
 * Works out a fighter's stats and turns stats into text. refresh_stat writes the figures for a
 * level from the base row; rebirth and duel gains are then put on the origin figures, while
 * equipment and cubes are first gathered in a stat_sums that the caller applies. The gathering
 * methods answer whether they found anything to add. The text methods share convert_value, so a
 * stat and its difference from a worn piece are rounded alike, and most give an empty string for
 * values that cannot be shown.
 */
#include "game/obj/unit/stat/stat_manager.h"
#include "game/logic/util/lists.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/cube/info/cube_info.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/text_format.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/data/unit_inventory_data.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_sums.h"
#include "game/obj/unit/stat/unit_base_stat.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

using ability_enum = logic::ability::ability_enum;
using equipment_enum = logic::equipment::equipment_enum;
using equipment_kind = logic::equipment::equipment_kind;
using logic::ability::data::ability_stat_data;

namespace {

/// The duel adds twice a hero's hit points.
constexpr double PVP_HP_RATIO = 2;

/// A piece whose base row is gone fits no slot.
bool fits(unsigned in_slot, const stat_manager::equipment_info* in_piece) {
    // Guards both equipment methods: a shield handed in for the weapon slot, or an empty slot's
    // null, adds nothing.
    return in_piece && in_piece->base_data() &&
           in_piece->type() == static_cast<int>(equipment_kind::piece_type_of_slot(in_slot));
}

bool add_stats(stat_sums& in_sums, const std::vector<stat_data>& in_stats) {
    for (const stat_data& stat : in_stats) in_sums.add(stat.index(), stat.value());
    // Tells whether the list held anything, not whether the sums changed.
    return !in_stats.empty();
}

bool add_abilities(stat_sums& in_sums, const std::vector<ability_stat_data>& in_abilities) {
    // Abilities have their own numbering, so the index is converted before it can join the stats.
    for (const auto& ability : in_abilities)
        in_sums.add(ability_enum::convert_to_stat_index(ability.index()), ability.ratio());
    return !in_abilities.empty();
}

// A whole-number stat text; a negative value has none.
std::string stat_text(const char* in_format, int in_value) {
    return in_value < 0 ? "" : fill_text(in_format, in_value);
}

} // namespace

bool stat_manager::refresh_stat(unit_stat& in_stat, const unit_base_stat& in_base, int in_level,
                                int in_unit_type) const {
    // Monsters may grow past MAX_LEVEL; every other unit type stops there.
    const int level =
        in_unit_type == unit_enum::UNIT_TYPE_MONSTER ? in_level : std::min(in_level, unit_enum::MAX_LEVEL);
    // The outer rounding matters at level 1, where calc_inc_value returns the base unrounded.
    in_stat.set_origin_attack(
        engine::to_int(engine::round(calc_inc_value(in_base.base_attack, in_base.lv_inc_attack, level))));
    in_stat.set_origin_defence(
        engine::to_int(engine::round(calc_inc_value(in_base.base_defence, in_base.lv_inc_defence, level))));
    in_stat.hp = engine::to_int(engine::round(calc_inc_value(in_base.base_hp, in_base.lv_inc_hp, level)));
    // From here on the values are copied as they are: speed, range and the ratios do not grow with
    // the level.
    in_stat.move_speed = in_base.move_speed;
    in_stat.range = in_base.range;
    in_stat.set_origin_attack_speed(in_base.attack_speed);
    in_stat.set_origin_critical_ratio(in_base.critical_ratio);
    in_stat.set_origin_dodge_ratio(in_base.dodge_ratio);
    return true;
}

double stat_manager::calc_inc_value(double in_base, double in_increment, int in_level) const {
    // Growth starts at level 2, and the whole gain is rounded once, not level by level. Base 10
    // with 2.4 a level gives 10 + round(7.2) = 17 at level 4. Levels below 2, zero and negatives
    // included, give the plain base.
    return in_level < 2 ? in_base : in_base + engine::round(in_increment * (in_level - 1));
}

bool stat_manager::rebirth_buff(unit_stat& in_stat, std::span<const stat_data> in_stats) const {
    // Belongs after refresh_stat, which writes the origin figures afresh.
    for (const stat_data& gain : in_stats) in_stat.buff_origin(gain.index(), gain.value());
    return !in_stats.empty();
}

bool stat_manager::pvp_hero_buff(unit_stat& in_stat) const {
    // Only the kind of game is tested, so the caller must pass a hero's stats.
    if (!game_manager::getInstance().is_game_type_pvp()) return false;
    return in_stat.buff_origin_ratio(stat_enum::INDEX_HP, PVP_HP_RATIO);
}

bool stat_manager::stat_buff_equipment(stat_sums& in_sums, unsigned in_slot, const equipment_info* in_piece) const {
    // The piece's own method already counts its reinforcement in; a piece without a list counts as
    // having an empty one.
    return fits(in_slot, in_piece) &&
           add_stats(in_sums, in_piece->stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>()));
}

bool stat_manager::stat_buff_equipment_ability(stat_sums& in_sums, unsigned in_slot, const equipment_info* in_piece,
                                               int in_unit_type, int in_unit_index) const {
    // Abilities on equipment count only for pets, and below only for those that fight at short
    // range. The unit index is looked up in the pet table, so the type has to be tested first.
    if (in_unit_type != unit_enum::UNIT_TYPE_PET || !fits(in_slot, in_piece)) return false;
    const pet_data* wearer = pet_table::getInstance().get_data_using_index(in_unit_index);
    if (!wearer || wearer->base_stat().range != game_enum::RANGE_TYPE_SHORT) return false;
    return add_abilities(in_sums, lists::or_empty(in_piece->ability_vec()));
}

bool stat_manager::stat_buff_cube(stat_sums& in_sums, const cube_info* in_cube) const {
    return in_cube &&
           add_stats(in_sums, in_cube->stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>()));
}

bool stat_manager::stat_buff_cube_ability(stat_sums& in_sums, const cube_info* in_cube) const {
    // Unlike equipment, a cube's abilities count whoever the wearer is.
    return in_cube && add_abilities(in_sums, lists::or_empty(in_cube->ability_vec()));
}

void add_loadout_stats(unit_stat& in_stat, const unit_inventory_data& in_loadout) {
    // One sum gathers every slot and is applied once at the end. Slots that are empty or hold a
    // piece of the wrong type leave it unchanged.
    stat_sums sums;
    for (const int slot : LOADOUT_SLOTS)
        stat_manager::getInstance().stat_buff_equipment(sums, slot, in_loadout.get_equipment_info(slot));
    sums.apply_flat(in_stat);
}

std::string stat_manager::str_level(int in_level) const { return stat_text("LV{0}", in_level); }

std::string stat_manager::str_level_name(int in_level, const std::string& in_name) const {
    return in_level < 0 ? "" : fill_text("LV{0} {1}", in_level, in_name);
}

std::string stat_manager::str_attack(int in_value) const { return stat_text("ATK {0}", in_value); }

std::string stat_manager::str_defence(int in_value) const { return stat_text("DEF {0}", in_value); }

std::string stat_manager::str_hp(int in_value) const { return stat_text("HP {0}", in_value); }

std::string stat_manager::str_mp(int in_value) const { return stat_text("MP {0}", in_value); }

std::string stat_manager::str_exp(double in_exp, double in_next_exp) const {
    // Either number being negative blanks the whole text; zero is shown.
    return in_exp < 0 || in_next_exp < 0 ? "" : fill_text("EXP {0}/{1}", in_exp, in_next_exp);
}

std::string stat_manager::str_attack_speed(double in_interval) const {
    // Cut down to one decimal, not rounded: 1.29 shows as 1.2. Zero or less is no interval and
    // gives no text.
    return in_interval <= 0 ? "" : lang_text(lang_enum::ATK_SPEED, std::floor(in_interval * 10) / 10);
}

std::string stat_manager::str_critical(double in_ratio) const {
    // Shown as a whole percentage, so 0.256 becomes 26, whereas convert_value would keep one
    // decimal.
    return in_ratio < 0 ? "" : lang_text(lang_enum::CRITIAL_RATIO, engine::round(in_ratio * 100));
}

std::string stat_manager::str_range(int in_range) const {
    switch (in_range) {
    case game_enum::RANGE_TYPE_SHORT: return lang_text(lang_enum::RANGE_SHORT);
    case game_enum::RANGE_TYPE_MID: return lang_text(lang_enum::RANGE_MID);
    case game_enum::RANGE_TYPE_LONG: return lang_text(lang_enum::RANGE_LONG);
    default: return "";
    }
}

std::string stat_manager::str_name(int in_stat_index) const {
    switch (in_stat_index) {
    case stat_enum::INDEX_ATTACK: return lang_text(lang_enum::TXT_ATK);
    case stat_enum::INDEX_DEFENCE: return lang_text(lang_enum::TXT_DEF);
    case stat_enum::INDEX_HP: return lang_text(lang_enum::TXT_HP);
    case stat_enum::INDEX_ATTACK_SPEED: return lang_text(lang_enum::TXT_ATK_SPEED);
    case stat_enum::INDEX_DODGE_RATIO: return lang_text(lang_enum::TXT_DODGE_RATIO);
    case stat_enum::INDEX_CRITICAL_RATIO: return lang_text(lang_enum::TXT_CRITICAL_RATIO);
    case stat_enum::INDEX_CRITICAL_DAMAGE: return lang_text(lang_enum::TXT_CRITICAL_DAMAGE);
    case stat_enum::INDEX_MP: return "MP";
    default: return "";
    }
}

double stat_manager::convert_value(int in_stat_index, double in_value) const {
    // A share becomes a percentage with one decimal: 0.1234 gives round(123.4) / 10 = 12.3. A flat
    // 12.6 gives 13.
    return is_percent_unit(in_stat_index) ? engine::round(in_value * 1000) / 10 : engine::round(in_value);
}

std::string stat_manager::str_stat(int in_stat_index, double in_value, bool in_need_title) const {
    // All three values are passed either way; the shorter format just leaves the name out.
    return fill_text(in_need_title ? "{0} {1}{2}" : "{1}{2}", str_name(in_stat_index),
                     convert_value(in_stat_index, in_value), str_unit(in_stat_index));
}

double stat_manager::diff_stat(const stat_data& in_stat, const stat_obj_info* in_equipped,
                               int in_inventory_index) const {
    // A piece is not compared with itself: the one being worn shows no difference.
    if (in_equipped && in_equipped->inventory_index() == in_inventory_index) return 0;
    if (!in_equipped) return convert_value(in_stat.index(), in_stat.value());
    const auto worn = in_equipped->get_stat_include_reinforcement_using_index(in_stat.index());
    // Subtracts before converting, so rounding happens once: 0.25 against a worn 0.2 gives 5. A
    // stat that the worn piece lacks counts as 0 there.
    return convert_value(in_stat.index(), in_stat.value() - (worn ? worn->value() : 0));
}

std::string stat_manager::str_diff_stat(const stat_data& in_stat, const equipment_info* in_equipped,
                                        int in_inventory_index) const {
    return str_diff_stat_using_value(in_stat.index(), diff_stat(in_stat, in_equipped, in_inventory_index));
}

std::string stat_manager::str_diff_stat_using_value(int in_stat_index, double in_difference) const {
    // Expects a value that diff_stat has converted, so a flat gain of 0.4 has already become 0 and
    // shows nothing.
    if (in_difference == 0 || std::isnan(in_difference)) return "";
    // The sign is written separately, hence the absolute value: a flat -3 starts "(-3".
    return fill_text("({0}{1}{2})", in_difference > 0 ? "+" : "-", std::abs(in_difference), str_unit(in_stat_index));
}

} // namespace packbound::obj
