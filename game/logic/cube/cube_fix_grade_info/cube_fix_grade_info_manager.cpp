/*
 * Counts picks per grade type towards the sure grade A and words the number that remains. The
 * methods that take a grade type look it up with find_counter, so the list alone decides which
 * kinds have a counter, and the others get each method's refusal value. The counts live in memory,
 * and nothing here writes them to a save.
 */
#include "game/logic/cube/cube_fix_grade_info/cube_fix_grade_info_manager.h"

#include <algorithm>

#include "game/logic/lang/lang_manager.h"

namespace packbound::logic::cube {

namespace {

/// The counter of that grade type, or null.
template <class Items> auto find_counter(Items& in_items, int in_grade_type) -> decltype(&in_items.front()) {
    // The return type follows the list: a const list gives a pointer to const, as get_count needs,
    // and a mutable one lets add_count write.
    for (auto& item : in_items)
        if (item.grade_type == in_grade_type) return &item;
    return nullptr;
}

} // namespace

int cube_fix_grade_info_manager::get_count(int in_grade_type) const {
    const cube_fix_grade_info* item = find_counter(items_, in_grade_type);
    return item ? item->count : -1;
}

int cube_fix_grade_info_manager::add_count(int in_grade_type) {
    cube_fix_grade_info* item = find_counter(items_, in_grade_type);
    if (!item) return 0;
    // The count has no ceiling here; it runs on until reset_count or reset sets it back to 0.
    ++item->count;
    cube_connect_manager::getInstance().pick_count_add(in_grade_type);
    return item->count;
}

bool cube_fix_grade_info_manager::reset_count(int in_grade_type) {
    cube_fix_grade_info* item = find_counter(items_, in_grade_type);
    if (!item) return false;
    item->count = 0;
    return true;
}

bool cube_fix_grade_info_manager::load_from_server(int in_grade_type, int in_count) {
    cube_fix_grade_info* item = find_counter(items_, in_grade_type);
    if (!item) return false;
    item->count = in_count;
    return true;
}

bool cube_fix_grade_info_manager::is_enable_type(int in_grade_type) const {
    return find_counter(items_, in_grade_type) != nullptr;
}

std::string cube_fix_grade_info_manager::str_desc(int in_grade_type) const {
    const cube_fix_grade_info* item = find_counter(items_, in_grade_type);
    if (!item) return {};
    // The limit is 6, so a count of 0 says 6 remain and a count of 5 says 1; from 6 on the text is
    // empty.
    const int remaining = cube_enum::PICK_FIX_GRADE_A_COUNT - item->count;
    return remaining > 0 ? lang_text(lang_enum::TXT_CUBE_FIX, remaining) : std::string();
}

bool cube_fix_grade_info_manager::is_empty() const {
    return !items_.empty() && std::none_of(items_.begin(), items_.end(),
                                           [](const cube_fix_grade_info& in_item) { return in_item.count > 0; });
}

void cube_fix_grade_info_manager::reset() {
    for (cube_fix_grade_info& item : items_) item.count = 0;
}

} // namespace packbound::logic::cube
