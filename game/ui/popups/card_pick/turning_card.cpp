/*
 * Turns a two-sided card over by scaling its sides across, one after the other: the back narrows
 * from 1 to 0, then the face widens from 0 to 1. The functions in card_turn do the work on sides
 * and a tween that the caller holds, and the class hands its own to them. One tween serves both
 * halves, because the second half is started from the end of the first.
 */
#include "game/ui/popups/card_pick/turning_card.h"

#include "game/ui/tween/tween_scale.h"

namespace packbound::ui::popups {

namespace card_turn {
namespace {

void place_sides(engine::display_object* in_back, engine::display_object* in_face) {
    for (engine::display_object* const side : {in_back, in_face}) {
        side->set_position(0, 0);
        side->set_scale(1);
    }
}

} // namespace

void show_side(engine::display_object* in_back, engine::display_object* in_face, bool in_is_face) {
    in_back->set_visible(!in_is_face);
    in_face->set_visible(in_is_face);
}

void turn(engine::sprite* in_card, engine::display_object* in_back, engine::display_object* in_face,
          engine::ref<tween_scale>& io_tween, double in_delay, double in_half_sec, engine::callback<> in_on_turned) {
    if (!io_tween) io_tween = engine::make<tween_scale>();
    tween_scale* const tween = io_tween.get();
    const auto opened = [in_back, in_face, in_on_turned] {
        place_sides(in_back, in_face);
        in_on_turned();
    };
    // Runs when the back has no width left, so the swap of sides is not seen. It holds the tween
    // as a plain pointer, so the caller's reference must outlive the turn.
    const auto folded = [in_card, in_back, in_face, tween, in_half_sec, opened] {
        place_sides(in_back, in_face);
        show_side(in_back, in_face, true);
        tween->start(in_face, 0, 1, 1, 1, in_half_sec, 0, engine::easing::linear, {in_card, opened});
    };
    show_side(in_back, in_face, false);
    // With a delay of 0.2 and a half of 0.15, the face starts to open at 0.35 and the callback
    // comes at 0.5.
    tween->start(in_back, 1, 1, 0, 1, in_half_sec, in_delay, engine::easing::linear, {in_card, folded});
}

} // namespace card_turn

// Members are initialised in the order of their declaration, so the face becomes a child before
// the back, whatever order is written here.
turning_card::turning_card(engine::display_object* in_back, engine::display_object* in_face)
    : face_(add_child(in_face)), back_(add_child(in_back)) {
    show_side(false);
}

// Defined here because the header only declares tween_scale, and releasing the reference needs the
// whole type.
turning_card::~turning_card() = default;

void turning_card::on_dispose() {
    tween_.dispose_and_reset();
    sprite::on_dispose();
}

void turning_card::show_side(bool in_is_face) { card_turn::show_side(back_.get(), face_.get(), in_is_face); }

void turning_card::place_sides() {
    for (engine::display_object* const side : {back_.get(), face_.get()}) {
        side->set_position(0, 0);
        side->set_scale(1);
    }
}

void turning_card::lay(bool in_is_face_up) {
    // Stopped first, or the running tween would go on scaling the sides that are put back below.
    if (tween_) tween_->stop();
    place_sides();
    show_side(in_is_face_up);
}

bool turning_card::is_turning() const { return tween_ && tween_->is_playing(); }

void turning_card::turn(double in_delay, double in_half_sec, engine::callback<> in_on_turned) {
    card_turn::turn(this, back_.get(), face_.get(), tween_, in_delay, in_half_sec, std::move(in_on_turned));
}

} // namespace packbound::ui::popups
