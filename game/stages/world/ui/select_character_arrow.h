#pragma once

#include "engine/vexel/button.h"

namespace packbound::stages::world {

/// Knows who is selected. Its two arrows step the hero through the owned costumes, or a team slot through the pets.
class select_character_arrow : public engine::sprite {
public:
    // Both show the arrows around a centre, and answer false when that one is selected already.
    bool select_hero(double in_x, double in_y);
    bool select_unit(int in_slot, double in_x, double in_y);
    void set_pos(double in_center_x, double in_center_y);
    /// Nobody selected.
    void reset() {
        is_select_hero_ = false;
        slot_index_ = -1;
    }

    void show() { set_visible(true); }
    /// With `in_need_reset` it forgets the selection too.
    void hide(bool in_need_reset = true);
    bool is_select_hero() const { return is_select_hero_; }
    engine::button* btn_arrow_left() const { return btn_arrow_left_; }

protected:
    void init() override;

private:
    engine::ref<engine::button> btn_arrow_left_;
    engine::ref<engine::button> btn_arrow_right_;
    bool is_select_hero_ = false;
    /// The selected pet's team slot, or -1.
    int slot_index_ = -1;
};

} // namespace packbound::stages::world
