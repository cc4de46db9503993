#pragma once

#include "game/stages/game/game_ui/ui_sprite.h"

#include <vector>

namespace packbound::stages::game_ui {

class potion_item;

/// The column of potions. It is empty until its first `reset`, and its cooltimes stand still while it is hidden.
class potion : public ui_sprite {
public:
    bool update(double in_elapsed_time);
    /// Makes a slot for each potion that is owned now; true.
    bool reset(bool in_is_enable_state);
    /// False for a row without slots.
    bool refresh(bool in_is_enable_state);
    /// Both are false for an item without a slot.
    bool start_cooltime(int in_item_index, double in_reduce_ratio);
    bool refresh_item(int in_item_index, bool in_is_enable_state);
    /// Greys the other slots and tells the item manager; false for null or a row without slots.
    bool select(potion_item* in_item);

private:
    std::vector<engine::ref<potion_item>> item_vec_;
};

} // namespace packbound::stages::game_ui
