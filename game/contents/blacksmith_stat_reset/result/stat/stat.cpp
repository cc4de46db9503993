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

void stop_reveal(stat& in_block) {
    in_block.pause_.clear_timeout();
    for (int position = 0; position < stat::LINE_COUNT; ++position)
        if (overview::stat::stat_obj* const shown = in_block.line(position)) engine::kill_tweens_of(shown);
}

/// One look at the line at the index: it fades in, or the reveal ends.
void reveal_next(stat& in_block) {
    // The seventh look, or a hidden line, ends the reveal.
    if (in_block.index_ >= stat::LINE_COUNT || !in_block.line(in_block.index_)->visible()) {
        in_block.dispatch_event(stat::EVENT_ANI_COMPLETE);
        return;
    }
    engine::tween_to(in_block.line(in_block.index_), FADE_SECONDS)
        .alpha(1)
        .on_complete({&in_block, [&in_block] {
                          ++in_block.index_;
                          in_block.pause_.set_timeout({&in_block, [&in_block] { reveal_next(in_block); }}, PAUSE_MS);
                      }});
}

void stat::play_ani() {
    pause_.clear_timeout();
    index_ = 0;
    for (int position = 0; position < LINE_COUNT; ++position) line(position)->set_alpha(0);
    pause_.set_timeout({this, [this] { reveal_next(*this); }}, PAUSE_MS);
}

} // namespace stat

} // namespace result

} // namespace packbound::contents::blacksmith_stat_reset
