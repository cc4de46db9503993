#pragma once

#include "engine/runtime/callback.h"
#include "game/obj/reward/logic/reward_data.h"
#include <vector>

namespace packbound::ui::popups {

/// Presents the rewards of a run that deserve a popup of their own, one at a time and the last first. The screen
/// keeps the queue: the places in its rewards of those still waiting for their popup, served from the end.
/// Each such popup sends EVENT_REWARD_TAKE_POPUP_SHOW when the player is done with it.
class reward_take_queue {
public:
    /// Hears of the tutorial that suits a popup which has just opened.
    engine::callback<int> on_tutorial;
    /// Hears that a deck's or a card's popup is about to be looked for and opened.
    engine::callback<> on_deck_popup;

    /// Empties the queue, then queues the places of the rewards that deserve a popup, first to last.
    static void make_reward_take_popup(const std::vector<obj::reward_data>& in_rewards, std::vector<int>& out_queue);
    /// Shows the popup of the last queued place that has one, taking the places it passes off the queue. False when
    /// nothing is left to show, or a place no longer points into the rewards.
    bool show_reward_take_popup(const std::vector<obj::reward_data>& in_rewards, std::vector<int>& io_queue);

private:
    bool show(const obj::reward_data& in_reward);
    bool show_card(int in_card_index);
};

} // namespace packbound::ui::popups
