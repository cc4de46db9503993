#pragma once

#include "game/ui/popups/card_manage/card_manage_part_abstract.h"

namespace packbound::ui::popups::card_manage {

class pick_normal;
class pick_3;
class pick_select;
class pick_offline;

/// The counter at which cards are bought: one, ten, or one out of three.
class card_shop : public card_manage_part_abstract {
public:
    explicit card_shop(engine::texture_atlas* in_atlas);
    ~card_shop() override;

private:
    // The screen hands over a paid pick as it closes.
    friend class card_manage;

    /// Opens the choice of a three-card pick whose cards are still turning.
    void deliver_paid_pick();
    void init() override;
    bool add_event() override;
    bool remove_event() override;
    /// At every showing, not once: asks for the select offer's time.
    bool reset() override;
    /// Also stops the select offer's timer, when that panel stands.
    bool hide() override;
    void on_dispose() override;
    /// The places of the select offer's panel and of the offline panel; this shop makes neither.
    void init_select() {}
    void init_offline() {}

    /// The bottom band, below the two panels.
    engine::ref<engine::image> img_btm_;
    engine::ref<pick_normal> pick_normal_;
    engine::ref<pick_3> pick_3_;
    /// Both stay empty.
    engine::ref<pick_select> pick_select_;
    engine::ref<pick_offline> pick_offline_;
};

} // namespace packbound::ui::popups::card_manage
