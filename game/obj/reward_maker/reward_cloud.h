#pragma once

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"

#include <string>

namespace packbound {
class decoration;
}

namespace packbound::obj {

/// A cloud that drifts over the field at most once a run and gives something when touched. Each kind runs its flight
/// in states of its own.
class reward_cloud : public engine::sprite {
public:
    /// Runs its states; false, and nothing runs, while it is hidden.
    virtual bool update(double in_elapsed_time) = 0;
    /// Hides it and lets it appear again.
    virtual bool reset();

    /// It has appeared: it and its picture show.
    bool show();
    bool hide();

    double width() const override { return 81; }
    double height() const override { return 76; }

protected:
    /// It has appeared in this run of the stage.
    bool did_appear() const { return did_appear_; }
    /// Where what it drops sets off: its centre, a little up and to the left.
    position drop_source() const;
    static double random_drop_offset();

    explicit reward_cloud(std::string in_armature_name) : armature_name_(std::move(in_armature_name)) {}
    void init() override;
    /// Stops hearing touches and whatever else its kind hears, lets the picture and the states go, then forgets the
    /// appearance and its kind's own flags.
    void on_dispose() final;

    /// Its kind's listeners beyond touches.
    virtual void stop_listening() {}
    virtual void release_states() = 0;
    virtual void clear_flags() = 0;

    /// Whether it comes now, in a battle where clouds come at all.
    static bool roll_appearance(double in_chance);
    virtual void on_touch() = 0;

private:
    std::string armature_name_;
    decoration* picture_ = nullptr;
    bool did_appear_ = false;
};

} // namespace packbound::obj
