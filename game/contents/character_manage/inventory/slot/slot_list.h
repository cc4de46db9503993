#pragma once

#include "game/contents/character_manage/inventory/item_icon.h"
#include "game/contents/character_manage/inventory/slot/slot_row.h"

#include <functional>

#include "game/obj/hero/outfit.h"
#include "game/obj/unit/info/unit_equipment_info.h"

namespace packbound::contents::character_manage::inventory::slot {

/// A hero's equipment slot, which takes no touches while empty; empty, it shows the icon of what belongs there.
class slot : public slot_abstract {
public:
    using slot_abstract::slot_abstract;

protected:
    /// The piece's picture, centred on the ground over the outline; it is made with the slot, not at its first piece.
    void init_pic() override;

public:
    /// Only an equipment piece with its row fills it; anything else empties it and answers false.
    bool set_info(stat_obj_info* in_item) override;
    bool is_enable_touch() const override { return inventory_index_ != -1; }
};

/// What a hero wears: weapon, shield, ring and, when the bag holds armour, armour. The slots' types are those of the
/// equipment, and an empty one takes no touches. The row stands in the equipment sheet's slot strip.
class slot_list : public slot_row {
public:
    explicit slot_list(const engine::texture_atlas* in_atlas);

    /// Draws every slot from the costume's record; false for none. A slot whose piece is missing or of another type
    /// shows empty, its selection mark hidden; the row still holds it as selected.
    bool refresh(const obj::outfit::full_set_info* in_full_set);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// Shows the touched slot's piece as worn.
    void selected_by_touch(int in_type) override;
    /// Takes the piece off the costume in use, with save and notice; answers whether it came off.
    bool take_off(int in_type) override;
};

} // namespace packbound::contents::character_manage::inventory::slot
