#include "game/stages/game/bg/stacked_backdrop.h"

#include "game/logic/enums.h"

namespace packbound::stages {

void stacked_backdrop::init() {
    // The upper picture comes first; the lower one, added after it, covers where they overlap.
    load({folder_ + "2.jpg", folder_ + "1.jpg"});
}

double stacked_backdrop::stack_downward(const std::vector<engine::image*>& in_pictures) {
    double y = 0;
    for (engine::image* const picture : in_pictures) {
        picture->set_position(0, y);
        y += picture->height() - SEAM_OVERLAP;
    }
    return in_pictures.empty() ? 0 : y + SEAM_OVERLAP;
}

void stacked_backdrop::arrange(const std::vector<engine::image*>& in_pictures) {
    set_y((enums::HEIGHT() - stack_downward(in_pictures)) / 2);
}

void held_backdrop::centre() { set_y((enums::HEIGHT() - height_) / 2); }

} // namespace packbound::stages
