#pragma once

#include <optional>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/obj/unit/data/unit_ability_data.h"
#include "game/obj/unit/stat/unit_stat.h"

namespace packbound::logic::dress::full_set::data {
class full_set_data;
}

namespace packbound::obj {

/// Composes the hero's level and stats from its table row, its full set and its pets, and sells it experience.
class hero_manager : public engine::event_dispatcher, public engine::singleton<hero_manager> {
public:
    static constexpr engine::event<> EVENT_REFRESH{"event_refresh"};

    /// 0 until the hero table is loaded.
    int level() const;
    /// The last composition. Whoever changes one of its inputs calls refresh_stat.
    const unit_stat& stat() const { return stat_; }
    /// The abilities of what the hero wears, in the duel of its loadout; nothing without a current full set.
    std::optional<unit_ability_data> ability_data() const;
    int calc_level(double in_exp) const;
    std::optional<unit_stat> base_stat(bool in_include_rebirth = true) const;
    bool rebirth_buff(unit_stat& in_stat) const;
    /// Composes `stat` anew. Without `in_ability_data` the hero's own is used.
    bool refresh_stat(const unit_ability_data* in_ability_data, bool in_is_pvp_mode);
    // The steps of that composition, for screens that show it in parts.
    bool stat_buff(unit_stat& in_stat, const logic::dress::full_set::data::full_set_data& in_full_set) const;
    bool stat_buff_equipment_pvp(unit_stat& in_stat) const;
    bool stat_buff_passive(unit_stat& in_stat, const unit_ability_data& in_ability_data) const;
    /// Buys the experience missing to the next level.
    bool level_up();
    bool dispatch_refresh() {
        dispatch_event(EVENT_REFRESH);
        return true;
    }
    bool reset();
    /// Tells the player when the hero's level is too low.
    bool check_enough_level(int in_level) const;
    bool show_manage_popup(bool in_is_hero, int in_pet_index) const;
    bool rebirth_stat_reset(bool in_need_refresh);

private:
    unit_stat stat_;
};

} // namespace packbound::obj
