#pragma once

#include "game/ui/widgets/gold_line.h"

namespace packbound::ui::popups {

/// The gold of a finished run, which counts up once, over 2 s.
class result_gold : public result_gold_line {
public:
    /// Shows 0 at once, or counts up from an empty line to the amount. False before the line is built.
    bool set_info(int in_gold) {
        if (!gold_line_counts(*this)) return false;
        in_gold == 0 ? write_gold_line(*this, 0) : count_gold_line(*this, in_gold);
        return true;
    }
    /// The count and the coin go on either way.
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void init() override { build_gold_line(*this, 2); }
    void on_dispose() override {
        free_gold_line(*this);
        result_gold_line::on_dispose();
    }
};

} // namespace packbound::ui::popups
