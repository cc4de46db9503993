#pragma once

#include "game/stages/game/bg/picture_stack.h"

namespace packbound::stages {

/// Endless ground: three copies of one picture that scroll down and wrap.
class scrolling_strip : public picture_stack {
public:
    /// A ground that the team walks over stays on whole units; what drifts beneath it moves by the step as it is.
    explicit scrolling_strip(bool in_rounds_steps = false) : rounds_steps_(in_rounds_steps) {}

    /// Puts the first copy's bottom edge on the screen's, or with an intro y its top edge that far above the bottom.
    bool reset_pos(double in_intro_y = 0);
    /// Moves down by the step, to the nearest whole unit (a half up) where it rounds.
    bool move(double in_step);
    /// The height of one copy, 0 until it has loaded.
    double img_height() const { return img_height_; }

protected:
    /// Asks for the one picture that all three copies show.
    void set_picture(const std::string& in_path) { load({in_path, in_path, in_path}); }
    void arrange(const std::vector<engine::image*>& in_pictures) override;
    /// Lets go of the loader and the copies, then of the height.
    void on_dispose() override {
        picture_stack::on_dispose();
        img_height_ = 0;
    }

private:
    const bool rounds_steps_;
    double img_height_ = 0;
};

} // namespace packbound::stages
