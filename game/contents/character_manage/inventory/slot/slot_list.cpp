/*
 * Builds the hero's row of equipment slots and keeps it in step with a costume's record.
 * Refreshing looks up the worn piece for each slot's type and either fills the slot or empties it.
 * A touch travels from the slot to the base row, which selects the slot and reports its piece to
 * the equipment manager, or takes the piece off when that slot was already selected. The number of
 * slots is fixed at construction.
 */
#include "game/contents/character_manage/inventory/slot/slot_list.h"

#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage::inventory::slot {

using packbound::logic::equipment::equipment_enum;

using packbound::logic::equipment::equipment_kind;
namespace {

/// In the order of equipment_kind::PIECE_TYPES.
constexpr const char* OUTLINES[] = {"weapon", "shield", "accessory", "armor"};

} // namespace

void slot::init_pic() {
    // Needs the ground already in place for its size, and runs before the selection mark is added,
    // so the mark lies over the picture.
    item_pic_ = add_child(engine::make<item_icon>(slot_face(img_bg_), "", nullptr, item_icon::CELL_PICTURE));
    item_pic_->set_touchable(false);
    item_pic_->make_piece_pic();
}

bool slot::set_info(stat_obj_info* in_item) {
    const auto* const piece = dynamic_cast<const equipment_info*>(in_item);
    if (!piece || !piece->data()) {
        reset();
        return false;
    }
    // Any index but -1 also opens the slot to touches, since its permission is read from this
    // field.
    inventory_index_ = in_item->inventory_index();
    // The outline of what belongs there stays under the piece.
    item_pic_->set_item(in_item);
    return true;
}

slot_list::slot_list(const engine::texture_atlas* in_atlas) {
    takes_off_only_by_touch = true;
    // The armour slot is there only when the bag holds armour as the row is built.
    const bool has_armor = logic::equipment::info::equipment_info_manager::getInstance().is_exist_armor();
    // Leaving armour out by shortening the count relies on it being last: with four types and no
    // armour, the loop stops after weapon, shield and accessory.
    const int count = static_cast<int>(equipment_kind::PIECE_TYPES.size()) - (has_armor ? 0 : 1);
    // The row stands in the slot strip of the equipment sheet.
    const engine::rect strip = inven::equipment_sheet(in_atlas).strip;
    for (int at = 0; at < count; ++at) {
        // The count centres the row: in a strip 100 high with a gap of 10, three slots take 3 *
        // 110 - 10 = 320.
        const engine::rect box = slot_place(strip, at, count, theme::GRID);
        add_slot(engine::make<slot>(equipment_kind::PIECE_TYPES[at]), in_atlas,
                 std::string("icon_equipment/") + OUTLINES[at], box);
    }
}

void slot_list::selected_by_touch(int in_type) {
    for (const slot_base* const entry : slots())
        if (entry->type() == in_type)
            logic::equipment::equipment_manager::getInstance().dispatch_touch(
                static_cast<const slot&>(*entry).inventory_index(), equipment_enum::EQUIP_STATE_EQUIPPED);
}

bool slot_list::take_off(int in_type) {
    // The set is looked up at each call, so the change goes to the costume in use now, not the one
    // last drawn.
    const auto set = static_cast<int>(obj::outfit::full_set_manager::getInstance().current_full_set_index());
    return logic::equipment::equipment_manager::getInstance().set_equip(
        static_cast<unsigned>(in_type), obj::unit_enum::UNIT_TYPE_HERO, set, -1, true, true);
}

bool slot_list::refresh(const obj::outfit::full_set_info* in_full_set) {
    if (!in_full_set) return false;
    // The row holds only its own equipment slots.
    for (slot_base* const entry : slots()) {
        equipment_info* const piece = obj::worn_piece(in_full_set->equipment_info(), entry->type());
        // Filling leaves the selection mark alone, while emptying hides it, so a selected slot
        // stays marked when its piece is replaced by another.
        if (piece && piece->type() == entry->type())
            static_cast<slot&>(*entry).set_info(piece);
        else
            entry->reset();
    }
    return true;
}

} // namespace packbound::contents::character_manage::inventory::slot
