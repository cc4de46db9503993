#pragma once

#include "engine/runtime/callback.h"
#include "engine/tween/easing.h"

#include <functional>
#include <vector>

namespace engine {

template <class> class tween_builder;
class tween;
namespace detail {
tween* start_tween(object* in_target, double in_seconds);
}

// Moves some numbers of one target over real time. It ends silently when its target is disposed.
// Start one with `tween_to`, or keep one made with `make<tween>` and arm it anew for every run.
class tween : public object {
public:
    // One number on its way. Its starting value is read when the delay is over.
    struct track {
        std::function<double()> read;
        std::function<void(double)> write;
        double to = 0;
        double from = 0;
    };

    tween(object* in_target, double in_seconds) : target_(in_target), seconds_(in_seconds) {}

    // Stops where it is, without the completion callback. A kept tween can be armed again.
    void kill();
    bool is_playing() const { return on_clock_ && !disposed(); }
    bool moves(const object* in_target) const { return target_.get() == in_target; }
    // What it moves; null once that is disposed.
    object* target() const { return target_.get(); }
    bool is_kept() const { return kept_; }
    void advance(double in_seconds);

    // Forgets the last run of a kept tween and describes the next, aimed at `in_target` for `in_seconds`, which
    // waits off the clock until `play`.
    template <class Target> tween_builder<Target> arm(Target* in_target, double in_seconds);
    // Puts it on the clock: it advances from the next turn on.
    void play();
    // Seconds since it was armed, its delay included, and the length of its run.
    double elapsed() const { return elapsed_; }
    double seconds() const { return seconds_; }

protected:
    void on_dispose() override;

private:
    template <class> friend class tween_builder;
    friend tween* detail::start_tween(object*, double);

    void reset(object* in_target, double in_seconds);

    weak<object> target_;
    std::vector<track> tracks_;
    callback<> on_update_;
    callback<> on_complete_;
    easing easing_ = easing::quad_out;
    double seconds_;
    double delay_ = 0;
    double elapsed_ = 0;
    bool has_begun_ = false;
    // Those that nobody keeps are disposed when they end, and are the ones that `kill_tweens_of` stops.
    bool kept_ = true;
    bool on_clock_ = false;
};

// Describes a tween that has just been started. The named properties are those of a display object.
template <class Target> class tween_builder {
public:
    tween_builder(Target* in_target, double in_seconds)
        : target_(in_target), tween_(detail::start_tween(in_target, in_seconds)) {}
    tween_builder(Target* in_target, tween* in_armed) : target_(in_target), tween_(in_armed) {}

    // Any number with a getter and a setter.
    template <class Getter, class Setter> tween_builder& property(Getter in_get, Setter in_set, double in_to) {
        tween_->tracks_.push_back({[target = target_, in_get] { return (target->*in_get)(); },
                                   [target = target_, in_set](double in_value) { (target->*in_set)(in_value); },
                                   in_to});
        return *this;
    }
    // A number of the caller's own, read through `in_read` when the delay is over and handed to `in_write` at every
    // step. Both go with the tween, so they may reach into whoever keeps it.
    tween_builder& number(std::function<double()> in_read, std::function<void(double)> in_write, double in_to) {
        tween_->tracks_.push_back({std::move(in_read), std::move(in_write), in_to});
        return *this;
    }
    // A number of the caller's own, handed to `in_write` at every step.
    tween_builder& value(double in_from, double in_to, callback<double> in_write) {
        tween_->tracks_.push_back({[in_from] { return in_from; }, std::move(in_write), in_to});
        return *this;
    }
    tween_builder& x(double in_to) { return property(&Target::x, &Target::set_x, in_to); }
    tween_builder& y(double in_to) { return property(&Target::y, &Target::set_y, in_to); }
    tween_builder& alpha(double in_to) { return property(&Target::alpha, &Target::set_alpha, in_to); }
    tween_builder& rotation(double in_to) { return property(&Target::rotation, &Target::set_rotation, in_to); }
    tween_builder& scale_x(double in_to) { return property(&Target::scale_x, &Target::set_scale_x, in_to); }
    tween_builder& scale_y(double in_to) { return property(&Target::scale_y, &Target::set_scale_y, in_to); }
    tween_builder& scale(double in_to) { return scale_x(in_to).scale_y(in_to); }

    // `quad_out` unless set.
    tween_builder& ease(easing in_easing) { return with(tween_->easing_, in_easing); }
    tween_builder& delay(double in_seconds) { return with(tween_->delay_, in_seconds); }
    tween_builder& on_update(callback<> in_callback) { return with(tween_->on_update_, std::move(in_callback)); }
    tween_builder& on_complete(callback<> in_callback) { return with(tween_->on_complete_, std::move(in_callback)); }

    // For keeping in a `weak<tween>`, to kill this one alone.
    tween* get() const { return tween_; }

private:
    template <class Field> tween_builder& with(Field& out_field, Field in_value) {
        out_field = std::move(in_value);
        return *this;
    }

    Target* target_;
    tween* tween_;
};

template <class Target> tween_builder<Target> tween::arm(Target* in_target, double in_seconds) {
    reset(in_target, in_seconds);
    return {in_target, this};
}

// Starts a tween on the next turn: `tween_to(door, 0.5).y(200).alpha(0).on_complete({this, &hall::on_open});`.
template <class Target> tween_builder<Target> tween_to(Target* in_target, double in_seconds) {
    return {in_target, in_seconds};
}
template <class Target> tween_builder<Target> tween_to(const ref<Target>& in_target, double in_seconds) {
    return {in_target.get(), in_seconds};
}

// Stops every tween of a target where it is, without completion callbacks; a kept tween runs on.
void kill_tweens_of(const object* in_target);
bool is_tweening(const object* in_target);

} // namespace engine
