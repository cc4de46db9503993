#pragma once

#include "game/logic/equipment/info/equipment_store.h"

namespace packbound::logic::warehouse {

/// The pieces in the warehouse, which has a capacity and a numbering of its own.
class warehouse_info_manager : public equipment::info::equipment_store,
                               public engine::singleton<warehouse_info_manager> {
public:
    /// Stores and saves a copy; answers its warehouse index, or -1 when it is refused.
    int add_item(const equipment::info::equipment_info* in_item);
    bool is_max() const;
    // The conversions of the four records.
    engine::json save_info(unsigned in_type) const { return save_pieces(*this, in_type); }
    bool load_info(unsigned in_type, const engine::json& in_data) { return load_pieces(*this, in_type, in_data); }
    /// Works once; false after that, and after a server's list.
    bool load_from_client() override;
    bool load_info_from_server(const network::reply& in_reply) override;

private:
    // Each change saves its own record.
    using equipment_store::save_to_client;

    bool did_load_from_save_data_ = false;
};

} // namespace packbound::logic::warehouse
