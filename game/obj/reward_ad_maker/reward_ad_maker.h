#pragma once

#include "game/obj/reward_maker/reward_cloud.h"

namespace packbound::obj {

/// The black cloud that sinks down the field, and drops its reward for a watched advert.
class reward_ad_maker : public reward_cloud {
public:
    reward_ad_maker() : reward_cloud("cloud_black") {}

    bool check_appear();
    void set_runaway() { set_visible(false); }
    void reset() override;

protected:
    void init() override;

private:
    void fly(double in_elapsed_time, double in_swing) override;
    void on_touch() override;
    void on_ad_complete(int in_ad_type);

    double base_x_ = 0;
    int ad_type_ = -1;
    bool did_make_reward_ = false;
};

} // namespace packbound::obj
