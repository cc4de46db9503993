#pragma once

#include "game/obj/reward_maker/reward_cloud.h"

namespace packbound::obj {

/// The white cloud that crosses the field: every touch shakes a coin out of it, and once by luck something better.
class reward_maker : public reward_cloud {
public:
    reward_maker() : reward_cloud("character_cloud") {}

    bool check_appear();
    /// Makes it flee; false while it is not there.
    bool set_speed_very_fast();
    void reset() override;

private:
    void fly(double in_elapsed_time, double in_swing) override;
    void on_touch() override;
    bool drop_special(double in_offset);

    double speed_ = 0;
    double base_y_ = 0;
    int total_touch_ = 0;
    bool did_take_special_item_ = false;
};

} // namespace packbound::obj
