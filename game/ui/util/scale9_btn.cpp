#include "game/ui/util/scale9_btn.h"

#include <stdexcept>

namespace packbound::ui::util {
namespace {

constexpr const char* NO_UP_STATE = "Texture 'upState' cannot be null";

} // namespace

scale9_btn::scale9_btn(scale9_image* in_up, scale9_image* in_down, scale9_image* in_over, scale9_image* in_disabled)
    : pictures_{in_up, in_down, in_over, in_disabled} {
    if (!in_up) throw std::invalid_argument(NO_UP_STATE);
    if (in_down) scale_when_down = 1;
    if (in_disabled) alpha_when_disabled = 1;
}

void scale9_btn::init() {
    button_base::init();
    set_state(engine::button_state::up);
}

void scale9_btn::on_dispose() {
    for (scale9_image* const face : pictures_) {
        if (face) face->dispose();
    }
    button_base::on_dispose();
}

scale9_image* scale9_btn::picture(engine::button_state in_state) const { return pictures_[static_cast<int>(in_state)]; }

void scale9_btn::set_picture(engine::button_state in_state, scale9_image* in_picture) {
    if (!in_picture && in_state == engine::button_state::up) throw std::invalid_argument(NO_UP_STATE);
    if (picture(in_state) == in_picture) return;
    pictures_[static_cast<int>(in_state)] = in_picture;
    // The up picture also stands in for a state that has none of its own.
    const bool shown = in_state == state() || (in_state == engine::button_state::up && !picture(state()));
    if (shown) show_picture(in_state);
}

void scale9_btn::show_picture(engine::button_state in_state) {
    // A state without a picture of its own keeps the one shown.
    scale9_image* const next = picture(in_state);
    if (!next || next == current_) return;
    if (current_) current_->remove_from_parent();
    current_ = next;
    next->set_touchable(true);
    contents()->add_child_at(next, 0);
}

void scale9_btn::text_field(engine::text_field* in_text) {
    if (in_text && !text_field_ && !disposed() && contents()) text_field_ = contents()->add_child(in_text);
}

void scale9_btn::text(std::string_view in_text) {
    if (text_field_) text_field_->set_text(in_text);
}

} // namespace packbound::ui::util
