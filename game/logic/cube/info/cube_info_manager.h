#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/cube/info/cube_info.h"

namespace packbound::logic::network {
class reply;
}

namespace packbound::logic::cube::info {

/// The player's cubes, worn or not. They are numbered apart from equipment but share its capacity.
class cube_info_manager : public engine::singleton<cube_info_manager> {
public:
    /// Null when no cube is owned.
    engine::json save_info() const;
    /// Replaces all cubes, dropping those without a row; null leaves none and answers false.
    bool load_info(const engine::json& in_data);
    bool reset(bool in_need_save);
    /// A freshly rolled cube that nobody owns; null for a negative index.
    engine::ref<cube_info> make_info(int in_cube_index) const;
    engine::ref<cube_info> make_info_using_data(const data::cube_data* in_data) const;
    /// Rolls a cube of the row and stores it (note the order of the two flags).
    int add_item_using_data_index(int in_cube_index, int in_pay_type, double in_cost, bool in_need_save,
                                  bool in_need_send);
    int add_item_using_data(const data::cube_data* in_data, int in_pay_type, double in_cost, bool in_need_save,
                            bool in_need_send);
    /// Stores an unlocked copy and answers its inventory index; -1 when there is no room or no such row.
    /// Saving also syncs; sending tells the server's hook what was paid.
    int add_item(const cube_info* in_item, int in_pay_type, double in_cost, bool in_need_send, bool in_need_save);
    bool save();
    /// The first cube of that table row in the list, or null.
    static cube_info* get_item_using_cube_index(const std::vector<engine::ref<cube_info>>& in_vec, int in_cube_index);
    cube_info* get_item_using_inventory_index(int in_inventory_index) const { return cubes_.find(in_inventory_index); }
    /// A worn cube first leaves its pet, because the next new cube takes over its index.
    bool remove_item(int in_inventory_index, bool in_is_save);
    int total_size() const { return cubes_.size(); }
    const std::vector<engine::ref<cube_info>>& item_vec() const { return cubes_.items(); }
    /// Replaces every cube by those of a server's list and saves; false for an empty list. Nothing sends one.
    bool load_info_from_server(const network::reply& in_reply);

private:
    logic::util::item_store<cube_info> cubes_;
};

} // namespace packbound::logic::cube::info
