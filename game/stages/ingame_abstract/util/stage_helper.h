#pragma once

namespace packbound::stages::stage_helper {

/// Gives the hero and every pet of the team the whole amount each, with their own bonuses; false for less than 1.
bool take_exp(double in_exp, bool in_need_send_server);

} // namespace packbound::stages::stage_helper
