/*
 * Counts picks per pair of pick kind and equipment type, in one vector that every manager method
 * works on. The constructor fixes which pairs exist; later calls look a pair up with find() and
 * never add one. Changing a single count writes the save and then syncs, while loading copies
 * saved counts into the existing counters.
 */
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"

#include <algorithm>

#include "game/logic/equipment/data/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/util/lists.h"

namespace packbound::logic::equipment {

// The pair is written beside its count because load_info matches entries by pair, not by position.
engine::json equipment_fix_grade_info::save() const {
    return engine::json::object(
        {{KEY_GRADE_TYPE, grade_type_}, {KEY_EQUIPMENT_TYPE, equipment_type_}, {KEY_COUNT, count_}});
}

namespace {

/// The counter of a pair, or none.
template <class Counters> auto* find(Counters& in_counters, int in_grade_type, int in_equipment_type) {
    for (auto& counter : in_counters)
        if (counter.grade_type() == in_grade_type && counter.equipment_type() == in_equipment_type) return &counter;
    // The cast gives this return the same pointer type as the one in the loop, as auto* needs,
    // const or not. front() stands inside decltype and is never run, so an empty vector does no
    // harm.
    return static_cast<decltype(&in_counters.front())>(nullptr);
}

} // namespace

equipment_fix_grade_info_manager::equipment_fix_grade_info_manager() {
    // The premium 61 kind also counts picks of all types, which the premium kind does not. Body
    // armour has no counter in either, so is_enable_type answers false for it.
    for (const int type : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY,
                           equipment_enum::TYPE_ALL})
        counters_.emplace_back(equipment_enum::GRADE_TYPE_PREMIUM_61, type);
    for (const int type : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY})
        counters_.emplace_back(equipment_enum::GRADE_TYPE_PREMIUM, type);
}

int equipment_fix_grade_info_manager::add_count(int in_grade_type, int in_equipment_type) {
    equipment_fix_grade_info* counter = find(counters_, in_grade_type, in_equipment_type);
    if (counter == nullptr) return 0;
    counter->count(counter->count() + 1);
    // The count must change before this call, or the save would still hold the old one; the sync
    // comes last.
    data::save_data_fix_grade::getInstance().save();
    sync_saves();
    return counter->count();
}

bool equipment_fix_grade_info_manager::reset_count(int in_grade_type, int in_equipment_type) {
    equipment_fix_grade_info* counter = find(counters_, in_grade_type, in_equipment_type);
    if (counter == nullptr) return false;
    counter->count(0);
    data::save_data_fix_grade::getInstance().save();
    sync_saves();
    return true;
}

int equipment_fix_grade_info_manager::get_count(int in_grade_type, int in_equipment_type) const {
    const equipment_fix_grade_info* counter = find(counters_, in_grade_type, in_equipment_type);
    return counter == nullptr ? -1 : counter->count();
}

bool equipment_fix_grade_info_manager::is_enable_type(int in_grade_type, int in_equipment_type) const {
    return find(counters_, in_grade_type, in_equipment_type) != nullptr;
}

std::string equipment_fix_grade_info_manager::str_desc(int in_grade_type, int in_equipment_type,
                                                       bool in_is_long) const {
    const int count = get_count(in_grade_type, in_equipment_type);
    const int before_b = in_is_long ? lang_enum::TXT_EQUIPMENT_FIX_B : lang_enum::TXT_EQUIPMENT_FIX_B_SHORT;
    const int before_a = in_is_long ? lang_enum::TXT_EQUIPMENT_FIX_A : lang_enum::TXT_EQUIPMENT_FIX_A_SHORT;
    const int to_b = static_cast<int>(equipment_enum::PICK_PREMIUM_FIX_GRADE_B_COUNT) - count;
    const int to_a = static_cast<int>(equipment_enum::PICK_PREMIUM_FIX_GRADE_A_COUNT) - count;
    // The text for B is used until five picks are counted, then the one for A. A count of 3 gives
    // 2 and 7 with the B text; a count of 5 gives 0 and 5 with the A text. Both numbers are passed
    // either way.
    return lang_text(to_b > 0 ? before_b : before_a, to_b, to_a);
}

bool equipment_fix_grade_info_manager::reset(bool in_is_save) {
    // Only the counts are cleared; the pairs stay, so the manager remains usable without being
    // rebuilt.
    for (equipment_fix_grade_info& counter : counters_) counter.reset();
    if (in_is_save) data::save_data_fix_grade::getInstance().save();
    return true;
}

// Empty means that every count is 0; the vector itself always holds its seven counters.
bool equipment_fix_grade_info_manager::is_empty() const {
    return std::all_of(counters_.begin(), counters_.end(),
                       [](const auto& in_counter) { return in_counter.count() == 0; });
}

engine::json equipment_fix_grade_info_manager::save_info() const { return lists::save(counters_); }

bool equipment_fix_grade_info_manager::load_info(const engine::json& in_data) {
    for (const engine::json* entry : lists::entries(in_data)) {
        equipment_fix_grade_info* counter = find(counters_, (*entry)[equipment_fix_grade_info::KEY_GRADE_TYPE].as_int(),
                                                 (*entry)[equipment_fix_grade_info::KEY_EQUIPMENT_TYPE].as_int());
        // Entries for an unknown pair are skipped, and a counter without an entry keeps the count
        // it had.
        if (counter != nullptr) counter->count((*entry)[equipment_fix_grade_info::KEY_COUNT].as_int());
    }
    // True says only that there was data, not that an entry matched.
    return !in_data.is_null();
}

} // namespace packbound::logic::equipment
