#pragma once

#include "engine/runtime/object.h"

namespace packbound::stages {

/// Shares a battle's experience out among the hero's full set and the team's pets. The stage owns one; it holds
/// nothing between calls.
class stage_helper : public engine::object {
public:
    /// Gives the hero and every pet of the team the whole amount each, with their own bonuses; false for less than 1.
    bool take_exp(double in_exp, bool in_need_send_server);
};

} // namespace packbound::stages
