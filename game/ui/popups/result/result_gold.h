#pragma once

#include "game/ui/widgets/gold_line.h"

namespace packbound::ui::popups {

/// The gold of a finished run, which counts up once.
class result_gold : public result_gold_line {
public:
    /// Shows 0 at once, or counts up from an empty line to the amount. False before the line is built.
    bool set_info(int in_gold) {
        if (!counts()) return false;
        in_gold == 0 ? write(0) : count_to(in_gold);
        return true;
    }
    /// The count and the coin go on either way.
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    // The line counts once, through `set_info`.
    using result_gold_line::count_to;
    using result_gold_line::reset;
    using result_gold_line::set_spinning;
    using result_gold_line::write;
};

} // namespace packbound::ui::popups
