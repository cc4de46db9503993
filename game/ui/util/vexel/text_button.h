#pragma once

#include <cstdint>
#include <string>

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "game/ui/theme.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {

/// A button of one picture with a label over it, centred across its box and set from the box's top. Make it with
/// ui_util::init_text_btn.
class text_button : public engine::sprite {
public:
    /// The label's box is from the picture's top-left corner, the colour 0xRRGGBB.
    text_button(engine::texture* in_texture, engine::callback<> in_callback, std::string_view in_text, double in_txt_x,
                double in_txt_y, double in_txt_width, double in_txt_height, std::uint32_t in_txt_size,
                std::uint32_t in_txt_color, bool in_need_click_ani, bool in_is_enable_touch_txt);

    void show() { sprite::set_visible(true); }
    void hide() { sprite::set_visible(false); }
    void set_visible(bool in_visible) { in_visible ? show() : hide(); }
    bool set_texture(engine::texture* in_texture);

    bool enabled() const { return btn_ && btn_->enabled(); }
    /// The label takes the opacity of the whole button, which disabling leaves as it is.
    void enabled(bool in_enabled);
    /// It starts at 1, so a disabled button looks like an enabled one.
    void alphaWhenDisabled(double in_alpha) {
        if (btn_) btn_->mAlphaWhenDisabled = in_alpha;
    }

    /// The label's setters do nothing once the button is taken down.
    void fontColor(theme::color in_color) {
        if (txt_) txt_->set_color(in_color);
    }
    void text_color(std::int32_t in_color) { fontColor(static_cast<theme::color>(in_color)); }
    void text(std::string_view in_text) {
        if (txt_) txt_->set_text(in_text);
    }
    void text_halign(text_align_enum in_align) {
        if (txt_) txt_->set_halign(in_align);
    }
    void text_valign(text_align_enum in_align) {
        if (txt_) txt_->set_valign(in_align);
    }
    void text_leading(std::int32_t in_leading) {
        if (txt_) txt_->set_leading(in_leading);
    }

protected:
    /// Takes down the button and the label and forgets the callback.
    void on_dispose() override;

private:
    void on_trigger();

    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
    engine::callback<> callback_;
    bool need_click_ani_ = true;
};

} // namespace packbound
