#include "game/contents/character_manage/inventory/inven/lists.h"

#include "game/logic/equipment/equipment_manager.h"

namespace packbound::contents::character_manage::inventory::inven {

namespace equipment::list {

bool list::equip(const stat_obj_info* in_item) const {
    const auto* const piece = dynamic_cast<const equipment_info*>(in_item);
    const auto* const base = piece ? piece->base_data() : nullptr;
    if (!base) return false;
    const unsigned slot = equipment_type() != logic::equipment::equipment_kind::NONE ? equipment_type() : base->type();
    return logic::equipment::equipment_manager::getInstance().set_equip(slot, unit_type(), unit_index(),
                                                                        piece->inventory_index(), true, true);
}

} // namespace equipment::list

namespace warehouse::list {

engine::ref<item_grid::cell_holder> list::new_item(engine::point in_size) { return engine::make<item>(this, in_size); }

} // namespace warehouse::list

} // namespace packbound::contents::character_manage::inventory::inven
