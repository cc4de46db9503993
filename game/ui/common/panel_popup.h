#pragma once

#include <string_view>

#include "game/ui/popup/vexel/popup.h"

namespace packbound {

/// A screen on the kit's framed panel: its ground, a ribbon unless the title is empty, and a close button that clicks
/// and hides the screen. The panel's widgets are the screen's own: one that holds its close button or its ribbon's text
/// keeps it in `keep_close` or `keep_title`.
class panel_popup : public popup_base {
public:
    using popup_base::popup_base;
    /// With the backdrop and the fade.
    panel_popup() : popup_base(true, true) {}

protected:
    /// Makes the group and a framed panel of that size, with a ribbon unless the title is empty, and a close button.
    /// Answers the room inside. The ribbon and the button reach 40 units above the panel.
    engine::rect init_panel(double in_width, double in_height, std::string_view in_title, bool in_has_close = true);
    /// The same on the frame "bg" of the screen's own atlas.
    engine::rect init_panel(std::string_view in_title, bool in_has_close = true);
    /// The same on stretched pictures of the screen's own atlas, laid out as the kit's are.
    engine::rect init_panel(const kit::face& in_ground, const kit::face& in_ribbon, double in_width, double in_height,
                            std::string_view in_title, bool in_has_close = true);
    /// A close button of the common atlas at a place of the screen's own; it clicks and hides as the panel's does.
    engine::button* add_close_button(std::string_view in_frame, engine::point in_place);
    /// The close button of `init_panel` where `builds_close_later_` held it back: at its place on the panel, but above
    /// what was built before it. Once a panel.
    engine::button* add_panel_close();
    /// The ribbon's text as `init_panel` makes it, for a screen that writes it later.
    virtual void keep_title(engine::text_field* /*in_title*/) {}
    /// A close button as it is made here, for a screen that holds its own.
    virtual void keep_close(engine::button* /*in_close*/) {}
    /// The close button's action; hides the screen.
    virtual void onClose();
    /// Whether the close button takes the guard before it clicks, and then hides; elsewhere it clicks, then closes.
    virtual bool claims_close_before_sound() const { return false; }
    /// Where the guard comes first: whether the press is marked only once it has clicked.
    virtual bool marks_close_after_sound() const { return false; }

    /// Whether the close button of `init_panel` clicks.
    bool close_clicks_ = true;
    /// Set before `init_panel` by a screen that builds its close button later in its order, with `add_panel_close`;
    /// the room inside is the same.
    bool builds_close_later_ = false;

    /// The close button's press; it clicks only when it can still close, as the kit's buttons do.
    void on_close_press();

private:
    engine::rect dress_panel(std::string_view in_title, bool in_has_close, const kit::face* in_ribbon = nullptr);

    /// The panel's close button is still to be made.
    bool is_panel_close_due_ = false;
};

} // namespace packbound
