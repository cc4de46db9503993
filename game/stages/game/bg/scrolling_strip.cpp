#include "game/stages/game/bg/scrolling_strip.h"

#include "game/logic/enums.h"

namespace packbound::stages {

void scrolling_strip::arrange(const std::vector<engine::image*>& in_pictures) {
    if (in_pictures.empty()) return;
    img_height_ = std::floor(in_pictures.front()->height());
    stack_upward(in_pictures, in_pictures.front()->height());
}

void scrolling_strip::reset_pos() { set_y(enums::HEIGHT() - img_height_); }

void scrolling_strip::move(double in_step) {
    set_y(y() + in_step);
    // The overshoot is kept, or the ground would hitch at every wrap.
    if (y() >= enums::HEIGHT() && img_height_ > SEAM_OVERLAP)
        set_y(enums::HEIGHT() + std::fmod(y() - enums::HEIGHT(), img_height_ - SEAM_OVERLAP) -
              (img_height_ - SEAM_OVERLAP));
}

} // namespace packbound::stages
