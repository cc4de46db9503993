/*
 * Supplies the textures for the state logic in `button_of`, which calls `show_picture` at every
 * state change.
 */
#include "engine/vexel/button.h"

namespace engine {

button::button(texture* in_up, texture* in_down, texture* in_over, texture* in_disabled)
    : textures_{in_up, in_down, in_over, in_disabled} {
    // A texture of its own replaces the default look: no shrinking to 0.9 when down, no fading to
    // 0.5 when disabled.
    if (in_down) {
        mScaleWhenDown = 1;
    }
    if (in_disabled) {
        mAlphaWhenDisabled = 1;
    }
}

void button::init() {
    button_of::init();
    picture_ = contents()->add_child(make<image>(nullptr));
    // Must follow the creation of `picture_`, which `show_picture` uses.
    set_state(button_state::up);
}

void button::on_dispose() {
    textures_ = {};
    button_of::on_dispose();
}

texture* button::get_texture(button_state in_state) const { return textures_[static_cast<int>(in_state)].get(); }

void button::set_texture(texture* in_texture, button_state in_state) {
    textures_[static_cast<int>(in_state)] = in_texture;
    show_picture(state());
}

void button::show_picture(button_state in_state) {
    texture* own = get_texture(in_state);
    picture_->set_texture(own ? own : get_texture(button_state::up));
}

} // namespace engine
