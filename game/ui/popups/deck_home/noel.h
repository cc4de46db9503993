#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound::ui::popups {

/// The keeper of the cards, standing on the sprite's origin.
class noel : public decoration {
public:
    noel() : decoration("kinemo/deck_home/noel") {}

private:
    void init() override { setup(); }
};

} // namespace packbound::ui::popups
