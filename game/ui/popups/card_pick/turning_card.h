#pragma once

#include "engine/runtime/callback.h"
#include "engine/vexel/sprite.h"

namespace packbound::ui::popups {

/// A card with two sides, which turns over about its upright axis. It starts face down.
class turning_card : public engine::sprite {
public:
    turning_card(engine::display_object* in_back, engine::display_object* in_face, double in_width);

    /// Lays it face down, and after the delay folds the back and opens the face, each in `in_half_sec`.
    void turn(double in_delay, double in_half_sec, engine::callback<> in_on_turned);
    /// Shows one side at once. A running turn ends without its callback.
    void lay(bool in_is_face_up);
    bool is_turning() const;

private:
    void show_side(bool in_is_face);

    engine::ref<engine::sprite> leaf_;
    engine::ref<engine::display_object> back_;
    engine::ref<engine::display_object> face_;
};

} // namespace packbound::ui::popups
