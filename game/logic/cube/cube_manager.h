#pragma once

#include <optional>
#include <string>

#include "engine/runtime/singleton.h"
#include "game/logic/cube/util/util_equip.h"
#include "game/logic/cube/util/util_info.h"
#include "game/logic/cube/util/util_pick.h"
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
    /// Offers to sell the unlocked, unworn cubes; false when there are none.
    bool sell_all_confirm();
    /// Asks before a paid pick; false without a callback.
    bool show_pick_confirm_popup(int in_grade_type, engine::callback<> in_callback);

    /// -1 when there is no such cube.
    int get_cube_index_using_inventory_index(int in_inventory_index) const;
    /// Null for an index that is no pet with cubes.
    const data::cube_pet_data* get_cube_pet_data(int in_pet_index) const;
    /// Whether the left cube is listed first: locked, then by grade, level and row. A strict order for sorting.
    static bool sort_inventory(const info::cube_info* in_left, const info::cube_info* in_right);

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
    stat_obj::stat_obj_info* find_owned(int in_inventory_index) const override;
    void unequip_owned(const stat_obj::stat_obj_info& in_item) override;
    bool remove_owned(int in_inventory_index, bool in_save) override;
    void save_inventory() override;
    const char* sell_reason() const override { return log::log_enum::GOODS_REASON_CUBE_SELL; }
    std::string str_sold(const stat_obj::stat_obj_info& in_item, const std::string& in_gold) const override;
    void report_sell(int in_inventory_index) override;
    void report_sell_all(int in_gold, const std::string& in_indexes) override;

    util::util_info info_;
};

} // namespace packbound::logic::cube
