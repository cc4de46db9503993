#pragma once

#include "engine/vexel/display_object.h"

namespace packbound::obj {

/// Brightens or darkens a whole fighter. It is a tween target of its own, so a flash outlasts the fighter's moves.
class effect_bright : public engine::object {
public:
    /// Puts its filter on the fighter at once.
    explicit effect_bright(engine::display_object* in_target);

    /// -1 is a black silhouette, 1 a white one.
    double bright() const { return bright_; }
    void bright(double in_value);
    /// Goes from 0 to the value and back within the duration; always true.
    bool play(double in_duration, double in_value);
    /// Stops a flash and restores the fighter's colours; always true.
    bool reset();

protected:
    /// Stops a flash and takes the filter off the fighter.
    void on_dispose() override;

private:
    engine::weak<engine::display_object> target_;
    engine::color_filter filter_;
    double bright_ = 0;
    /// Seconds of the running flash.
    double duration_ = 0;
};

} // namespace packbound::obj
