#include "game/stages/game/bg/scrolling_strip.h"

#include "game/logic/enums.h"

#include <cmath>

namespace packbound::stages {

void scrolling_strip::arrange(const std::vector<engine::image*>& in_pictures) {
    if (in_pictures.empty()) return;
    img_height_ = std::floor(in_pictures.front()->height());
    stack_upward(in_pictures, in_pictures.front()->height());
}

bool scrolling_strip::reset_pos(double in_intro_y) {
    set_y(enums::HEIGHT() - (in_intro_y == 0 ? img_height_ : in_intro_y));
    return true;
}

bool scrolling_strip::move(double in_step) {
    set_y(rounds_steps_ ? std::floor(y() + in_step + 0.5) : y() + in_step);
    // A wrap starts the copies over from the first position; whatever passed the bottom is let go.
    if (y() >= enums::HEIGHT()) reset_pos();
    return true;
}

} // namespace packbound::stages
