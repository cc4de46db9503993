#pragma once

#include "game/contents/character_manage/inventory/info/info_item.h"

namespace packbound::contents::character_manage {

namespace pet_inventory::info {

class info_cube;

/// Locks or frees a cube, with the equipment's two faces over a smaller caption.
class lock_btn : public inventory::info::lock_btn_of<true> {
public:
    using lock_btn_of::lock_btn_of;

private:
    /// Its panel reads back the number of the cube whose face it shows, and stands it where the equipment panel
    /// stands its lock.
    friend class info_cube;
};

/// The panel of one cube: equip or unequip it on the pet, sell it, lock it. It acts through the managers and leaves it
/// to its part to answer their events.
class info_cube : public engine::sprite {
public:
    /// Builds every part once, from the screen's atlas, hidden until its part shows it.
    explicit info_cube(engine::texture_atlas* in_atlas);

    /// The cube of that number in the cube bag, whatever the state; the pet is the one that would wear it. False, and
    /// the panel left as it was, when the cube or its row is missing; the owner then shows it.
    bool set_info(int in_inventory_index, unsigned in_equip_state, int in_pet_index);
    /// Puts the shown cube on the pet, or takes the pet's cube off in state 0; false while nothing is shown. True
    /// whatever the rules answer.
    bool toggle_equip();
    /// Forgets the cube, keeping the pet, and empties the lines; true.
    bool reset();
    void show() { set_visible(true); }
    /// Also forgets the cube.
    void hide();
    /// The shown cube's number, -1 while there is none.
    int inventory_index() const { return cube_ ? cube_->inventory_index() : -1; }
    /// Whether the shown cube is the worn one.
    bool is_equipped() const { return is_equipped_; }

protected:
    /// Releases every part; the buttons' presses and the picture's touch go with them.
    void on_dispose() override;

private:
    /// Null while nothing is shown.
    engine::ref<cube_info> cube_;
    int pet_index_ = -1;
    bool is_equipped_ = false;

    engine::ref<engine::image> img_bg_;
    engine::ref<cube_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<text_button> btn_equip_;
    engine::ref<text_button> btn_sell_;
    engine::ref<lock_btn> btn_lock_;
    engine::ref<inventory::info::info_stat> info_stat_;
};

} // namespace pet_inventory::info

} // namespace packbound::contents::character_manage
