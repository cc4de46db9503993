/*
 * Answers for an item's price, stats and options, and works out its reinforced stats. The stat
 * list may be absent, and then the lookups give null and the reinforced forms give nullopt. Both
 * reinforced forms pass copies through with_reinforcement, so the stored stats keep their rolled
 * values and the bonus cannot pile up over repeated calls.
 */
#include "game/logic/stat_obj/stat_obj_info.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/stat_obj/stat_list.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::stat_obj {
namespace {

// A percent stat gains the percent bonus; any other gains the ratio times its own value.
obj::stat_data with_reinforcement(obj::stat_data in_stat, const stat_obj_info& in_item) {
    // A flat stat of 200 with a ratio of 0.1 becomes 200 + 20 = 220. A percent stat of 5 with a
    // percent bonus of 2 becomes 7, whatever the ratio is.
    in_stat.value(in_stat.value() + (obj::stat_manager::getInstance().is_percent_unit(in_stat.index())
                                         ? in_item.reinforcement_add_ratio_percent()
                                         : in_stat.value() * in_item.reinforcement_add_ratio()));
    return in_stat;
}

} // namespace

stat_obj_info::stat_obj_info(int in_inventory_index, int in_obj_index)
    : inventory_index_(in_inventory_index), obj_index_(in_obj_index) {}

double stat_obj_info::sell_cost() const { return std::min(sell_cost_, equipment::equipment_enum::SELL_COST_MAX); }

const obj::stat_data* stat_obj_info::get_stat(int in_position) const {
    return stat_vec_ ? lists::at(*stat_vec_, in_position) : nullptr;
}

const obj::stat_data* stat_obj_info::get_stat_using_index(int in_stat_index) const {
    return stat_vec_ ? lists::find_index(*stat_vec_, in_stat_index) : nullptr;
}

std::optional<std::vector<obj::stat_data>> stat_obj_info::stat_include_reinforcement_vec() const {
    // An empty list counts as a missing one, so a caller that gets a vector can rely on at least
    // one stat.
    if (!stat_vec_ || stat_vec_->empty()) return std::nullopt;
    std::vector<obj::stat_data> stats = *stat_vec_;
    for (obj::stat_data& stat : stats) stat = with_reinforcement(stat, *this);
    return stats;
}

std::optional<obj::stat_data> stat_obj_info::get_stat_include_reinforcement_using_index(int in_stat_index) const {
    const obj::stat_data* stat = get_stat_using_index(in_stat_index);
    if (!stat) return std::nullopt;
    return with_reinforcement(*stat, *this);
}

bool stat_obj_info::sort_stat_vec() {
    if (!stat_vec_ || stat_vec_->empty()) return false;
    // Sorts in place, so a position used with get_stat before this call may name another stat
    // after it.
    sort_stats(*stat_vec_);
    return true;
}

const stat_obj_info::ability_stat_data* option_at(const stat_obj_info& in_item, int in_position) {
    // Goes through the virtual getter and not the field, so a derived class that overrides
    // ability_vec has its own list searched.
    const std::vector<stat_obj_info::ability_stat_data>* const abilities = in_item.ability_vec();
    return abilities ? lists::at(*abilities, in_position) : nullptr;
}

} // namespace packbound::logic::stat_obj
