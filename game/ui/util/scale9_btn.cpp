/*
 * Swaps nine-slice pictures as a button changes state, keeping at most one of them attached,
 * beneath the text. The setters store a picture and redraw only when it concerns the present
 * state; the attaching itself happens in show_picture. An up picture is required throughout, so
 * both ways of setting it throw on null before changing anything.
 */
#include "game/ui/util/scale9_btn.h"

#include <stdexcept>

#include "game/ui/util/vexel/util.h"

namespace packbound::ui::util {
namespace {

constexpr const char* NO_UP_STATE = "Texture 'upState' cannot be null";

// Null means that the state has no picture of its own; falling back to the up picture is left to
// the callers.
scale9_image* picture_of(engine::button_state in_state, scale9_image* in_up, scale9_image* in_down,
                         scale9_image* in_over, scale9_image* in_disabled) {
    switch (in_state) {
    case engine::button_state::down: return in_down;
    case engine::button_state::over: return in_over;
    case engine::button_state::disabled: return in_disabled;
    case engine::button_state::up: break;
    }
    return in_up;
}

} // namespace

scale9_btn::scale9_btn(scale9_image* in_up, scale9_image* in_down, scale9_image* in_over, scale9_image* in_disabled) {
    if (!in_up) throw std::invalid_argument(NO_UP_STATE);
    mUpState = in_up;
    mDownState = in_down;
    mOverState = in_over;
    mDisabledState = in_disabled;
    // A picture of its own replaces the default effect: the scale goes from 0.9 to 1 here, and the
    // disabled alpha from 0.5 to 1 below. Pictures set later leave both values alone.
    if (in_down) mScaleWhenDown = 1;
    if (in_disabled) mAlphaWhenDisabled = 1;
}

void scale9_btn::init() {
    button_of::init();
    set_state(engine::button_state::up);
}

void scale9_btn::on_dispose() {
    // This is a second reference to one of the four pictures, so it is let go before they are
    // cleared.
    mCurrentImg = nullptr;
    for (engine::ref<scale9_image>* const face : {&mUpState, &mDownState, &mOverState, &mDisabledState})
        *face = ui_util::clear_scale9_img(face->get());
    mTextField = ui_util::clear_text(mTextField.get());
    ui_util::clear_sprite(contents());
    button_of::on_dispose();
}

void scale9_btn::upState(scale9_image* in_picture) {
    if (!in_picture) throw std::invalid_argument(NO_UP_STATE);
    if (mUpState == in_picture) return;
    mUpState = in_picture;
    // The up picture also stands in for a state that has none of its own.
    if (!picture_of(state(), mUpState.get(), mDownState.get(), mOverState.get(), mDisabledState.get()) ||
        state() == engine::button_state::up)
        show_picture(engine::button_state::up);
}

void scale9_btn::downState(scale9_image* in_picture) {
    if (mDownState == in_picture) return;
    // Stored before the redraw, because show_picture reads the field.
    mDownState = in_picture;
    if (state() == engine::button_state::down) show_picture(engine::button_state::down);
}

void scale9_btn::overState(scale9_image* in_picture) {
    if (mOverState == in_picture) return;
    mOverState = in_picture;
    if (state() == engine::button_state::over) show_picture(engine::button_state::over);
}

void scale9_btn::disabledState(scale9_image* in_picture) {
    if (mDisabledState == in_picture) return;
    mDisabledState = in_picture;
    if (state() == engine::button_state::disabled) show_picture(engine::button_state::disabled);
}

void scale9_btn::show_picture(engine::button_state in_state) {
    // A state without a picture of its own keeps the one shown.
    scale9_image* const next =
        picture_of(in_state, mUpState.get(), mDownState.get(), mOverState.get(), mDisabledState.get());
    // One picture may serve two states; it then stays attached instead of being taken off and
    // added again.
    if (!next || next == mCurrentImg) return;
    if (mCurrentImg) mCurrentImg->remove_from_parent();
    mCurrentImg = next;
    contents()->add_child_at(next, 0);
}

void scale9_btn::text_field(engine::text_field* in_text) {
    // Disposal empties mTextField again, so that test alone would let a late call add a text to a
    // disposed button.
    if (in_text && !mTextField && !disposed() && contents()) mTextField = contents()->add_child(in_text);
}

void scale9_btn::text(std::string_view in_text) {
    // Without a text field the words are dropped, not kept for a later one.
    if (mTextField) mTextField->set_text(in_text);
}

} // namespace packbound::ui::util
