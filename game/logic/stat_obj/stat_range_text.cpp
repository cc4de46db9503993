/*
 * Words a stat's range by converting both ends through stat_manager and adding the unit once at
 * the end.
 */
#include "game/logic/stat_obj/stat_range_text.h"

#include "engine/runtime/numbers.h"
#include "game/logic/lang/lang_manager.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::stat_obj {

std::string str_stat_range(const equipment::data::equipment_stat_minmax_data& in_range) {
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    const double min = stats.convert_value(in_range.index(), in_range.value_min());
    const double max = stats.convert_value(in_range.index(), in_range.value_max());
    // The ends are compared after conversion, as the player would see them: 40 and 40 give "40",
    // while 2 and 5 with the unit "%" give "2~5%".
    return fill_text(min == max ? "{0}{2}" : "{0}~{1}{2}", min, max, stats.str_unit(in_range.index()));
}

} // namespace packbound::logic::stat_obj
