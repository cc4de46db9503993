#pragma once

#include <array>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/util/util_equip.h"
#include "game/logic/equipment/util/util_pick.h"
#include "game/logic/equipment/util/util_sell.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/stat_obj/stat_range_text.h"

namespace packbound::logic::equipment {

namespace info {
class equipment_info_manager;
}

/// The capacity checks that come before any payment or card: a single piece, and ten.
bool inventory_is_full();
bool inventory_lacks_room_for_ten();

/// The one entry point for acting on equipment: picks, equipping, selling, buying, texts and the events about them.
class equipment_manager : public engine::event_dispatcher, public engine::singleton<equipment_manager> {
public:
    using rows = util::util_pick::rows;
    // The refreshes of the shop carry the equipment type concerned, or -1 for all; a pick's refresh carries -1.
    static constexpr engine::event<int> EVENT_REFRESH_SHOP{"event_refresh_shop"};
    static constexpr engine::event<int> EVENT_REFRESH_SHOP_AFTER_GET{"event_refresh_shop_after_get"};
    static constexpr engine::event<int> EVENT_REFRESH_PICK{"event_refresh_pick"};
    /// The slot, and the inventory index put into it or -1.
    static constexpr engine::event<int, int> EVENT_EQUIP{"event_equip"};
    static constexpr engine::event<> EVENT_SELL{"event_sell"};
    /// The inventory index and one of equipment_enum::EQUIP_STATE_*.
    static constexpr engine::event<int, unsigned> EVENT_TOUCH{"event_touch"};
    static constexpr engine::event<> EVENT_REFRESH_NEW{"event_refresh_new"};
    /// The inventory index of the piece whose lock was toggled.
    static constexpr engine::event<int> EVENT_REFRESH_ITEM{"event_refresh_item"};
    // The keys of the tabs' "new" marks in the saved object.
    static constexpr const char* KEY_IS_NEW_WEAPON = "n_w";
    static constexpr const char* KEY_IS_NEW_ARMOR = "n_a";
    static constexpr const char* KEY_IS_NEW_ACCESSORY = "n_acc";

