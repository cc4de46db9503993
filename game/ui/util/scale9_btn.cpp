#include "game/ui/util/scale9_btn.h"

#include <stdexcept>

#include "game/ui/util/vexel/util.h"

namespace packbound::ui::util {
namespace {

constexpr const char* NO_UP_STATE = "Texture 'upState' cannot be null";

} // namespace

scale9_btn::scale9_btn(scale9_image* in_up, scale9_image* in_down, scale9_image* in_over, scale9_image* in_disabled)
    : mUpState(in_up), mDownState(in_down), mOverState(in_over), mDisabledState(in_disabled) {
    if (!in_up) throw std::invalid_argument(NO_UP_STATE);
    if (in_down) mScaleWhenDown = 1;
    if (in_disabled) mAlphaWhenDisabled = 1;
}

void scale9_btn::init() {
    button_base::init();
    set_state(engine::button_state::up);
}

void scale9_btn::on_dispose() {
    mCurrentImg = nullptr;
    for (engine::ref<scale9_image>* const face : {&mUpState, &mDownState, &mOverState, &mDisabledState})
        *face = ui_util::clear_scale9_img(face->get());
    mTextField = ui_util::clear_text(mTextField.get());
    ui_util::clear_sprite(contents());
    button_base::on_dispose();
}

engine::ref<scale9_image>& scale9_btn::picture_field(engine::button_state in_state) {
    switch (in_state) {
    case engine::button_state::down: return mDownState;
    case engine::button_state::over: return mOverState;
    case engine::button_state::disabled: return mDisabledState;
    case engine::button_state::up: break;
    }
    return mUpState;
}

scale9_image* scale9_btn::picture(engine::button_state in_state) const {
    return const_cast<scale9_btn*>(this)->picture_field(in_state).get();
}

void scale9_btn::set_picture(engine::button_state in_state, scale9_image* in_picture) {
    if (!in_picture && in_state == engine::button_state::up) throw std::invalid_argument(NO_UP_STATE);
    if (picture(in_state) == in_picture) return;
    picture_field(in_state) = in_picture;
    // The up picture also stands in for a state that has none of its own.
    const bool shown = in_state == state() || (in_state == engine::button_state::up && !picture(state()));
    if (shown) show_picture(in_state);
}

void scale9_btn::show_picture(engine::button_state in_state) {
    // A state without a picture of its own keeps the one shown.
    scale9_image* const next = picture(in_state);
    if (!next || next == mCurrentImg) return;
    if (mCurrentImg) mCurrentImg->remove_from_parent();
    mCurrentImg = next;
    contents()->add_child_at(next, 0);
}

void scale9_btn::text_field(engine::text_field* in_text) {
    if (in_text && !mTextField && !disposed() && contents()) mTextField = contents()->add_child(in_text);
}

void scale9_btn::text(std::string_view in_text) {
    if (mTextField) mTextField->set_text(in_text);
}

} // namespace packbound::ui::util
