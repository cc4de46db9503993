#pragma once

#include <array>
#include <utility>

#include "game/logic/cube/data/cube_data.h"
#include "game/logic/stat_obj/stat_obj_info.h"

namespace packbound::logic::cube::info {

/// One cube, the equipment of a pet, with the stats and options rolled for it.
class cube_info : public stat_obj::stat_obj_info {
public:
    using stat_obj_info::stat_obj_info;

    engine::json save() const;
    /// False for null.
    bool load(const engine::json& in_data);
    /// Copies everything but the inventory index and the lock; false for null.
    bool clone(const cube_info* in_source);
    /// Rolls stats and options; false without a row.
    bool make_all_stat();
    /// Cubes have no stat reset: nothing changes; true.
    bool stat_reset() { return true; }
    /// The option at a position, or null.
    const ability_stat_data* get_ability(int in_position) const { return stat_obj::option_at(*this, in_position); }
    /// Flips the lock, saves, tells the screens and syncs; true.
    bool toggle_lock();

    int cube_index() const { return obj_index(); }
    using stat_obj_info::lv;
    /// Sets the level and saves the inventory.
    void lv(int in_lv);
    int ability_size() const { return stat_obj::option_count(*this); }
    /// The lines of an item panel: stats and options.
    int total_stat_size() const;
    /// Null for a cube whose row the table lacks, which the inventory never accepts.
    const cube::data::cube_data* data() const;
    /// The row's price, at most equipment_enum::SELL_COST_MAX; 0 without a row.
    double sell_cost() const override;

    /// Takes the level, the lock and up to four stats (a stat index or value of -1 is no stat) from a server's list;
    /// the options stay as they are. Nothing sends such a list.
    void load_from_server(int in_lv, const std::array<std::pair<int, double>, 4>& in_stats, bool in_is_lock);
};

} // namespace packbound::logic::cube::info
