#pragma once

#include <array>
#include <string>

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/util/util_equip.h"
#include "game/logic/equipment/util/util_pick.h"
#include "game/logic/equipment/util/util_sell.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/stat_obj/stat_obj_facade.h"

namespace packbound::logic::equipment {

/// The one entry point for acting on equipment: picks, equipping, selling, buying, texts and the events about them.
class equipment_manager : public stat_obj::stat_obj_facade,
                          public util::util_pick,
                          public util::util_equip,
                          public engine::singleton<equipment_manager> {
public:
    /// The slot, and the inventory index put into it or -1.
    static constexpr engine::event<int, int> EVENT_EQUIP{"event_equip"};
    static constexpr engine::event<> EVENT_REFRESH_NEW{"event_refresh_new"};

    /// Buys a copy of an offered piece at the price that it carries; answers a code as the picks do.
    int buy(const info::equipment_info* in_info);
    /// Stores a copy of a reward, saved and synced; false when the inventory refuses it.
    bool take(const info::equipment_info* in_info);
    /// Grants and equips the weapon and shield with which a full set starts.
    bool add_basic_equipment(int in_full_set_index);
    /// Sells one piece, worn or locked or not; the gold paid, or 0.
    int sell(int in_inventory_index, bool in_need_notice = true, bool in_need_dispatch = true,
             bool in_need_send_server = true, bool in_need_unequip = true, bool in_save = true) {
        return sell_.sell(in_inventory_index, in_need_notice, in_need_dispatch, in_need_send_server, in_need_unequip,
                          in_save);
    }
    /// Offers to sell the unlocked, unworn pieces of a type or of TYPE_ALL; false when there are none.
    bool sell_all_confirm(int in_type) { return sell_.sell_all_confirm(in_type); }
    /// Asks before a paid premium pick; false without a callback.
    bool show_pick_premium_confirm_popup(int in_grade_type, int in_equipment_type, engine::callback<> in_callback);

    bool is_lava_set(const info::equipment_info* in_weapon, const info::equipment_info* in_shield,
                     const info::equipment_info* in_accessory) const;
    /// Whether screens show a grade for this row.
    bool has_grade(int in_equipment_index, int in_type) const;
    // These answer -1 when there is none.
    int get_equipment_index_using_inventory_index(int in_inventory_index) const;
    int get_equipment_base_index_using_inventory_index(int in_inventory_index) const;
    int get_random_equipment_index_using_base_index(int in_base_index) const;

    /// Negative when the left piece is listed first, positive when the right one is, 0 for either: locked first, then
    /// by higher grade, higher level, lower type and higher row. For a stable sort.
    static int sort_inventory(const info::equipment_info* in_left, const info::equipment_info* in_right);

    std::string str_name(const base_data::equipment_base_data* in_base) const;
    std::string str_name_with_grade(const std::string& in_name, int in_grade) const;
    /// Who may wear a row; empty when anyone may.
    std::string str_equip_type(int in_unit_type, int in_unit_range, int in_unit_index) const;

    bool dispatch_equip(int in_slot, int in_inventory_index) {
        dispatch_event(EVENT_EQUIP, in_slot, in_inventory_index);
        return true;
    }

    /// Clears the "new" mark of the weapon (0), shield (1) or accessory (2) tab; false when it was clear.
    bool view_tab(int in_tab);
    void reset();
    engine::json save() const;
    bool load(const engine::json& in_data);

private:
    std::array<bool, 3> is_new_{};
    util::util_sell sell_{*this};
};

} // namespace packbound::logic::equipment
