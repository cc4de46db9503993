#pragma once

#include "game/ui/popup/args/card_big_list_arg.h"
#include "game/ui/popup/vexel/popup.h"
#include "game/ui/popups/card_big_list/card_strip.h"

namespace packbound::ui::popups::card_big_list {

/// The cards of a deck at full size. A touch above or below them closes it.
class card_big_list : public popup_with<card_big_list_arg> {
public:
    card_big_list();
    bool show(popup_arg in_arg = {}) override;

private:
    void init() override;
    void init_contents() override;
    void onHide() override;
};

} // namespace packbound::ui::popups::card_big_list
