#include "game/logic/stat_obj/stat_obj_info.h"

#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/stat_obj/stat_list.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/obj/unit/stat/stat_manager.h"

namespace packbound::logic::stat_obj {

stat_obj_info::stat_obj_info(int in_inventory_index, int in_obj_index)
    : inventory_index_(in_inventory_index), obj_index_(in_obj_index) {}

double stat_obj_info::sell_cost() const { return std::min(sell_cost_, equipment::equipment_enum::SELL_COST_MAX); }

const obj::stat_data* stat_obj_info::get_stat(int in_position) const {
    return stat_vec_ ? lists::at(*stat_vec_, in_position) : nullptr;
}

const obj::stat_data* stat_obj_info::get_stat_using_index(int in_stat_index) const {
    return stat_vec_ ? lists::find_index(*stat_vec_, in_stat_index) : nullptr;
}

obj::stat_data stat_obj_info::with_reinforcement(obj::stat_data in_stat) const {
    in_stat.value(in_stat.value() + (obj::stat_manager::getInstance().is_percent_unit(in_stat.index())
                                         ? reinforcement_add_ratio_percent_
                                         : in_stat.value() * reinforcement_add_ratio_));
    return in_stat;
}

std::optional<std::vector<obj::stat_data>> stat_obj_info::stat_include_reinforcement_vec() const {
    if (!stat_vec_ || stat_vec_->empty()) return std::nullopt;
    std::vector<obj::stat_data> stats = *stat_vec_;
    for (obj::stat_data& stat : stats) stat = with_reinforcement(stat);
    return stats;
}

std::optional<obj::stat_data> stat_obj_info::get_stat_include_reinforcement_using_index(int in_stat_index) const {
    const obj::stat_data* stat = get_stat_using_index(in_stat_index);
    if (!stat) return std::nullopt;
    return with_reinforcement(*stat);
}

void stat_obj_info::set_stat_vec(std::optional<std::vector<obj::stat_data>> in_stats) {
    stat_vec_ = std::move(in_stats);
    sort_stat_vec();
}

bool stat_obj_info::sort_stat_vec() {
    if (!stat_vec_ || stat_vec_->empty()) return false;
    sort_stats(*stat_vec_);
    return true;
}

void stat_obj_info::clone_common(const stat_obj_info& in_source) {
    lv_ = in_source.lv_;
    obj_index_ = in_source.obj_index_;
    reinforcement_add_ratio_ = in_source.reinforcement_add_ratio_;
    reinforcement_add_ratio_percent_ = in_source.reinforcement_add_ratio_percent_;
    stat_vec_ = in_source.stat_vec_;
    ability_vec_ = in_source.ability_vec_;
}

engine::json stat_obj_info::save_common() const {
    return engine::json::object({{"in_i", inventory_index()},
                                 {"e_i", obj_index_},
                                 {"l", lv_},
                                 {"i_l", is_lock_},
                                 {"s", stat_vec_ ? lists::save(*stat_vec_) : engine::json()}});
}

void stat_obj_info::load_common(const engine::json& in_data) {
    inventory_index_ = in_data["in_i"].as_int(-1);
    obj_index_ = in_data["e_i"].as_int(-1);
    lv_ = in_data["l"].as_int();
    is_lock_ = in_data["i_l"].as_bool();
    const engine::json& stats = in_data["s"];
    stat_vec_ = stats.is_null() ? std::nullopt : std::optional(load_stats(stats));
}

const stat_obj_info::ability_stat_data* option_at(const stat_obj_info& in_item, int in_position) {
    const std::vector<stat_obj_info::ability_stat_data>* const abilities = in_item.ability_vec();
    return abilities ? lists::at(*abilities, in_position) : nullptr;
}

} // namespace packbound::logic::stat_obj
