#pragma once

#include "game/common_lib/state/state_machine.h"
#include "game/obj/reward_ad_maker/state/states.h"
#include "game/obj/reward_maker/reward_cloud.h"

namespace packbound::obj {

/// The black cloud that sinks down the field, and drops its reward for a watched advert.
class reward_ad_maker : public reward_cloud {
public:
    reward_ad_maker() : reward_cloud("cloud_black"), state_machine_(this) {}

    bool update(double in_elapsed_time) override;
    bool reset() override;
    bool check_appear();
    /// Hides it at once; its state stays until the next reset.
    bool set_runaway() { return hide(); }

    const packbound::state_machine<reward_ad_maker>& state_machine() const { return state_machine_; }

protected:
    void init() override;
    void stop_listening() override;
    void release_states() override { state_machine_.reset(); }
    void clear_flags() override;

private:
    void on_touch() override;
    void on_ad_complete(int in_ad_type);

    packbound::state_machine<reward_ad_maker> state_machine_;
    bool did_make_reward_ = false;
    bool did_add_event_ = false;
    int ad_type_ = -1;
};

} // namespace packbound::obj
