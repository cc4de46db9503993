#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

#include <vector>

namespace packbound::obj {
class pet_list;
}

namespace packbound::stages::game_ui {

class pet_pic_item;

/// The row of the pets' skills. It is hidden in auto control, and takes touches only in manual control.
class pet_pic : public ui_sprite {
public:
    /// Makes a portrait for each pet of the team.
    bool reset();
    /// Gives the place of the first pet that has left the list to one that joins; false when none has left.
    bool reset_after_revival(obj::pet_list* in_pet_list, int in_new_pet_index);
    bool refresh(bool in_is_enable_state);
    /// Shows or hides the row as the control mode asks.
    bool refresh_visible();
    /// Both are false for a pet without a portrait.
    bool set_remain_time(int in_pet_index, double in_remain_time);
    bool set_dead(int in_pet_index);
    void set_visible(bool in_is_visible) override;

protected:
    void on_dispose() override;

private:
    std::vector<engine::ref<pet_pic_item>> item_vec_;
};

} // namespace packbound::stages::game_ui
