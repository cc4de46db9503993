#pragma once

#include "engine/runtime/callback.h"
#include "game/obj/reward/logic/reward_data.h"
#include <vector>

namespace packbound::ui::popups {

/// Presents the rewards of a run that deserve a popup of their own, one at a time and the last first.
/// Each such popup sends EVENT_REWARD_TAKE_POPUP_SHOW when the player is done with it.
class reward_take_queue {
public:
    /// Hears of the tutorial that suits a popup which has just opened.
    engine::callback<int> on_tutorial;

    void make_reward_take_popup(const std::vector<obj::reward_data>& in_rewards);
    /// False when nothing is left to show.
    bool show_reward_take_popup();

private:
    bool show(const obj::reward_data& in_reward);
    bool show_card(int in_card_index);

    std::vector<obj::reward_data> reward_vec_;
    /// The places in reward_vec_ of the rewards still waiting for their popup, served from the end.
    std::vector<int> reward_take_popup_index_vec_;
};

} // namespace packbound::ui::popups
