/*
 * Places a held backdrop's pictures from the top of the stack down.
 */
#include "game/stages/game/bg/stacked_backdrop.h"

namespace packbound::stages {

void stack_downward(const std::vector<engine::image*>& in_pictures) {
    double y = 0;
    for (engine::image* const picture : in_pictures) {
        picture->set_position(0, y);
        // With heights 1000 and 800 the tops lie at 0 and 997.
        y += picture->height() - SEAM_OVERLAP;
    }
}

} // namespace packbound::stages
