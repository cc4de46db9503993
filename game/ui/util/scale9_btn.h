#pragma once

#include <array>

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/ui/util/scale9_image.h"

namespace packbound::ui::util {

/// A button whose pictures are nine-slice pictures, with a text that moves with them.
class scale9_btn : public engine::button_base {
public:
    explicit scale9_btn(scale9_image* in_up, scale9_image* in_down = nullptr, scale9_image* in_over = nullptr,
                        scale9_image* in_disabled = nullptr);

    /// A picture set anew shows at once in its own state; the up picture also stands in for a state that has none.
    /// The up picture cannot be taken away; null takes any other away.
    scale9_image* upState() const { return picture(engine::button_state::up); }
    void upState(scale9_image* in_picture) { set_picture(engine::button_state::up, in_picture); }
    scale9_image* downState() const { return picture(engine::button_state::down); }
    void downState(scale9_image* in_picture) { set_picture(engine::button_state::down, in_picture); }
    scale9_image* overState() const { return picture(engine::button_state::over); }
    void overState(scale9_image* in_picture) { set_picture(engine::button_state::over, in_picture); }
    scale9_image* disabledState() const { return picture(engine::button_state::disabled); }
    void disabledState(scale9_image* in_picture) { set_picture(engine::button_state::disabled, in_picture); }
    /// The looks of the states, kept by the button base; they take effect at the next change of state.
    double scaleWhenDown() const { return scale_when_down; }
    void scaleWhenDown(double in_scale) { scale_when_down = in_scale; }
    double scaleWhenOver() const { return scale_when_over; }
    void scaleWhenOver(double in_scale) { scale_when_over = in_scale; }
    double alphaWhenDown() const { return alpha_when_down; }
    void alphaWhenDown(double in_alpha) { alpha_when_down = in_alpha; }
    double alphaWhenDisabled() const { return alpha_when_disabled; }
    void alphaWhenDisabled(double in_alpha) { alpha_when_disabled = in_alpha; }
    bool useHandCursor() const { return use_hand_cursor; }
    void useHandCursor(bool in_use) { use_hand_cursor = in_use; }
    void filterWhenDown(std::optional<engine::color_filter> in_filter) { filter_when_down = in_filter; }
    /// Accepted once.
    void text_field(engine::text_field* in_text);
    engine::text_field* text_field() const { return text_field_; }
    void text(std::string_view in_text);

protected:
    void init() override;
    void on_dispose() override;
    void show_picture(engine::button_state in_state) override;

private:
    scale9_image* picture(engine::button_state in_state) const;
    void set_picture(engine::button_state in_state, scale9_image* in_picture);

    std::array<engine::ref<scale9_image>, 4> pictures_;
    engine::ref<scale9_image> current_;
    engine::ref<engine::text_field> text_field_;
};

} // namespace packbound::ui::util

namespace packbound {
using ui::util::scale9_btn;
}
