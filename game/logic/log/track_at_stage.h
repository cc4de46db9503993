#pragma once

#include <string>

namespace packbound::logic::log {

/// Reports an analytics event, labelled with the stage that the player has reached.
void track_at_stage(const std::string& in_category, const std::string& in_action);

} // namespace packbound::logic::log
