#pragma once

#include <string>

#include "game/ui/common/panel_popup.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// What the popups that explain a reward share. The panel is as tall as what it holds, so every show builds it anew;
/// closing lets a battle that waited for it go on.
class detail_popup : public panel_popup {
public:
    static constexpr double DIM = 0.6;
    static constexpr double DARK = 0.8;

    explicit detail_popup(double in_bg_alpha = DIM) : panel_popup(true, true, in_bg_alpha) {}

protected:
    static constexpr double ROOM_WIDTH = 588;

    /// Fills the page through `next`, and answers the title.
    virtual std::string draw() = 0;
    /// True for a page with nothing to press, which a touch on the panel closes too.
    virtual bool closes_on_any_touch() const { return false; }
    void onHide() override;

    /// The box of the next strip of the page.
    engine::rect next(double in_height);
    /// A night-blue strip with a slowly turning light. Answers the square in its middle where a picture goes.
    engine::rect add_stage(double in_height, double in_picture_size);
    /// Nothing for an empty text.
    void add_paragraph(std::string_view in_text, const theme::text_style& in_style = theme::BODY, int in_lines = 2);
    /// A handler that closes the popup and then acts, once in a showing.
    engine::callback<> closing(engine::callback<> in_action);
    /// A button in a strip of its own, which closes the popup and then acts.
    kit::button* add_closing_button(int in_text_id, engine::callback<> in_action = {});
    /// The popups' own pictures: a green or red button, the darker ground behind stats, a showcase, a grade's slot.
    kit::button* add_button(engine::container* in_parent, const engine::rect& in_box, std::string_view in_caption,
                            engine::callback<> in_callback, bool in_is_red = false) const;
    scale9_image* add_well(const engine::rect& in_box);
    scale9_image* add_showcase(engine::container* in_parent, const engine::rect& in_box) const;
    scale9_image* add_slot(engine::container* in_parent, kit::hue in_hue, const engine::rect& in_box) const;
    /// The light plate under coloured lines.
    kit::face set_plate() const;
    /// Closes it after a while, unless the player does first.
    void close_later();

    engine::ref<engine::sprite> page_;

private:
    void init() final;
    void init_contents() final;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    timeout_obj auto_close_;
    double page_height_ = 0;
};

/// Rays that turn slowly behind a prize, centred in the box.
void add_rays(engine::container* in_parent, const engine::rect& in_box);

} // namespace packbound::ui::popups
