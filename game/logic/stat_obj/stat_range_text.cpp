#include "game/logic/stat_obj/stat_obj_facade.h"

#include "engine/runtime/numbers.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/user_currency.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::stat_obj {

std::string stat_obj_facade::str_stat_min_max(const equipment::data::equipment_stat_minmax_data& in_range) const {
    const obj::stat_manager& stats = obj::stat_manager::getInstance();
    const double min = stats.convert_value(in_range.index(), in_range.min());
    const double max = stats.convert_value(in_range.index(), in_range.max());
    return fill_text(min == max ? "{0}{2}" : "{0}~{1}{2}", min, max, stats.str_unit(in_range.index()));
}

} // namespace packbound::logic::stat_obj
