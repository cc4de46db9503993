#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// The seconds left before a result goes on by itself, beside the text of the coming action. The result popup that
/// shows it keeps the countdown.
class countdown_text : public engine::sprite {
public:
    /// The campaign's clear and the bridge's stand it visible, and empty, until their countdown starts or stops.
    explicit countdown_text(theme::color in_color = theme::LIGHT_GOLD, bool in_starts_hidden = true)
        : color_(in_color), starts_hidden_(in_starts_hidden) {}
    void show_seconds(int in_seconds);

protected:
    void init() override;

private:
    engine::ref<engine::text_field> txt_seconds_;
    theme::color color_;
    bool starts_hidden_;
};

} // namespace packbound::ui::popups
