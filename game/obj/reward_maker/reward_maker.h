#pragma once

#include "game/common_lib/state/state_machine.h"
#include "game/obj/reward_maker/reward_cloud.h"
#include "game/obj/reward_maker/state/states.h"

namespace packbound::obj {

/// The white cloud that crosses the field: every touch shakes a coin out of it, and once by luck something better.
class reward_maker : public reward_cloud {
public:
    /// Touches after this many and one more drop nothing.
    static constexpr int MAX_TOUCH = 30;

    reward_maker() : reward_cloud("character_cloud"), state_machine_(this) {}

    bool update(double in_elapsed_time) override;
    bool reset() override;
    bool check_appear();
    /// Makes it flee; false while it is not flying.
    bool set_speed_very_fast();

    const packbound::state_machine<reward_maker>& state_machine() const { return state_machine_; }
    using reward_cloud::did_appear;

protected:
    void init() override;
    void release_states() override { state_machine_.reset(); }
    void clear_flags() override;

private:
    friend class reward_maker_states::state_move;

    void on_touch() override;

    packbound::state_machine<reward_maker> state_machine_;
    bool did_take_special_item_ = false;
    int total_touch_ = 0;
};

} // namespace packbound::obj
