#pragma once

#include <optional>

#include "game/ui/popup/vexel/popup.h"

namespace packbound {

/// The small panel that the message, confirm, ban and save-conflict popups share: one message above a row of buttons.
class message_panel : public popup_base {
protected:
    enum class button_place { center, left, right };

    /// The message and confirm popups write into 350 x 335 from (10, 25) at size 28; the popups that stop play a
    /// little wider and larger.
    static constexpr engine::rect MESSAGE_BOX{10, 25, 350, 335};
    static constexpr double MESSAGE_SIZE = 28;
    static constexpr engine::rect STOP_MESSAGE_BOX{8, 25, 354, 335};
    static constexpr double STOP_MESSAGE_SIZE = 30;

    /// With the backdrop and the fade.
    explicit message_panel(engine::rect in_message_box = MESSAGE_BOX, double in_message_size = MESSAGE_SIZE)
        : popup_base(true, true), message_box_(in_message_box), message_size_(in_message_size) {}

    void init() override;
    /// Whether `init` rescales the screen between the circle and the atlas; the message popup goes straight on.
    virtual bool rescales_on_init() const { return true; }
    /// Builds the panel and the message; a subclass adds its buttons and calls `complete_init`.
    void init_contents() override;

    /// `in_frame` is "btn_ok" or "btn_no". Without a place the button stays at the row's left end, for a popup that
    /// moves its buttons itself.
    text_button* add_button(const char* in_frame, std::string_view in_caption, engine::callback<> in_callback,
                            std::optional<button_place> in_place = button_place::center);
    void place_button(text_button* in_button, button_place in_place) const;
    engine::button* add_close_button(engine::callback<> in_callback);

    void set_message(std::string_view in_text);

    engine::ref<engine::text_field> txt_desc_;

private:
    engine::rect message_box_;
    double message_size_;
};

} // namespace packbound
