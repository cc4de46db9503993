#include "game/contents/blacksmith_stat_reset/result/stat/stat.h"

namespace packbound::contents::blacksmith_stat_reset {

using namespace parts;

namespace result {

namespace stat {
namespace {

/// Before each line, and after the last.
constexpr double PAUSE_MS = 500;
constexpr double FADE_SECONDS = 0.5;

} // namespace

void stat::stop() {
    pause_.clear_timeout();
    for (int position = 0; position < LINE_COUNT; ++position)
        if (overview::stat::stat_obj* const shown = line(position)) engine::kill_tweens_of(shown);
}

void stat::play_ani() {
    pause_.clear_timeout();
    index_ = 0;
    for (int position = 0; position < LINE_COUNT; ++position) line(position)->set_alpha(0);
    pause_.set_timeout({this, &stat::reveal_next}, PAUSE_MS);
}

void stat::reveal_next() {
    // The seventh look, or a hidden line, ends the reveal.
    if (index_ >= LINE_COUNT || !line(index_)->visible()) {
        dispatch_event(EVENT_ANI_COMPLETE);
        return;
    }
    engine::tween_to(line(index_), FADE_SECONDS)
        .alpha(1)
        .on_complete({this, [this] {
                          ++index_;
                          pause_.set_timeout({this, &stat::reveal_next}, PAUSE_MS);
                      }});
}

} // namespace stat

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
