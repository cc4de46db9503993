#pragma once

#include "game/common_lib/state/state_machine.h"
#include "game/obj/reward_ad_maker/state/states.h"
#include "game/obj/reward_maker/reward_cloud.h"

namespace packbound::obj {

/// The black cloud that sinks down the field, and drops its reward for a watched advert.
class reward_ad_maker : public engine::sprite, protected reward_cloud_fields<reward_ad_maker> {
public:
    reward_ad_maker() : reward_cloud_fields(this) {}

    /// Runs its states; false, and nothing runs, while it is hidden.
    bool update(double in_elapsed_time);
    /// Hides it and lets it appear again.
    bool reset();
    bool check_appear();
    /// Hides it at once; its state stays until the next reset.
    bool set_runaway() { return hide(); }
    /// It has appeared: it and its picture show.
    bool show();
    bool hide();

    const packbound::state_machine<reward_ad_maker>& state_machine() const { return state_machine_; }
    double width() const override { return reward_cloud::WIDTH; }
    double height() const override { return reward_cloud::HEIGHT; }

protected:
    // Its first state hides it before the picture is made.
    void init() override;
    /// Stops hearing touches and adverts, lets the picture and the states go, then forgets the appearance, its flags
    /// and its advert.
    void on_dispose() override;

private:
    void on_touch(const engine::touch_event& in_touch);
    void on_ad_complete(int in_ad_type);

    bool did_make_reward_ = false;
    bool did_add_event_ = false;
    int ad_type_ = -1;
};

} // namespace packbound::obj
