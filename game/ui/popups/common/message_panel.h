#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound {

/// The small panel that the message, confirm, ban and save-conflict popups share: one message above a row of buttons.
class message_panel : public popup_base {
public:
    enum class button_place { center, left, right };

protected:
    void setup() override;
    /// Builds the panel and the message; a subclass adds its buttons and calls `complete_init`.
    void init_contents() override;
    bool is_inside(double in_x, double in_y) const override;

    /// `in_frame` is "btn_ok" or "btn_no".
    text_button* add_button(const char* in_frame, std::string_view in_caption, engine::callback<> in_callback,
                            button_place in_place = button_place::center);
    void place_button(text_button* in_button, button_place in_place) const;
    void add_close_button(engine::callback<> in_callback);

    /// A short message stands between ornaments, which give way to a long one.
    void set_message(std::string_view in_text);

    engine::ref<engine::text_field> txt_desc_;

private:
    engine::ref<engine::sprite> ornaments_;
};

} // namespace packbound
