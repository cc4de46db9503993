/*
 * Runs tweens from one shared clock that listens to the loop. `play` lists a tween there, and
 * `advance` waits out the delay, reads the starting values, writes the eased ones and finishes
 * through `kill`. Killing only marks a tween as stopped; the clock drops it from the list after
 * its pass, so the list does not shrink while it is being walked.
 */
#include "engine/tween/tween.h"

#include "engine/runtime/loop.h"

#include <algorithm>

namespace engine {
namespace {

// Sums of frame times fall a hair short of the round durations that they should meet.
constexpr double TOLERANCE = 1e-9;

// Owns the running tweens and advances them once a turn, whether or not anything is drawn.
class tween_clock : public object, public singleton<tween_clock> {
public:
    std::vector<ref<tween>> running;

protected:
    void init() override { loop::getInstance().add_event_listener(loop::TWEEN, this, &tween_clock::advance); }

private:
    void advance(double in_seconds) {
        // Tweens started by a callback wait for the next turn.
        for (std::size_t at = 0, end = running.size(); at < end; ++at) running[at]->advance(in_seconds);
        std::erase_if(running, [](const ref<tween>& in_tween) { return !in_tween->is_playing(); });
    }
};

} // namespace

void tween::kill() {
    on_clock_ = false;
    on_update_ = nullptr;
    on_complete_ = nullptr;
    if (!kept_) dispose();
}

void tween::play() {
    if (disposed() || std::exchange(on_clock_, true)) return;
    auto& running = tween_clock::getInstance().running;
    // A tween killed and played again before the clock's sweep is still listed; a second entry
    // would advance it twice a turn.
    if (std::none_of(running.begin(), running.end(), [this](const ref<tween>& in_tween) { return in_tween == this; }))
        running.emplace_back(this);
}

void tween::reset(object* in_target, double in_seconds) {
    kill();
    target_ = in_target;
    tracks_.clear();
    easing_ = easing::quad_out;
    seconds_ = in_seconds;
    delay_ = elapsed_ = 0;
    has_begun_ = false;
}

void tween::advance(double in_seconds) {
    if (!on_clock_) return;
    if (!target_ || target_->disposed()) return kill();
    elapsed_ += in_seconds;
    if (elapsed_ < delay_) return;

    if (!std::exchange(has_begun_, true))
        for (track& next : tracks_) next.from = next.read();
    // A run of 0 seconds counts as finished here, so the division below is not reached with a zero
    // length.
    const bool finished = elapsed_ - delay_ + TOLERANCE >= seconds_;
    const double share = finished ? 1 : ease(easing_, (elapsed_ - delay_) / seconds_);
    // A setter may kill this tween, hence the check before each write. The last step writes `to`
    // itself, free of rounding.
    for (const track& next : tracks_)
        if (is_playing()) next.write(finished ? next.to : next.from + (next.to - next.from) * share);
    on_update_();
    if (!finished) return;

    // Taken out first because `kill` clears it, and called last so that it may arm and play a kept
    // tween again.
    const callback<> done = on_complete_.take();
    kill();
    done();
}

void tween::on_dispose() {
    on_update_ = nullptr;
    on_complete_ = nullptr;
}

tween* detail::start_tween(object* in_target, double in_seconds) {
    const ref<tween> started = make<tween>(in_target, in_seconds);
    started->kept_ = false;
    started->play();
    return started;
}

void kill_tweens_of(const object* in_target) {
    for (const ref<tween>& next : tween_clock::getInstance().running)
        if (!next->is_kept() && next->moves(in_target)) next->kill();
}

bool is_tweening(const object* in_target) {
    const auto& running = tween_clock::getInstance().running;
    return std::any_of(running.begin(), running.end(), [&](const ref<tween>& in_tween) {
        // A killed tween stays listed until the next sweep, so being in the list does not prove
        // that it runs.
        return !in_tween->is_kept() && in_tween->is_playing() && in_tween->moves(in_target);
    });
}

} // namespace engine
