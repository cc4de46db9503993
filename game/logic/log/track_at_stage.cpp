/*
 * Passes an event's category and action to the log singleton, adding the stage that
 * stage_data_manager gives at the moment of the call.
 */
#include "game/logic/log/track_at_stage.h"

#include "game/logic/log/log.h"
#include "game/logic/stage_data/stage_data_manager.h"

namespace packbound::logic::log {

using stage_data::stage_data_manager;

void track_at_stage(const std::string& in_category, const std::string& in_action) {
    log::getInstance().track_event(in_category, in_action, stage_data_manager::getInstance().current_stage_for_log());
}

} // namespace packbound::logic::log
