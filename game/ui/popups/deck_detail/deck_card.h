#pragma once

#include "game/ui/card_frame/card_frame.h"

namespace packbound::ui::popups::deck_detail {

/// A place's card, and how far the hovering copy reaches above it.
inline constexpr double CARD_WIDTH = 130;
inline constexpr double CARD_HEIGHT = 131;
inline constexpr double OVERLAY_LIFT = 70;

/// One place of a deck, as the deck screens handle it whatever kind it is. A copy at hand hovers above it and, in an
/// owned deck, slides in when touched.
class deck_place : public engine::sprite {
public:
    /// Takes another card and reads its state.
    virtual void refresh(int in_card_index) = 0;
    /// Reads its state from the records.
    virtual void refresh_equip() = 0;
    /// Starts putting the card in; false when there is nothing to put in, or it is on its way.
    virtual bool equip() = 0;
    virtual int card_index() const = 0;
};

/// What a place of an owned deck holds, in its order.
struct deck_card_have_fields {
    /// Its card stays grey until it is put in.
    static constexpr bool reads_equipped = true;

    deck_card_have_fields(int in_deck_index, int in_order_index, engine::texture* in_alarm, bool in_has_deck)
        : deck_index_(in_deck_index), order_index_(in_order_index), has_deck_(in_has_deck),
          img_alarm_(engine::make<engine::image>(in_alarm)) {}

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

/// What a place of a deck not owned holds, in its order.
struct deck_card_fields {
    /// Its card is always in colour, whatever is put in.
    static constexpr bool reads_equipped = false;

    deck_card_fields(int in_deck_index, int in_order_index, engine::texture* in_alarm, bool in_has_deck)
        : deck_index_(in_deck_index), order_index_(in_order_index), has_deck_(in_has_deck),
          img_alarm_(engine::make<engine::image>(in_alarm)) {}

    int deck_index_;
    int order_index_;
    int card_index_ = -1;
    bool has_deck_;
    bool did_click_overlay_ = false;
    engine::ref<card_frame> card_;
    /// Only while a copy is at hand.
    engine::ref<card_frame> card_overlay_;
    engine::ref<engine::image> img_alarm_;
};

/// A place that holds `Fields`, which also say how it reads its state.
template <class Fields> class deck_place_of : public deck_place, private Fields {
public:
    /// The order index is the card's place among the deck's cards, from 0. The card comes with `refresh`.
    deck_place_of(int in_deck_index, int in_order_index, engine::texture* in_alarm, bool in_has_deck)
        : Fields(in_deck_index, in_order_index, in_alarm, in_has_deck) {}

    void refresh(int in_card_index) override;
    void refresh_equip() override;
    bool equip() override;
    int card_index() const override { return this->card_index_; }

private:
    void init() override;
    /// The card's touch and its copy's: a copy at hand goes in from an owned deck's screen, else the big card list
    /// opens.
    void on_touch();
};

extern template class deck_place_of<deck_card_have_fields>;
extern template class deck_place_of<deck_card_fields>;

/// A place of an owned deck: grey until its card is put in.
class deck_card_have : public deck_place_of<deck_card_have_fields> {
public:
    using deck_place_of::deck_place_of;
};

/// A place of a deck not owned: always in colour; every touch opens the big card list.
class deck_card : public deck_place_of<deck_card_fields> {
public:
    using deck_place_of::deck_place_of;
};

} // namespace packbound::ui::popups::deck_detail
