#pragma once

#include "game/ui/screen.h"

namespace packbound::contents::blacksmith {

/// The workshops' action button: the face "btn_action_on" of the workshop's atlas, "btn_action" while disabled, the
/// picture "icon_action" over it, faded to half while the button is disabled, and a label under the picture. It plays
/// no sound of its own.
class action_button : public engine::sprite {
public:
    action_button(const engine::texture_atlas* in_atlas, const engine::rect& in_box, std::string_view in_label,
                  theme::color in_label_color, engine::callback<> in_action);

    void enabled(bool in_enabled);
    /// Replaces the label.
    void text(std::string_view in_label);

protected:
    /// Adds what a press does, for buttons that act on themselves once they are made.
    void add_action(engine::callback<> in_action);
    /// The face darkens while it is held down, keeping its size.
    void darken_when_pressed();

private:
    engine::ref<engine::button> btn_;
    engine::ref<engine::image> icon_;
    engine::ref<engine::text_field> txt_;
};

} // namespace packbound::contents::blacksmith
