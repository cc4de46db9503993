#pragma once

#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/dress/full_set/full_set_info.h"

namespace packbound::logic::dress::full_set {

/// The full sets that the player owns, each at most once.
class full_set_info_manager : public engine::singleton<full_set_info_manager> {
public:
    /// Makes sure that the first set is owned; true when a new player also got its starting skill and equipment.
    bool add_normal();
    engine::json save() const;
    /// False for null, which changes nothing.
    bool load(const engine::json& in_data);
    /// Empties the list without saving.
    void reset() { sets_.clear(); }

    /// Null when the set is owned already.
    full_set_info* add_item(int in_index, bool in_need_save = true);
    full_set_info* get_item(int in_index) const;
    /// The set's position in the list, or -1.
    int get_vec_index(int in_index) const;

    /// Adds experience, saves and syncs; false when the set is not owned. The cost is the gold paid for it.
    bool add_exp(int in_index, double in_exp, double in_cost, bool in_send_server);
    double get_exp(int in_index) const;

    /// Whether any set wears the piece in the slot of that type; for an accessory, both accessory slots count.
    bool is_equipped_equipment(int in_type, int in_inventory_index) const;
    bool is_equipped_equipment_pvp(int in_type, int in_inventory_index) const;

    /// Takes off the weapon, shield and first accessory of the high grades that the hero's level does not allow.
    /// False when no set is owned.
    bool check_equip_exception();

    const std::vector<engine::ref<full_set_info>>& item_vec() const { return sets_; }
    int item_length() const { return static_cast<int>(sets_.size()); }

private:
    std::vector<engine::ref<full_set_info>> sets_;
};

} // namespace packbound::logic::dress::full_set
