#pragma once

#include "game/contents/character_manage/inventory/slot/slot_list.h"

namespace packbound::obj {
class pet_info;
}

namespace packbound::contents::character_manage::pet_inventory::slot {

/// What a pet wears: a cube and two rings, of which the second opens at a level.
class slot_list : public inventory::slot::slot_row {
public:
    enum slot_type { TYPE_CUBE, TYPE_ACC, TYPE_ACC2 };

    /// The three slots at their ground's size, side by side, their row centred on its origin and hanging below it:
    /// its holder places it.
    explicit slot_list(const engine::texture_atlas* in_atlas);

    /// Redraws the three slots from the pet's record; false without a pet.
    bool refresh(const obj::pet_info* in_pet);
    /// Redraws the selected slot alone and selects it again; false without a pet or a selected slot.
    bool refresh_current_item(const obj::pet_info* in_pet);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// Tells the game which slot the player chose, with what it holds.
    void selected_by_touch(int in_type) override;
    /// Empties the touched slot through its manager, with save and notice; the owner hears when something came off.
    bool take_off(int in_type) override;

    void on_dispose() override;

private:
    void refresh_slot(inventory::slot::slot_abstract& in_slot, const obj::pet_info& in_pet);

    int pet_index_ = -1;
};

} // namespace packbound::contents::character_manage::pet_inventory::slot
