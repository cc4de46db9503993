#pragma once

#include "game/ui/popup/args/deck_detail_have_boss_arg.h"
#include "game/ui/popups/deck_detail_boss/deck_detail_boss.h"
#include "game/ui/util/vexel/text_button.h"

namespace packbound::ui::popups {

/// A boss whose card is in place, with the button that takes the bounty until it has been paid.
class deck_detail_have_boss : public popup_with<deck_detail_have_boss_arg, boss_poster> {
private:
    /// The take button, beside the poster; each show only says whether it may be used.
    void init_deck_layer() override;
    void draw() override;
    /// Nothing without the deck's row or once the reward was paid in this showing.
    void take_reward();

    /// The deck's row, null while none is shown.
    const deck_data* deck_ = nullptr;
    engine::weak<text_button> btn_take_;
    /// Paid in this showing; the close button's guard is its own.
    bool did_take_ = false;

protected:
    void onHide() override;
};

} // namespace packbound::ui::popups
