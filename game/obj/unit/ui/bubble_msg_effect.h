#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound::obj {

/// The speech bubble in which the hero and the pets wonder or start. A touch on it takes the button's press.
class bubble_msg_effect : public decoration {
public:
    /// A question mark, then an exclamation mark.
    static constexpr int TYPE_ALL = 0;
    /// A question mark, until another type is shown.
    static constexpr int TYPE_QUESTION = 1;
    static constexpr int TYPE_SURPRISE = 2;

    bubble_msg_effect()
        : decoration("kinemo/game_ui/bubble_msg", {.is_enable_touch_ani = true, .play_after_init = false}) {}

    /// Lost, and false, when the skeleton has not loaded yet.
    bool show_type(int in_type);

protected:
    void init() override;
    void onCompleteAni(const std::string& in_name) override;

private:
    int type_ = TYPE_ALL;
};

} // namespace packbound::obj
