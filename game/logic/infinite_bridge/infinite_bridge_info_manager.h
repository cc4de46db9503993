#pragma once

#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/data/unit_inventory_data.h"

namespace packbound::logic::infinite_bridge {

/// The player's progress on the infinite bridge. Every change of a floor or count is saved at once.
class infinite_bridge_info_manager : public engine::event_dispatcher,
                                     public engine::singleton<infinite_bridge_info_manager> {
public:
    /// The rebirths completed.
    int revival_count() const { return revival_count_; }
    void revival_count(int in_count);
    /// The floor on which the next run starts.
    int current_stage() const { return current_stage_; }
    /// Raises the highest floor with it.
    void current_stage(int in_stage);
    int max_stage() const { return max_stage_; }
    void max_stage(int in_stage);
    /// The floor at which runs stop following each other by themselves, or -1 for none.
    int reserve_stage() const { return reserve_stage_; }
    void reserve_stage(int in_stage);
    /// Whether the hub's start leads to the bridge instead of the campaign. Never saved.
    bool is_mode() const { return is_mode_; }
    void is_mode(bool in_is_mode);
    /// The loadout of the rebirth battle's boss, which the bridge's battle fills in place. Never saved.
    obj::unit_inventory_data& rebirth_keeper_data() { return rebirth_keeper_data_; }
    int rebirth_keeper_lv() const { return rebirth_keeper_data_.lv; }
    std::string rebirth_keeper_name() const;
    bool has_speed_5x() const { return true; }

    /// The player moved to another floor.
    static constexpr engine::event<> EVENT_REFRESH{"event_refresh"};
    static constexpr engine::event<> EVENT_REFRESH_MODE{"event_refresh_mode"};

    bool load(const engine::json& in_data);
    engine::json save() const;
    /// Puts the progress back to its start; true.
    bool reset();
    /// Counts a rebirth, won on the given floor, and starts over from the first floor; true.
    bool revival(int in_stage_lv);
    /// Back to the first floor, without a reservation; true.
    bool move_1f();
    /// Keeps the reservation; false below the first floor.
    bool move_stage(int in_stage_lv);
    /// Sets or, with -1, clears the reservation; true.
    bool reserve_stage_set(int in_stage_lv, bool in_is_notice);

private:
    int revival_count_ = 0;
    int current_stage_ = 1;
    int max_stage_ = 1;
    int reserve_stage_ = -1;
    bool is_mode_ = false;
    obj::unit_inventory_data rebirth_keeper_data_;
};

} // namespace packbound::logic::infinite_bridge
