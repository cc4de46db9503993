#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"
#include "game/contents/character_manage/inventory/wearer.h"

namespace packbound::contents::character_manage {

/// The panel of one piece of equipment, which can also move it between the bag and the warehouse.
class info_equipment : public info_item {
public:
    using info_item::info_item;

    /// Fills the panel for the piece; false, and the panel left as it was, for none. The owner then shows it.
    bool set_info(equipment_info* in_piece, int in_equip_state, const wearer& in_wearer, const comparison& in_against);
    equipment_info* piece() const { return static_cast<equipment_info*>(item()); }

private:
    void init() override;
    void refresh_title();
    void on_warehouse();

    wording words() const override { return {lang_enum::LOCK_EQUIPMENT_NOT_SELL, lang_enum::EQUIPMENT_LOCK}; }
    void set_equip(int in_inventory_index) override;
    bool can_sell() const override { return !wearer_.is_pvp; }
    bool is_pvp() const override { return wearer_.is_pvp; }
    std::string sell_question(const std::string& in_price) const override;
    void sell(const stat_obj_info& in_item) override;
    void toggle_lock() override { piece()->toggle_lock(); }
    void show_detail() override;

    engine::ref<warehouse_btn> btn_warehouse_;
    wearer wearer_;
};

/// Whether that very record lies in the bag; a newer piece may have taken over its index.
bool is_in_bag(const stat_obj_info* in_piece);

} // namespace packbound::contents::character_manage
