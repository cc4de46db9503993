#pragma once

#include "game/contents/blacksmith_stat_reset/overview/stat/stat.h"

namespace packbound::contents::blacksmith_stat_reset {

namespace result {

class result;

namespace stat {

/// The result page's stat lines, without options: it reveals them one after another and then tells the page.
class stat : public overview::stat::stat_lines {
public:
    /// The reveal is over.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};

    using stat_lines::stat_lines;

    void play_ani();

private:
    friend class ::packbound::contents::blacksmith_stat_reset::result::result;

    /// Calls a running reveal off, without telling the page; the page does it before it lets the lines go.
    void stop();
    void reveal_next();

    int index_ = 0;
    timeout_obj pause_;
};

} // namespace stat

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
