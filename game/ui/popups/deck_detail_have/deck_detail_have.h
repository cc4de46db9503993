#pragma once

#include "game/ui/popup/args/deck_detail_have_arg.h"
#include "game/ui/popups/deck_detail/deck_detail.h"

namespace packbound::ui::popups::deck_detail {

/// An owned deck: here cards go in and the reward is taken.
class deck_detail_have : public popup_with<deck_detail_have_arg, deck_detail_abstract> {
public:
    static deck_detail_have_arg sample_arg();

    bool hide(bool in_use_tween = true) override;

private:
    void add_events() override;
    void refresh() override;
    void refresh_btn();
    /// Puts in every card of which a copy is at hand, when the screen was opened for it.
    void check_auto_equip();
    void refresh_after_equip(int in_deck_index, int in_card_index);
    void take_reward();
    void on_tutorial_request(int in_state);

    engine::ref<engine::button> btn_take_reward_;
};

} // namespace packbound::ui::popups::deck_detail
