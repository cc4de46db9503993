#pragma once

#include "game/ui/popup/args/reward_detail_rebirth_piece_arg.h"
#include "game/ui/popups/reward_detail/detail_popup.h"

namespace packbound::ui::popups {

/// A rebirth piece: its picture, its point and its stats. An owned one can be used or thrown away from here.
class reward_detail_rebirth_piece : public popup_with<reward_detail_rebirth_piece_arg, detail_popup> {
private:
    std::string draw() override;
    void remove() const;

protected:
    void onHide() override;
};

} // namespace packbound::ui::popups
