#pragma once

#include "engine/vexel/button.h"
#include "engine/vexel/sprite.h"

// The boss dungeon lobby's arrows, which the other lobbies borrow.
namespace packbound::ui::popups::boss_dungeon_lobby {

/// The two arrows beside a pet on the field, which exchange it for the previous or next owned pet free for its place.
/// A team pet takes them only with more than three pets owned, a reserve pet only with five or more.
class pet_arrow : public engine::sprite {
public:
    /// The pet that now stands in the served pet's place.
    static constexpr engine::event<int> EVENT_CHANGE_PET{"event_change_pet"};

    /// Offers the arrows beside the pet, whose centre is given on the field; false, and no arrows, for a pet that
    /// cannot be exchanged or that they serve already.
    bool select_unit(int in_pet_index, double in_center_x, double in_center_y);
    void show() { set_visible(true); }
    /// Takes the arrows away, and forgets their pet unless told not to.
    void hide(bool in_need_reset = true);
    /// Forgets the pet.
    void reset() { pet_index_ = -1; }
    /// Centres the pair on that point.
    void set_pos(double in_center_x, double in_center_y);

private:
    void init() override;
    /// Clears both buttons and forgets the pet.
    void on_dispose() override;
    void change_pet(int in_offset);

    engine::ref<engine::button> btn_left_;
    engine::ref<engine::button> btn_right_;
    /// The pet they serve, or -1.
    int pet_index_ = -1;
};

} // namespace packbound::ui::popups::boss_dungeon_lobby
