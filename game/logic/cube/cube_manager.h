#pragma once

#include <optional>
#include <string>

#include "engine/runtime/singleton.h"
#include "game/logic/cube/util/util_equip.h"
#include "game/logic/cube/util/util_info.h"
#include "game/logic/cube/util/util_pick.h"
#include "game/logic/cube/util/util_sell.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/stat_obj/stat_obj_facade.h"

namespace packbound::logic::cube {

/// The one entry point for acting on cubes: picks, equipping, selling, names and the events about them.
class cube_manager : public stat_obj::stat_obj_facade,
                     public util::util_pick,
                     public util::util_equip,
                     public engine::singleton<cube_manager> {
public:
    /// The inventory index put on a pet, or -1.
    static constexpr engine::event<int> EVENT_EQUIP{"event_equip"};

    /// Stores a copy of a reward, saved and synced; false when the inventory refuses it.
    bool take(const info::cube_info* in_info);
    /// Sells one cube, worn or locked or not; the gold paid, or 0.
    int sell(int in_inventory_index, bool in_need_notice = true, bool in_need_dispatch = true,
             bool in_need_send_server = true, bool in_need_unequip = true, bool in_save = true) {
        return sell_.sell(in_inventory_index, in_need_notice, in_need_dispatch, in_need_send_server, in_need_unequip,
                          in_save);
    }
    /// Offers to sell the unlocked, unworn cubes; false when there are none.
    bool sell_all_confirm() { return sell_.sell_all_confirm(); }
    /// Asks before a paid pick; false without a callback.
    bool show_pick_confirm_popup(int in_grade_type, engine::callback<> in_callback);

    /// -1 when there is no such cube.
    int get_cube_index_using_inventory_index(int in_inventory_index) const;
    /// Null for an index that is no pet with cubes.
    const data::cube_pet_data* get_cube_pet_data(int in_pet_index) const;
    /// Whether the left cube is listed first: locked, then by grade, level and row. A strict order for sorting.
    /// Negative when the left cube comes first, positive when the right one does, 0 when they tie.
    static int sort_inventory(const info::cube_info* in_left, const info::cube_info* in_right);

    /// A cube is named after its pet; empty when the row or the pet is unknown.
    std::string str_name(int in_cube_index, bool in_with_level) const;
    std::string str_name_using_data(const data::cube_data* in_data, bool in_with_level) const;

    /// The rolled stats and options of a new cube of the row; none for no row.
    std::optional<std::vector<obj::stat_data>> stat_make(const data::cube_data* in_data) const;
    std::vector<ability::data::ability_stat_data> ability_make(const data::cube_data* in_data) const;

    bool dispatch_equip(int in_inventory_index) {
        dispatch_event(EVENT_EQUIP, in_inventory_index);
        return true;
    }

private:
    util::util_info info_;
    util::util_sell sell_{*this};
};

} // namespace packbound::logic::cube
