#pragma once

#include "game/ui/common/ui_sprite.h"

#include <vector>

namespace packbound::stages::game_ui {

class potion_item;

/// The column of potions. It is empty until its first `reset`, and its cooltimes stand still while it is hidden.
class potion : public ui_sprite {
public:
    bool update(double in_elapsed_time);
    /// Makes a slot for each potion that is owned now.
    void reset(bool in_is_enable_state);
    void refresh(bool in_is_enable_state);
    /// Both are false for an item without a slot.
    bool start_cooltime(int in_item_index, double in_reduce_ratio);
    bool refresh_item(int in_item_index, bool in_is_enable_state);

private:
    void select(int in_item_index);
    potion_item* get_item(int in_item_index) const;

    std::vector<engine::ref<potion_item>> item_vec_;
};

} // namespace packbound::stages::game_ui
