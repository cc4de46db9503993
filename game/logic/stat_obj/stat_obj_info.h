#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/json.h"
#include "game/logic/ability/data/ability_stat_data.h"
#include "game/logic/util/item_store.h"
#include "game/obj/unit/stat/stat_data.h"

namespace packbound::logic::stat_obj {

/// What equipment and cubes have in common: a place in a collection, a table row, a level, a lock, stats and options.
class stat_obj_info : public engine::object {
public:
    using ability_stat_data = ability::data::ability_stat_data;

    stat_obj_info(int in_inventory_index, int in_obj_index);

    const obj::stat_data* get_stat(int in_position) const;
    const obj::stat_data* get_stat_using_index(int in_stat_index) const;
    std::optional<obj::stat_data> get_stat_include_reinforcement_using_index(int in_stat_index) const;
    /// Nothing when the item has no stats.
    std::optional<std::vector<obj::stat_data>> stat_include_reinforcement_vec() const;
    int stat_size() const { return stat_vec_ ? static_cast<int>(stat_vec_->size()) : 0; }

protected:
    /// Orders the stats by rising stat index; false when there are none.
    bool sort_stat_vec();

public:
    /// -1 for an item that no collection holds, such as a preview or a reward not yet taken.
    int inventory_index() const { return inventory_index_; }
    /// The index of the item's table row.
    int obj_index() const { return obj_index_; }
    int lv() const { return lv_; }
    /// The stored gold that selling pays, never above equipment_enum::SELL_COST_MAX; the stored value keeps its own.
    virtual double sell_cost() const;
    /// The rolled stats by rising stat index, without the reinforcement bonus; null for an item without a stat list.
    const std::vector<obj::stat_data>* stat_vec() const { return stat_vec_ ? &*stat_vec_ : nullptr; }
    /// The share of their own value that reinforcement adds to flat stats.
    double reinforcement_add_ratio() const { return reinforcement_add_ratio_; }
    /// The amount that reinforcement adds to percent stats.
    double reinforcement_add_ratio_percent() const { return reinforcement_add_ratio_percent_; }
    bool is_lock() const { return is_lock_; }
    virtual std::string name() const { return {}; }
    /// Which of two grammatical forms of a message follows the name.
    virtual int name_sub_type() const { return -1; }
    /// The options; null for an item without an option list.
    virtual const std::vector<ability_stat_data>* ability_vec() const {
        return ability_vec_ ? &*ability_vec_ : nullptr;
    }
    void inventory_index(int in_inventory_index) { inventory_index_ = in_inventory_index; }

protected:
    int inventory_index_;
    int obj_index_;
    int lv_ = 1;
    double sell_cost_ = 0;
    bool is_lock_ = false;
    std::optional<std::vector<obj::stat_data>> stat_vec_;
    std::optional<std::vector<ability_stat_data>> ability_vec_;
    double reinforcement_add_ratio_ = 0;
    double reinforcement_add_ratio_percent_ = 0;
};

// Equipment and cubes count and pick their options alike.
inline int option_count(const stat_obj_info& in_item) {
    return in_item.ability_vec() ? static_cast<int>(in_item.ability_vec()->size()) : 0;
}
const stat_obj_info::ability_stat_data* option_at(const stat_obj_info& in_item, int in_position);

// The collections number their records by the inventory index.
inline int store_index(const stat_obj_info& in_item) { return in_item.inventory_index(); }
inline void set_store_index(stat_obj_info& in_item, int in_index) { in_item.inventory_index(in_index); }

} // namespace packbound::logic::stat_obj
