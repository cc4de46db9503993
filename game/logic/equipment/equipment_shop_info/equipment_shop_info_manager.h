#pragma once

#include <array>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/network/reply.h"

namespace packbound::logic::equipment {

/// The slots of randomly made pieces that are on offer for one equipment type.
class equipment_shop_info {
public:
    explicit equipment_shop_info(int in_type) : type_(in_type) {}

    /// Makes a new offer for every slot, each of another row; true even when a slot could not be filled.
    bool refresh();
    /// Empties the slot that holds this very piece.
    bool buy_item(const info::equipment_info* in_info);
    bool slot_add();
    void set_cooltime(double in_time) { refresh_cooltime_end_sec_ = in_time; }
    /// Reads the slots of a server's list, which begin at its third field.
    void load_info_from_server(const network::reply& in_reply);

    int type() const { return type_; }
    double refresh_cooltime_end_sec() const { return refresh_cooltime_end_sec_; }
    /// The offers; null where one was bought.
    const std::vector<engine::ref<info::equipment_info>>& info_vec() const { return info_vec_; }
    int slot_count() const;
    bool did_init_slot() const { return !info_vec_.empty(); }
    bool is_enable_slot_add() const { return slot_count() < equipment_enum::SHOP_MAX_COUNT; }

private:
    int type_;
    double refresh_cooltime_end_sec_ = -1;
    std::vector<engine::ref<info::equipment_info>> info_vec_;
};

/// The random shops for weapons, shields and accessories. They are never saved.
class equipment_shop_info_manager : public engine::singleton<equipment_shop_info_manager> {
public:
    bool reset() {
        *this = {};
        return true;
    }
    bool refresh(int in_equipment_type);
    /// Null for a type without a shop; the operations below then answer false or -1.
    equipment_shop_info* get_info_using_type(int in_equipment_type);
    bool buy_item(const info::equipment_info* in_info);
    bool slot_add(int in_equipment_type);
    bool set_cooltime(int in_type, double in_time);
    double get_cooltime_end_sec(int in_equipment_type);
    bool did_init_slot(int in_equipment_type);
    int get_slot_count(int in_equipment_type);
    /// The equipment type that the shop screen shows, or -1.
    int current_tab() const { return current_tab_; }
    void current_tab(int in_tab) { current_tab_ = in_tab; }
    /// The second field names the type whose shop reads the list.
    bool load_info_from_server(const network::reply& in_reply);

private:
    std::array<equipment_shop_info, 3> shops_{equipment_shop_info(equipment_enum::TYPE_WEAPON),
                                              equipment_shop_info(equipment_enum::TYPE_SHIELD),
                                              equipment_shop_info(equipment_enum::TYPE_ACCESSORY)};
    int current_tab_ = -1;
};

} // namespace packbound::logic::equipment
