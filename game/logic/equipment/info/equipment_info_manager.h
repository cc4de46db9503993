#pragma once

#include "game/logic/equipment/info/equipment_store.h"

namespace packbound::logic::equipment::info {

/// The inventory: every owned piece outside the warehouse, worn or not.
class equipment_info_manager : public equipment_store, public engine::singleton<equipment_info_manager> {
public:
    /// Stores a copy and answers its inventory index, or -1 when it is refused. With `in_is_send_server` the
    /// saves are synced and the server front told of the price.
    int add_item(const equipment_info* in_item, int in_pay_type, double in_cost, bool in_is_send_server,
                 bool in_is_save);
    // The same for a freshly rolled piece of a table row; these take the save flag first.
    int add_item_using_data(const data::equipment_data* in_data, int in_pay_type, double in_cost, bool in_is_save,
                            bool in_is_send_server);
    int add_item_using_data_index(int in_equipment_index, int in_pay_type, double in_cost, bool in_is_save,
                                  bool in_is_send_server);
    /// A freshly rolled piece that nobody owns; null for a negative index.
    engine::ref<equipment_info> make_info(int in_equipment_index) const;
    /// The same for a table row; null for none.
    engine::ref<equipment_info> make_info_using_data(const data::equipment_data* in_data) const;

    /// The piece first leaves every slot and duel loadout, because the next new piece takes over its index.
    bool remove_item(int in_inventory_index, bool in_is_save) override;

    // The conversions of the four records of one type each.
    engine::json save_info2(unsigned in_type) const { return save_pieces(*this, in_type); }
    bool load_info2(unsigned in_type, const engine::json& in_data) { return load_pieces(*this, in_type, in_data); }

    /// Rolls again the rings whose defence lies beyond their range; true when there were any.
    bool check_exception();

    /// The places taken; hammers and short swords take none.
    unsigned total_size() const override;
    bool is_exist_armor() const;

    // The whole inventory as one list, numbered across the types; nothing reads or writes it.
    engine::json save_info() const { return save_pieces(*this, equipment_enum::TYPE_ALL); }
    bool load_info(const engine::json& in_data) { return load_pieces(*this, equipment_enum::TYPE_ALL, in_data); }
};

} // namespace packbound::logic::equipment::info
