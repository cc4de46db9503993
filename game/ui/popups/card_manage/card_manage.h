#pragma once

#include "game/ui/common/tabbed_popup.h"

namespace packbound::ui::popups {

class card_shop;

/// The card shop and the player's cards, on two tabs.
class card_manage : public tabbed_popup {
public:
    enum tab { TYPE_SHOP, TYPE_INVENTORY };

    card_manage();
    ~card_manage() override;

private:
    void init() override { make_atlas("popups/card_manage/card_manage"); }
    void init_contents() override;
    void refresh() override;
    void onHide() override;

    engine::ref<card_shop> card_shop_;
    engine::ref<engine::image> img_title_;
};

} // namespace packbound::ui::popups
