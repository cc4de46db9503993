#pragma once

#include "game/ui/popup/args/reward_detail_card_deck_have_arg.h"
#include "game/ui/popup/args/reward_detail_card_deck_not_have_arg.h"
#include "game/ui/popup/args/reward_detail_deck_arg.h"
#include "game/ui/popup/args/reward_detail_deck_boss_arg.h"
#include "game/ui/popups/reward_detail/detail_popup.h"

namespace packbound::ui::popups {

/// A deck or a card that a battle gave, with a way on to the deck. It closes by itself, and however it closes, the
/// result behind it gets to show its next reward.
class deck_reward_detail : public detail_popup {
protected:
    /// A won deck, or a boss deck that has just been completed.
    std::string draw_deck(int in_deck_index);
    /// A won card above the deck that it belongs to.
    std::string draw_card(int in_deck_index, int in_card_index);

private:
    void made() override;
    void onHide() override;
    bool refresh_pos(double in_offset_x = 0, double in_offset_y = 0) override;
    void on_tutorial_request(int in_state);
    void leave();
    void show_deck(int in_deck_index);

    /// What a tutorial points at when it asks for `tutorial_request_`; only the tutorial `tutorial_type_` asks.
    engine::weak<engine::display_object> lead_button_;
    int tutorial_request_ = -1;
    int tutorial_type_ = -1;
};

template <class Arg> class won_deck_detail : public popup_with<Arg, deck_reward_detail> {
    std::string draw() override { return this->draw_deck(this->arg_.deck_index); }
};

template <class Arg> class won_card_detail : public popup_with<Arg, deck_reward_detail> {
    std::string draw() override { return this->draw_card(this->arg_.deck_index, this->arg_.card_index); }
};

using reward_detail_deck = won_deck_detail<reward_detail_deck_arg>;
using reward_detail_deck_boss = won_deck_detail<reward_detail_deck_boss_arg>;
using reward_detail_card_deck_have = won_card_detail<reward_detail_card_deck_have_arg>;
using reward_detail_card_deck_not_have = won_card_detail<reward_detail_card_deck_not_have_arg>;

} // namespace packbound::ui::popups
