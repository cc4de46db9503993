#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups::option::btn {

/// A square button of the options screen: a face, an icon on it, a crossed-out mark over the icon while its setting
/// is off, and a caption under it. Each kind builds itself in `init(atlas)` from the screen's own frames.
class btn_abstract : public engine::sprite {
public:
    explicit btn_abstract(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

protected:
    void init() final { init(atlas_); }
    virtual void init(const engine::texture_atlas*) {}
    /// The face, on the frame "btn_buy"; a touch on it calls `onClick`.
    virtual void init_btn(const engine::texture_atlas* in_atlas);
    virtual void onClick() {}
    virtual void init_img_icon(const engine::texture_atlas* in_atlas, const char* in_frame, double in_x, double in_y);
    /// The mark "x"; the button then shows or hides it by its setting.
    virtual void init_img_x(const engine::texture_atlas* in_atlas);
    virtual void init_text(const std::string& in_text);

public:
    /// Shows or hides the crossed-out mark; false for a button without one.
    virtual bool set_visible_x(bool in_visible);

protected:
    void on_dispose() override;

    engine::weak<engine::button> btn_;
    engine::weak<engine::image> img_icon_;
    engine::weak<engine::image> img_x_;
    engine::weak<engine::text_field> txt_;

private:
    const engine::texture_atlas* atlas_;
};

} // namespace packbound::ui::popups::option::btn
