#pragma once

#include "engine/vexel/button.h"

namespace packbound::stages::world {

/// Knows who is selected. Its two arrows step the hero through the owned costumes, or a team slot through the pets.
class select_character_arrow : public engine::sprite {
public:
    // Both show the arrows around a centre, and answer false when that one is selected already.
    bool select_hero(double in_x, double in_y) { return select(HERO, in_x, in_y); }
    bool select_unit(int in_slot, double in_x, double in_y) { return select(in_slot, in_x, in_y); }
    void set_pos(double in_center_x, double in_center_y);
    /// Nobody selected.
    void reset() { selected_ = NOBODY; }

    void show() { set_visible(true); }
    /// With `in_need_reset` it forgets the selection too.
    void hide(bool in_need_reset = true);
    bool is_select_hero() const { return selected_ == HERO; }
    bool is_select_slot(int in_slot) const { return selected_ == in_slot; }
    engine::button* btn_arrow_left() const { return btn_arrow_left_; }

protected:
    void init() override;

private:
    static constexpr int NOBODY = -1;
    static constexpr int HERO = -2;

    bool select(int in_selection, double in_x, double in_y);
    void step(int in_offset);

    engine::ref<engine::button> btn_arrow_left_;
    /// A team slot, HERO or NOBODY.
    int selected_ = NOBODY;
};

} // namespace packbound::stages::world
