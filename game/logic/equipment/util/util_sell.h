#pragma once

#include "game/logic/log/log_enum.h"
#include "game/logic/stat_obj/util_sell.h"

namespace packbound::logic::equipment::util {

/// Selling equipment: one piece, or the free pieces of a type after the player agrees.
class util_sell : public stat_obj::util_sell {
public:
    /// Offers to sell the unlocked, unworn pieces of a type or of TYPE_ALL; false when there are none.
    bool sell_all_confirm(unsigned in_type);

private:
    stat_obj::stat_obj_info* find_owned(int in_inventory_index) const override;
    bool has_rows(const stat_obj::stat_obj_info& in_item) const override;
    bool has_table_row(const stat_obj::stat_obj_info& in_item) const override;
    void unequip_owned(const stat_obj::stat_obj_info& in_item) override;
    bool remove_owned(int in_inventory_index, bool in_save) override;
    void save_inventory() override;
    const char* sell_reason() const override { return log::log_enum::GOODS_REASON_EQUIPMENT_SELL; }
    std::string str_sold(const stat_obj::stat_obj_info& in_item, const std::string& in_gold) const override;
    void report_sell(int in_inventory_index) override;
    void report_sell_all(int in_gold, const std::string& in_indexes) override;
    void dispatch_sell() override;

    /// The type that the last sell-all confirmation gathered, or -1.
    int sell_all_reserve_type_ = -1;
};

} // namespace packbound::logic::equipment::util
