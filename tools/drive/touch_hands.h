#pragma once

#include "tools/drive/errands.h"
#include "tools/drive/wayfinder.h"

namespace packbound::drive {

// Runs each errand through the screens, from the hub or the end of a run and back. It does what the first hours need:
// it scrolls no list, sells nothing and leaves the team as the game fills it.
class touch_hands : public hands {
public:
    explicit touch_hands(driver& in_game) : game_(in_game), way_(in_game) {}

    bool pick_card() override;
    bool buy_deck(int in_deck) override;
    bool complete_deck(int in_deck) override;
    bool wear(const gear_slot& in_place, int in_inventory_index) override;
    bool sell(int) override { return false; }
    bool reinforce(int, int) override { return false; }
    bool level_up(int) override { return false; }
    bool use_rebirth_piece(int, int, int) override { return false; }
    bool field_pet(int, int) override { return false; }
    bool reserve_pet(int, int) override { return false; }

private:
    void enter_card_library(const char* in_door, unsigned in_popup);
    bool tap_deck_row(int in_deck);
    // Closes the screens, and passes on whether the errand was done.
    bool go_back(bool in_is_done);

    driver& game_;
    wayfinder way_;
};

} // namespace packbound::drive
