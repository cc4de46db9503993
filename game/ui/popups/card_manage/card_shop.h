#pragma once

#include "game/ui/popups/card_manage/card_manage_part_abstract.h"

namespace packbound::ui::popups::card_manage {

class pick_normal;
class pick_3;

/// The counter at which cards are bought: one, ten, or one out of three.
class card_shop : public card_manage_part_abstract {
public:
    explicit card_shop(engine::texture_atlas* in_atlas);
    ~card_shop() override;

    /// Opens the choice of a three-card pick whose cards are still turning.
    void deliver_paid_pick();

private:
    void init() override;
    bool add_event() override;
    bool remove_event() override;
    void turn_cards_back();

    engine::ref<pick_normal> pick_normal_;
    engine::ref<pick_3> pick_3_;
};

} // namespace packbound::ui::popups::card_manage
