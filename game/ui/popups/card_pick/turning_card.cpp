#include "game/ui/popups/card_pick/turning_card.h"

#include "game/ui/tween/tween_scale.h"

namespace packbound::ui::popups {

turning_card::turning_card(engine::display_object* in_back, engine::display_object* in_face)
    : face_(add_child(in_face)), back_(add_child(in_back)) {
    show_side(false);
}

turning_card::~turning_card() = default;

void turning_card::on_dispose() {
    tween_.dispose_and_reset();
    sprite::on_dispose();
}

void turning_card::show_side(bool in_is_face) {
    back_->set_visible(!in_is_face);
    face_->set_visible(in_is_face);
}

void turning_card::place_sides() {
    for (engine::display_object* const side : {back_.get(), face_.get()}) {
        side->set_position(0, 0);
        side->set_scale(1);
    }
}

void turning_card::lay(bool in_is_face_up) {
    if (tween_) tween_->stop();
    place_sides();
    show_side(in_is_face_up);
}

bool turning_card::is_turning() const { return tween_ && tween_->is_playing(); }

void turning_card::turn(double in_delay, double in_half_sec, engine::callback<> in_on_turned) {
    if (!tween_) tween_ = engine::make<tween_scale>();
    const auto opened = [this, in_on_turned] {
        place_sides();
        in_on_turned();
    };
    const auto folded = [this, in_half_sec, opened] {
        place_sides();
        show_side(true);
        tween_->start(face_, 0, 1, 1, 1, in_half_sec, 0, engine::easing::linear, {this, opened});
    };
    show_side(false);
    tween_->start(back_, 1, 1, 0, 1, in_half_sec, in_delay, engine::easing::linear, {this, folded});
}

} // namespace packbound::ui::popups
