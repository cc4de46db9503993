#pragma once

#include "game/ui/card_frame/card_frame.h"

namespace packbound::ui::popups::deck_detail {

/// A place's card, and how far the hovering copy reaches above it.
inline constexpr double CARD_WIDTH = 130;
inline constexpr double CARD_HEIGHT = 131;
inline constexpr double OVERLAY_LIFT = 70;

/// One place of a deck. A copy at hand hovers above it and, in an owned deck, slides in when touched.
class deck_card_have : public engine::sprite {
public:
    /// The order index is the card's place among the deck's cards, from 0. The card comes with `refresh`.
    deck_card_have(int in_deck_index, int in_order_index, engine::texture* in_alarm, bool in_has_deck)
        : deck_index_(in_deck_index), order_index_(in_order_index), has_deck_(in_has_deck),
          img_alarm_(engine::make<engine::image>(in_alarm)) {}

    /// Takes another card and reads its state.
    void refresh(int in_card_index);
    /// Reads its state from the records.
    void refresh_equip();
    /// Starts putting the card in; false when there is nothing to put in, or it is on its way.
    bool equip();
    int card_index() const { return card_index_; }

private:
    void init() override;
    /// The card's touch and its copy's: a copy at hand goes in, else the big card list opens.
    void on_touch();

    int deck_index_;
    int card_index_ = -1;
    int order_index_;
    bool has_deck_;
    bool did_click_overlay_ = false;
    engine::ref<card_frame> card_;
    /// Only while a copy is at hand to put in.
    engine::ref<card_frame> card_overlay_;
    engine::ref<engine::image> img_alarm_;
};

/// A card of a deck not owned: always in colour; every touch opens the big card list.
class deck_card : public deck_card_have {
public:
    using deck_card_have::deck_card_have;

private:
    // Nothing is put in from a deck that is not owned.
    using deck_card_have::equip;
};

} // namespace packbound::ui::popups::deck_detail
