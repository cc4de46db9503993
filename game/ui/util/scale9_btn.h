#pragma once

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/ui/util/scale9_image.h"

namespace packbound::ui::util {

/// The fields of a nine-slice button, in its order: its four pictures, the contents, the picture shown and the text,
/// then the looks, the enabled switch, the state, the trigger bounds and the pressed filter.
struct scale9_btn_fields {
protected:
    /// The pictures of the states; only the current one is attached.
    engine::ref<scale9_image> mUpState, mDownState, mOverState, mDisabledState;
    engine::ref<engine::sprite> mContents;
    /// At index 0 of the contents, under the text.
    engine::ref<scale9_image> mCurrentImg;
    engine::ref<engine::text_field> mTextField;

public:
    double mScaleWhenDown = 0.9;
    double mScaleWhenOver = 1;
    double mAlphaWhenDown = 1;
    double mAlphaWhenDisabled = 0.5;
    bool mUseHandCursor = true;

protected:
    bool mEnabled = true;
    engine::button_state mState = engine::button_state::up;
    engine::rect mTriggerBounds;

public:
    std::optional<engine::color_filter> mFilterWhenDown;
};

/// A button whose pictures are nine-slice pictures, with a text that moves with them.
class scale9_btn : public engine::button_of<scale9_btn_fields> {
public:
    explicit scale9_btn(scale9_image* in_up, scale9_image* in_down = nullptr, scale9_image* in_over = nullptr,
                        scale9_image* in_disabled = nullptr);

    /// A picture set anew shows at once in its own state; the up picture also stands in for a state that has none.
    /// The up picture cannot be taken away; null takes any other away.
    scale9_image* upState() const { return mUpState.get(); }
    void upState(scale9_image* in_picture);
    scale9_image* downState() const { return mDownState.get(); }
    void downState(scale9_image* in_picture);
    scale9_image* overState() const { return mOverState.get(); }
    void overState(scale9_image* in_picture);
    scale9_image* disabledState() const { return mDisabledState.get(); }
    void disabledState(scale9_image* in_picture);
    /// The looks of the states; they take effect at the next change of state.
    double scaleWhenDown() const { return mScaleWhenDown; }
    void scaleWhenDown(double in_scale) { mScaleWhenDown = in_scale; }
    double scaleWhenOver() const { return mScaleWhenOver; }
    void scaleWhenOver(double in_scale) { mScaleWhenOver = in_scale; }
    double alphaWhenDown() const { return mAlphaWhenDown; }
    void alphaWhenDown(double in_alpha) { mAlphaWhenDown = in_alpha; }
    double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void alphaWhenDisabled(double in_alpha) { mAlphaWhenDisabled = in_alpha; }
    bool useHandCursor() const { return mUseHandCursor; }
    void useHandCursor(bool in_use) { mUseHandCursor = in_use; }
    void filterWhenDown(std::optional<engine::color_filter> in_filter) { mFilterWhenDown = in_filter; }
    /// Accepted once.
    void text_field(engine::text_field* in_text);
    void text(std::string_view in_text);

protected:
    void init() override;
    void on_dispose() override;
    void show_picture(engine::button_state in_state) override;
};

} // namespace packbound::ui::util

namespace packbound {
using ui::util::scale9_btn;
}
