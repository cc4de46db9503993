#pragma once

#include "engine/runtime/callback.h"
#include "engine/vexel/sprite.h"

namespace packbound {
class tween_scale;
}

namespace packbound::ui::popups {

/// The steps of a card that turns over about its upright axis, for each card that holds its own two sides.
namespace card_turn {

/// Shows one side and hides the other, leaving a running turn to go on.
void show_side(engine::display_object* in_back, engine::display_object* in_face, bool in_is_face);
/// Shows the back, and after the delay folds the back and opens the face, each in `in_half_sec`; both sides are put
/// back on the card's place at their full size after each of the two steps. The tween is made on the first turn and
/// kept for the next ones.
void turn(engine::sprite* in_card, engine::display_object* in_back, engine::display_object* in_face,
          engine::ref<tween_scale>& io_tween, double in_delay, double in_half_sec, engine::callback<> in_on_turned);

} // namespace card_turn

/// A card with two sides, which turns over about its upright axis. It starts face down; its face is made first.
class turning_card : public engine::sprite {
public:
    turning_card(engine::display_object* in_back, engine::display_object* in_face);
    ~turning_card() override;

    /// Shows the back, and after the delay folds the back and opens the face, each in `in_half_sec`; both sides are put
    /// back in place after each of the two steps.
    void turn(double in_delay, double in_half_sec, engine::callback<> in_on_turned);
    /// Shows one side at once. A running turn ends without its callback.
    void lay(bool in_is_face_up);
    bool is_turning() const;

protected:
    void on_dispose() override;
    /// Shows one side and hides the other, leaving a running turn to go on.
    void show_side(bool in_is_face);
    engine::display_object* face() const { return face_.get(); }

private:
    /// Both sides back on the card's place at their full size, as after every step of a turn.
    void place_sides();

    engine::ref<engine::display_object> face_;
    engine::ref<engine::display_object> back_;
    /// Made on the first turn and kept for the next ones.
    engine::ref<tween_scale> tween_;
};

} // namespace packbound::ui::popups
