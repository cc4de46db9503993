#include "game/ui/popups/card_pick/turning_card.h"

#include "engine/tween/tween.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::ui::popups {

turning_card::turning_card(engine::display_object* in_back, engine::display_object* in_face, double in_width)
    : leaf_(ui_util::init_sprite(this, in_width / 2)), back_(leaf_->add_child(in_back)),
      face_(leaf_->add_child(in_face)) {
    leaf_->set_pivot(in_width / 2, 0);
    show_side(false);
}

void turning_card::show_side(bool in_is_face) {
    back_->set_visible(!in_is_face);
    face_->set_visible(in_is_face);
}

void turning_card::lay(bool in_is_face_up) {
    engine::kill_tweens_of(leaf_);
    leaf_->set_scale_x(1);
    show_side(in_is_face_up);
}

bool turning_card::is_turning() const { return engine::is_tweening(leaf_); }

void turning_card::turn(double in_delay, double in_half_sec, engine::callback<> in_on_turned) {
    const auto open_face = [this, in_half_sec, in_on_turned] {
        show_side(true);
        engine::tween_to(leaf_, in_half_sec).scale_x(1).ease(engine::easing::linear).on_complete(in_on_turned);
    };
    lay(false);
    engine::tween_to(leaf_, in_half_sec)
        .delay(in_delay)
        .scale_x(0)
        .ease(engine::easing::linear)
        .on_complete({this, open_face});
}

} // namespace packbound::ui::popups
