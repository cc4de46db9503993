#pragma once

#include <optional>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/cube/util/util_equip.h"
#include "game/logic/cube/util/util_info.h"
#include "game/logic/cube/util/util_pick.h"
#include "game/logic/cube/util/util_sell.h"
#include "game/logic/cube/util/util_stat.h"
#include "game/logic/enums.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/stat_obj/stat_range_text.h"

namespace packbound::logic::cube {

/// The one entry point for acting on cubes: picks, equipping, selling, names and the events about them.
class cube_manager : public engine::event_dispatcher, public engine::singleton<cube_manager> {
public:
    /// Always -1: a pick refreshes every row.
    static constexpr engine::event<int> EVENT_REFRESH_PICK{"event_refresh_pick"};
    /// The inventory index put on a pet, or -1.
    static constexpr engine::event<int> EVENT_EQUIP{"event_equip"};
    static constexpr engine::event<> EVENT_SELL{"event_sell"};
    /// The touched cube's inventory index, and the state that its screen gives.
    static constexpr engine::event<int, unsigned> EVENT_TOUCH{"event_touch"};
    /// The inventory index of the cube whose lock was toggled.
    static constexpr engine::event<int> EVENT_REFRESH_ITEM{"event_refresh_item"};
    // Nobody sends or hears these two; they carry a type.
    static constexpr engine::event<int> EVENT_REFRESH_SHOP{"event_refresh_shop"};
    static constexpr engine::event<int> EVENT_REFRESH_SHOP_AFTER_GET{"event_refresh_shop_after_get"};

    // Owned cubes.
    /// Stores a copy of a reward, saved and synced; false when the inventory refuses it.
    bool take(const info::cube_info* in_info);
    /// -1 when there is no such cube.
    int get_cube_index_using_inventory_index(int in_inventory_index) const;
    /// The rolled stats and options of a new cube of the row; none for no row.
    std::optional<std::vector<obj::stat_data>> stat_make(const data::cube_data* in_data) const;
    std::optional<std::vector<ability::data::ability_stat_data>> ability_make(const data::cube_data* in_data) const;
    /// Whether the left cube is listed first: locked, then by grade, level and row. A strict order for sorting.
    /// Negative when the left cube comes first, positive when the right one does, 0 when they tie.
    static int sort_inventory(const info::cube_info* in_left, const info::cube_info* in_right);

    // Wearing, by the rules of util::util_equip.
    unsigned is_enable_equip(int in_pet_index, int in_level, int in_inventory_index,
                             bool in_check_already_equipped) const {
        return equip_.is_enable_equip(in_pet_index, in_level, in_inventory_index, in_check_already_equipped);
    }
    bool set_equip(int in_pet_index, int in_inventory_index, bool in_need_save, bool in_need_notice) {
        return equip_.set_equip(in_pet_index, in_inventory_index, in_need_save, in_need_notice);
    }
    bool unequip_all(int in_inventory_index) { return equip_.unequip_all(in_inventory_index); }
    bool is_equipped_using_info(const info::cube_info* in_info) const { return equip_.is_equipped_using_info(in_info); }
    bool is_equipped(int in_inventory_index) const { return equip_.is_equipped(in_inventory_index); }
    /// Sells one cube, worn or locked or not; the gold paid, or 0.
    int sell(int in_inventory_index, bool in_need_notice, bool in_need_dispatch, bool in_need_send_server,
             bool in_need_unequip, bool in_save) {
        return sell_.sell(in_inventory_index, in_need_notice, in_need_dispatch, in_need_send_server, in_need_unequip,
                          in_save);
    }
    /// Offers to sell the unlocked, unworn cubes; false when there are none.
    bool sell_all_confirm() { return sell_.sell_all_confirm(); }

    // Names and texts.
    /// A cube is named after its pet; empty when the row or the pet is unknown.
    std::string str_name(int in_cube_index, bool in_with_level) const;
    std::string str_name_using_data(const data::cube_data* in_data, bool in_with_level) const;
    /// "25~63", "1~3%" or "150".
    std::string str_stat_min_max(const equipment::data::equipment_stat_minmax_data& in_range) const {
        return stat_obj::str_stat_range(in_range);
    }
    /// Null for an index that is no pet with cubes.
    const data::cube_pet_data* get_cube_pet_data(int in_pet_index) const;

    // Picks, whose kinds are named by cube_enum::GRADE_*. They need a login and room in the bag.
    int pick_normal();
    int pick_normal_51();
    int pick_grade_a_51();
    int pick_normal_free(bool in_use_card) { return pick_free(cube_enum::GRADE_NORMAL, in_use_card); }
    int pick_normal_51_free(bool in_use_card) { return pick_free(cube_enum::GRADE_NORMAL_51, in_use_card); }
    int pick_grade_a_51_free(bool in_use_card) { return pick_free(cube_enum::GRADE_A_51, in_use_card); }
    int pick_free(int in_grade_type, bool in_use_card);
    std::optional<std::vector<const data::cube_data*>> get_pick_enable_vec(int in_grade) const {
        return pick_.get_pick_enable_vec(in_grade);
    }
    /// Asks before a paid pick; false without a callback.
    bool show_pick_confirm_popup(int in_grade_type, engine::callback<> in_callback);

    void dispatch_refresh_item(int in_inventory_index) { dispatch_event(EVENT_REFRESH_ITEM, in_inventory_index); }
    void dispatch_sell() { dispatch_event(EVENT_SELL); }
    bool dispatch_equip(int in_inventory_index) {
        dispatch_event(EVENT_EQUIP, in_inventory_index);
        return true;
    }
    bool dispatch_touch(int in_inventory_index, unsigned in_equip_state) {
        dispatch_event(EVENT_TOUCH, in_inventory_index, in_equip_state);
        return true;
    }
    void dispatch_refresh_shop(int in_type) { dispatch_event(EVENT_REFRESH_SHOP, in_type); }
    void dispatch_refresh_shop_after_get(int in_type) { dispatch_event(EVENT_REFRESH_SHOP_AFTER_GET, in_type); }

private:
    // The helpers, made in this order.
    util::util_equip equip_;
    util::util_sell sell_;
    util::util_stat stat_;
    util::util_info info_;
    util::util_pick pick_;
};

} // namespace packbound::logic::cube
