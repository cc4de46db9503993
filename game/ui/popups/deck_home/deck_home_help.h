#pragma once

#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups {

namespace deck_home_help_parts {

/// The page about the card library itself.
class desc : public paged_part {
public:
    explicit desc(engine::texture_atlas* in_atlas);
};

/// The page about decks.
class deck : public paged_part {
public:
    explicit deck(engine::texture_atlas* in_atlas);
};

/// The page about the card shop.
class card : public paged_part {
public:
    explicit card(engine::texture_atlas* in_atlas);
};

} // namespace deck_home_help_parts

/// Explains the card library, decks and the card shop, on a tab each.
class deck_home_help : public help_popup_abstract {
public:
    enum tab { TYPE_DESC, TYPE_DECK, TYPE_CARD };

private:
    // It shares the forge help's atlas.
    void init() override { make_atlas("popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help"); }
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
    int first_tab() const override { return TYPE_DECK; }
    /// It opens on the deck page without announcing the choice, and hears its tabs only after.
    bool opens_silently() const override { return true; }
};

} // namespace packbound::ui::popups
