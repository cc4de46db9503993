#pragma once

#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/card_pick_multi_result_arg.h"

namespace packbound::ui::popups {

/// The cards of a ten-pick, and how many of each type there are.
class card_pick_multi_result : public popup_with<card_pick_multi_result_arg, panel_popup> {
public:
    bool show(popup_arg in_arg = {}) override;

private:
    void init() override { build_from_shared_atlases(*this); }
    void init_contents() override;
    void onHide() override;
    void add_card(int in_position);

    engine::ref<engine::sprite> grid_;
    engine::ref<engine::text_field> txt_counts_;
};

} // namespace packbound::ui::popups