    // Picks, handed to the pick rules; each answers enums::BUY_OK or a reason.
    int pick_normal(unsigned in_type) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_normal(in_type);
    }
    int pick_premium(unsigned in_type) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_premium(in_type);
    }
    int pick_premium_61(unsigned in_type) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_premium_61(in_type);
    }
    int pick_normal_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_normal_free(in_type, in_use_card);
    }
    int pick_premium_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_premium_free(in_type, in_use_card);
    }
    int pick_premium_61_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_premium_61_free(in_type, in_use_card);
    }
    int pick_grade_a_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_grade_a_free(in_type, in_use_card);
    }
    int pick_grade_a_61_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_grade_a_61_free(in_type, in_use_card);
    }
    int pick_grade_b_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_grade_b_free(in_type, in_use_card);
    }
    int pick_grade_b_61_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_grade_b_61_free(in_type, in_use_card);
    }
    int pick_top10_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_top10_free(in_type, in_use_card);
    }
    int pick_top20_free(unsigned in_type, bool in_use_card) {
        return inventory_is_full() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_top20_free(in_type, in_use_card);
    }
    int pick_normal_multi(unsigned in_type) {
        return inventory_lacks_room_for_ten() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_normal_multi(in_type);
    }
    int pick_normal_free_ten(unsigned in_type) {
        return inventory_lacks_room_for_ten() ? enums::BUY_FAIL_REASON_MAX : pick_.pick_normal_free_ten(in_type);
    }
    /// Tells the player when the inventory is full.
    bool pick_free(int in_card_type, bool in_use_card);
    std::optional<rows> get_pick_enable_vec(unsigned in_type, unsigned in_grade) const {
        return pick_.get_pick_enable_vec(in_type, in_grade);
    }
    int get_pick_cost_index(unsigned in_type, unsigned in_grade_type) const {
        return pick_.get_pick_cost_index(in_type, in_grade_type);
    }
    rows get_top10_vec() const { return pick_.get_top10_vec(); }
    rows get_top20_vec() const { return pick_.get_top20_vec(); }

    /// Asks before a paid premium pick; false without a callback.
    bool show_pick_premium_confirm_popup(unsigned in_grade_type, unsigned in_equipment_type,
                                         engine::callback<> in_callback);

    /// Buys a copy of an offered piece at the price that it carries; answers a code as the picks do.
    int buy(const info::equipment_info* in_info);
    /// Stores a copy of a reward, saved and synced; false when the inventory refuses it.
    bool take(const info::equipment_info* in_info);
    /// Grants and equips the weapon and shield with which a full set starts.
    bool add_basic_equipment(int in_full_set_index);
    /// Sells one piece, worn or locked or not; the gold paid, or 0.
    int sell(int in_inventory_index, bool in_need_notice, bool in_need_dispatch, bool in_need_send_server,
             bool in_need_unequip, bool in_save) {
        return sell_.sell(in_inventory_index, in_need_notice, in_need_dispatch, in_need_send_server, in_need_unequip,
                          in_save);
    }
    /// Offers to sell the unlocked, unworn pieces of a type or of TYPE_ALL; false when there are none.
    bool sell_all_confirm(unsigned in_type) { return sell_.sell_all_confirm(in_type); }

    // Equipping, handed to the equip rules.
    bool set_equip(unsigned in_slot, int in_unit_type, int in_unit_index, int in_inventory_index, bool in_need_save,
                   bool in_need_notice) {
        return equip_.set_equip(in_slot, in_unit_type, in_unit_index, in_inventory_index, in_need_save, in_need_notice);
    }
    bool set_equip_pvp(unsigned in_slot, int in_unit_type, int in_unit_index, int in_inventory_index,
                       bool in_need_notice) {
        return equip_.set_equip_pvp(in_slot, in_unit_type, in_unit_index, in_inventory_index, in_need_notice);
    }
    bool unequip_all(unsigned in_type, int in_inventory_index) {
        return equip_.unequip_all(in_type, in_inventory_index);
    }
    unsigned is_enable_equip(int in_unit_type, int in_unit_index, int in_unit_level, int in_inventory_index,
                             unsigned in_slot, bool in_check_already_equipped) const {
        return equip_.is_enable_equip(in_unit_type, in_unit_index, in_unit_level, in_inventory_index, in_slot,
                                      in_check_already_equipped);
    }
    unsigned is_enable_equip_pvp(int in_unit_type, int in_unit_index, int in_unit_level, int in_inventory_index,
                                 unsigned in_slot, bool in_check_already_equipped) const {
        return equip_.is_enable_equip_pvp(in_unit_type, in_unit_index, in_unit_level, in_inventory_index, in_slot,
                                          in_check_already_equipped);
    }
    bool is_equipped(int in_inventory_index) const { return equip_.is_equipped(in_inventory_index); }
    bool is_equipped_using_info(const info::equipment_info* in_info) const {
        return equip_.is_equipped_using_info(in_info);
    }
    bool is_equipped_using_info_pvp(const info::equipment_info* in_info) const {
        return equip_.is_equipped_using_info_pvp(in_info);
    }
    int get_equip_index(unsigned in_slot, int in_unit_type, int in_unit_index) const {
        return equip_.get_equip_index(in_slot, in_unit_type, in_unit_index);
    }
    /// The piece in that slot, looked up in the inventory.
    info::equipment_info* get_equipped_info(unsigned in_slot, int in_unit_type, int in_unit_index) const;
    info::equipment_info* get_equipped_info_pvp(unsigned in_slot, int in_unit_type, int in_unit_index) const {
        return equip_.get_equipped_info_pvp(in_slot, in_unit_type, in_unit_index);
    }

    bool is_lava_set(const info::equipment_info* in_weapon, const info::equipment_info* in_shield,
                     const info::equipment_info* in_accessory) const;
    /// Whether screens show a grade for this row.
    bool has_grade(int in_equipment_index, unsigned in_type) const;
    // These answer -1 when there is none.
    int get_equipment_index_using_inventory_index(int in_inventory_index) const;
    int get_equipment_base_index_using_inventory_index(int in_inventory_index) const;
    int get_random_equipment_index_using_base_index(int in_base_index) const;

    /// Negative when the left piece is listed first, positive when the right one is, 0 for either: locked first, then
    /// by higher grade, higher level, lower type and higher row. For a stable sort.
    static int sort_inventory(const info::equipment_info* in_left, const info::equipment_info* in_right);

    std::string str_name(const base_data::equipment_base_data* in_base) const;
    std::string str_name_with_grade(const std::string& in_name, unsigned in_grade) const;
    /// Who may wear a row; empty when anyone may.
    std::string str_equip_type(int in_unit_type, int in_unit_range, int in_unit_index) const;

    std::string str_stat_min_max(const data::equipment_stat_minmax_data& in_range) const {
        return stat_obj::str_stat_range(in_range);
    }

    void dispatch_refresh_shop(int in_type) { dispatch_event(EVENT_REFRESH_SHOP, in_type); }
    void dispatch_refresh_shop_after_get(int in_type) { dispatch_event(EVENT_REFRESH_SHOP_AFTER_GET, in_type); }
    void dispatch_refresh_item(int in_inventory_index) { dispatch_event(EVENT_REFRESH_ITEM, in_inventory_index); }
    void dispatch_sell() { dispatch_event(EVENT_SELL); }
    bool dispatch_touch(int in_inventory_index, unsigned in_equip_state) {
        dispatch_event(EVENT_TOUCH, in_inventory_index, in_equip_state);
        return true;
    }
    bool dispatch_equip(unsigned in_slot, int in_inventory_index) {
        dispatch_event(EVENT_EQUIP, in_slot, in_inventory_index);
        return true;
    }

    engine::json save() const;
    bool load(const engine::json& in_data);
    void reset();
    /// Clears the "new" mark of the weapon (0), armor (1) or accessory (2) tab; false when it was clear.
    bool view_tab(int in_tab);

private:
    // The three rule objects, made with the facade.
    util::util_pick pick_;
    util::util_equip equip_;
    util::util_sell sell_;
    /// The weapon, armor and accessory tabs' "new" marks.
    std::array<bool, 3> is_new_{};
};

} // namespace packbound::logic::equipment
