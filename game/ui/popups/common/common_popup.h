#pragma once

#include <array>

#include "game/ui/popups/common/common_popup_data.h"
#include "game/ui/popups/common/message_panel.h"

namespace packbound {

/// The general message popup: a statement with one button, or a question with two.
class common_popup : public message_panel {
public:
    /// The buttons that a record's index shows; any other index shows yes.
    static constexpr unsigned BTN_OK = 0;
    static constexpr unsigned BTN_CANCEL = 1;
    static constexpr unsigned BTN_CONFIRM = 2;

    /// Refuses a record of another kind; without one it shows the present message again.
    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

protected:
    bool rescales_on_init() const override { return false; }
    void init_contents() override;
    void touch_outside() override;
    void onHide() override;

private:
    void on_press(const text_button* in_pressed);

    /// Yes, no and confirm, made once and then only shown, hidden and moved.
    std::array<engine::ref<text_button>, 3> buttons_;
    /// The request on show, kept from a show that came before the popup was built.
    common_popup_data arg_;
    text_button* left_ = nullptr;
    engine::callback<> left_callback_;
    text_button* right_ = nullptr;
    engine::callback<> right_callback_;
    /// The row's places: centred, left of the middle and right of it, from the yes button's width.
    std::array<double, 3> pos_x_{};
};

} // namespace packbound
