#pragma once

#include "game/contents/blacksmith_stat_reset/overview/stat/stat.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace result {

namespace stat {

/// The result page's stat lines, without options: it reveals them one after another and then tells the page.
class stat : public overview::stat::stat_lines {
public:
    /// The reveal is over.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};

    using stat_lines::stat_lines;

    void play_ani();

private:
    friend void stop_reveal(stat& in_block);
    friend void reveal_next(stat& in_block);

    int index_ = 0;
    timeout_obj pause_;
};

/// Calls a running reveal off, its pause and its fades, without telling the page.
void stop_reveal(stat& in_block);

} // namespace stat

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
