#pragma once

#include "engine/vexel/container.h"
#include "game/logic/util/position.h"

#include <string>

namespace packbound::obj {

/// A cloud that drifts over the field at most once a run, swinging as it goes, and gives something when touched.
class reward_cloud : public engine::sprite {
public:
    /// False while it is hidden.
    bool update(double in_elapsed_time);
    /// Hides it and lets it appear again.
    virtual void reset();
    bool did_appear() const { return did_appear_; }

    double width() const override { return 81; }
    double height() const override { return 76; }

protected:
    explicit reward_cloud(std::string in_armature_name) : armature_name_(std::move(in_armature_name)) {}
    void init() override;

    /// Rolls whether it comes now, and shows it if so.
    bool roll_appearance(double in_chance);
    /// One step of its flight. `in_swing` is how far it is off its straight course.
    virtual void fly(double in_elapsed_time, double in_swing) = 0;
    virtual void on_touch() = 0;
    position drop_source() const;
    static double random_drop_offset();

private:
    std::string armature_name_;
    double swing_phase_ = 0;
    bool did_appear_ = false;
};

} // namespace packbound::obj
