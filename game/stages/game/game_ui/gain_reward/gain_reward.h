#pragma once

#include <vector>

#include "game/obj/reward/logic/reward_data.h"
#include "game/ui/common/ui_sprite.h"

namespace packbound::stages::game_ui {

/// The rewards that dropped in this run, as small slots that open their details.
class gain_reward : public ui_sprite {
public:
    /// Adds a cell; false before the first reset, for null and for a rolled piece or cube that a cell already shows.
    bool add_item(const obj::reward_data* in_reward);
    bool reset();

private:
    bool is_reset_ = false;
    /// The rolled records shown, which the cells keep alive.
    std::vector<const engine::object*> shown_records_;
};

} // namespace packbound::stages::game_ui
