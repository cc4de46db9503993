/*
 * Fills an ability's numbers into its table text, and sums an ability's ratio over worn equipment.
 * The text side finds the row by ability id and scales the values before filling the markers. The
 * sum side goes from a full set or pet to an inventory index per slot, then to that piece's
 * abilities. No sum is kept between calls, and a missing row, set, pet or piece gives an empty
 * text or 0.
 */
#include "game/logic/ability/ability_manager.h"

#include <algorithm>
#include <initializer_list>

#include "engine/runtime/numbers.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/ability/data/local_data.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/text_format.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"

namespace packbound::logic::ability {

using equipment_enum = equipment::equipment_enum;
using dress::full_set::full_set_info_manager;
using dress::full_set::full_set_manager;
using obj::pet_info_manager;

namespace {

/// A one-line text loses only this many of its line breaks.
constexpr int MAX_JOINED_LINE_BREAKS = 5;

// Rounding drops floating point residue: 0.07 * 100 is 7.000000000000001 in a double, and this
// returns 7.
double to_percent(double in_ratio) { return engine::round(in_ratio * 100); }

double shown_ratio(int in_index, double in_ratio) {
    return ability_enum::is_percent_ratio(in_index) ? to_percent(in_ratio) : in_ratio;
}

std::string str_span(double in_min, double in_max) { return fill_text("{0}~{1}", in_min, in_max); }

// A fixed value is written once: 5 and 5 give "5", while 5 and 10 give "5~10".
std::string str_bounds(double in_min, double in_max) {
    return in_min == in_max ? to_text(in_max) : str_span(in_min, in_max);
}

// Works on its own copy of the text. Of seven line breaks the first five become spaces and the
// last two remain; the counter moves only on a line break, because && stops before it for other
// letters.
std::string join_lines(std::string in_text) {
    int joined = 0;
    for (char& letter : in_text)
        if (letter == '\n' && joined++ < MAX_JOINED_LINE_BREAKS) letter = ' ';
    return in_text;
}

} // namespace

std::string ability_manager::str_ability_using_data(const data::ability_stat_data& in_data,
                                                    unsigned in_equipment_type) const {
    const auto* row = data::local_data::getInstance().get_data_using_index(in_data.index());
    if (!row) return "";
    std::string line = fill_text(row->desc(), shown_ratio(in_data.index(), in_data.ratio()),
                                 to_percent(in_data.probability()), in_data.cooltime(), in_data.duration());
    // An in_equipment_type of -1 becomes the largest unsigned value, so a line without a piece
    // gets no suffix.
    if (in_data.index() == ability_enum::TYPE_GOLD_ADD && in_equipment_type == equipment_enum::TYPE_ACCESSORY)
        line += lang_text(lang_enum::TXT_LIMIT);
    return line;
}

std::string ability_manager::str_ability_minmax_using_data(const data::ability_stat_minmax_data& in_data,
                                                           bool in_one_line) const {
    const auto* row = data::local_data::getInstance().get_data_using_index(in_data.index());
    if (!row) return "";
    // The ratio bounds are compared after scaling, so two that round to the same percent appear as
    // one number.
    const std::string ratio = str_bounds(shown_ratio(in_data.index(), in_data.ratio_min()),
                                         shown_ratio(in_data.index(), in_data.ratio_max()));
    const std::string probability =
        in_data.probability_min() == in_data.probability_max()
            ? to_text(to_percent(in_data.probability_max()))
            : str_span(to_percent(in_data.probability_min()), to_percent(in_data.probability_max()));
    return fill_text(in_one_line ? join_lines(row->desc()) : row->desc(), ratio, probability,
                     str_bounds(in_data.cooltime_min(), in_data.cooltime_max()),
                     str_bounds(in_data.duration_min(), in_data.duration_max()));
}

double ability_manager::get_ratio_internal(int in_inventory_index, int in_ability_index) const {
    const auto* piece =
        equipment::info::equipment_info_manager::getInstance().get_item_using_inventory_index(in_inventory_index);
    if (!piece) return 0;
    double sum = 0;
    for (const auto& ability : lists::or_empty(piece->ability_vec()))
        if (ability.index() == in_ability_index) sum += ability.ratio();
    return sum;
}

// Compares single pieces, not pets: a pet with 0.1 and 0.2 in its two slots counts as 0.2. The
// search starts at 0, so the result is never negative.
double ability_manager::get_best_ratio_pet(int in_ability_index) const {
    const auto& pets = pet_info_manager::getInstance();
    double best = 0;
    for (const int pet_index : pets.use_index_data()) {
        const obj::pet_info* pet = pets.get_item(pet_index);
        if (!pet) continue;
        for (const int slot : {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2})
            best = std::max(best, get_ratio_internal(pet->get_inventory_index(slot), in_ability_index));
    }
    return best;
}

// With 0.1 on the weapon, 0.05 on the armour, 0.2 on the hero's accessory and 0.3 as the best pet
// accessory, the result is 0.15 + 0.3 = 0.45; the hero's accessory is passed over, not added.
// Without a current full set it is 0, even if pets carry the ability.
double ability_manager::get_total_ratio(int in_ability_index) const {
    const auto* full_set = full_set_manager::getInstance().current_full_set_info();
    if (!full_set) return 0;
    double sum = 0;
    for (const int slot : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ARMOR})
        sum += get_ratio_internal(full_set->get_inventory_index(slot), in_ability_index);
    return sum +
           std::max(get_ratio_internal(full_set->get_inventory_index(equipment_enum::TYPE_ACCESSORY), in_ability_index),
                    get_best_ratio_pet(in_ability_index));
}

// Takes a full set by index instead of the current one, and adds its accessory without comparing
// it with the pets, so the result can differ from get_total_ratio.
double ability_manager::get_hero_ratio(int in_full_set_index, int in_ability_index) const {
    const auto* full_set = full_set_info_manager::getInstance().get_item(in_full_set_index);
    if (!full_set) return 0;
    double sum = 0;
    for (const int slot : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY,
                           equipment_enum::TYPE_ARMOR})
        sum += get_ratio_internal(full_set->get_inventory_index(slot), in_ability_index);
    return sum;
}

// Adds both accessories, where get_best_ratio_pet takes the larger one: 0.1 and 0.2 give 0.3 here.
double ability_manager::get_pet_ratio(int in_pet_index, int in_ability_index) const {
    const obj::pet_info* pet = pet_info_manager::getInstance().get_item(in_pet_index);
    if (!pet) return 0;
    double sum = 0;
    for (const int slot : {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2})
        sum += get_ratio_internal(pet->get_inventory_index(slot), in_ability_index);
    return sum;
}

} // namespace packbound::logic::ability
