#pragma once

#include "game/logic/equipment/base_data/equipment_base_data.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/stat_obj/stat_obj_info.h"

namespace packbound::logic::equipment::info {

/// One piece of equipment with the stats rolled for it, its price and its reinforcement level.
class equipment_info : public stat_obj::stat_obj_info {
public:
    equipment_info(int in_inventory_index, int in_equipment_index);

    engine::json save() const;
    /// False for null.
    bool load(const engine::json& in_data);
    /// Rolls price and stats afresh; false without a row. The caller saves.
    bool make_all_stat();
    /// Rolls new values for the stats that the piece has. The caller saves.
    bool stat_reset();
    /// Copies everything but the inventory index and the lock.
    bool clone(const equipment_info& in_source);
    bool set_pay_info(int in_pay_type, double in_cost);
    /// Flips the lock, saves, tells the screens and syncs.
    bool toggle_lock();
    using stat_obj_info::lv;
    /// Sets the reinforcement level and saves the inventory.
    void lv(int in_lv);
    /// Takes level, sell cost and lock, and the four stats as index and value but those holding -1; the three options
    /// of index, value and probability are ignored.
    void load_from_server(int in_lv, double in_sell_cost, int in_stat_index1, double in_stat_value1, int in_stat_index2,
                          double in_stat_value2, int in_stat_index3, double in_stat_value3, int in_stat_index4,
                          double in_stat_value4, int in_ability_index1, double in_ability_value1,
                          double in_ability_prob1, int in_ability_index2, double in_ability_value2,
                          double in_ability_prob2, int in_ability_index3, double in_ability_value3,
                          double in_ability_prob3, bool in_is_lock);

    int equipment_index() const { return obj_index(); }
    int pay_type() const { return pay_type_; }
    double cost() const { return cost_; }
    // Each is -1 without its row.
    int base_index() const;
    int type() const;
    /// Always the options of the row.
    const std::vector<ability_stat_data>* ability_vec() const override;
    int ability_size() const { return stat_obj::option_count(*this); }
    const ability_stat_data* get_ability(int in_position) const { return stat_obj::option_at(*this, in_position); }
    /// The lines of an item panel: stats, options and the sub-equipment.
    int total_stat_size() const;
    /// The table rows; null for a piece whose row the tables lack, which no collection accepts.
    const equipment::data::equipment_data* data() const;
    const equipment::base_data::equipment_base_data* base_data() const;
    std::string name() const override;
    int name_sub_type() const override;

private:
    int pay_type_ = 0;
    double cost_ = -1;
    // The rows are held by their keys, so a table read again never leaves a piece holding a row it has freed.
    int data_key_ = -1;
    int base_data_key_ = -1;
};

} // namespace packbound::logic::equipment::info
