#pragma once

#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/common/ui_sprite.h"

namespace packbound::stages::game_ui {

/// The rewards that dropped in this run, as small slots that open their details.
class gain_reward : public ui_sprite {
public:
    void add_item(const obj::reward_data& in_reward);
    void reset() { remove_children(true); }
};

} // namespace packbound::stages::game_ui
