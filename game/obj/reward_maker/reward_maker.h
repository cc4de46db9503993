#pragma once

#include "game/common_lib/state/state_machine.h"
#include "game/obj/reward_maker/reward_cloud.h"
#include "game/obj/reward_maker/state/states.h"

namespace packbound::obj {

/// The white cloud that crosses the field: every touch shakes a coin out of it, and once by luck something better.
class reward_maker : public engine::sprite, protected reward_cloud_fields<reward_maker> {
public:
    /// Touches after this many and one more drop nothing.
    static constexpr int MAX_TOUCH = 30;

    reward_maker() : reward_cloud_fields(this) {}

    /// Runs its states; false, and nothing runs, while it is hidden.
    bool update(double in_elapsed_time);
    /// Hides it and lets it appear again.
    bool reset();
    bool check_appear();
    /// Makes it flee; false while it is not flying.
    bool set_speed_very_fast();
    /// It has appeared: it and its picture show.
    bool show();
    bool hide();

    const packbound::state_machine<reward_maker>& state_machine() const { return state_machine_; }
    /// It has appeared in this run of the stage.
    bool did_appear() const { return did_appear_; }
    double width() const override { return reward_cloud::WIDTH; }
    double height() const override { return reward_cloud::HEIGHT; }

protected:
    // Its first state hides it before the picture is made.
    void init() override;
    /// Stops hearing touches, lets the picture and the states go, then forgets the appearance, its flag and its count.
    void on_dispose() override;

private:
    friend class reward_maker_states::state_move;

    void on_touch(const engine::touch_event& in_touch);

    bool did_take_special_item_ = false;
    int total_touch_ = 0;
};

} // namespace packbound::obj
