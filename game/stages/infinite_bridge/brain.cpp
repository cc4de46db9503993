#include "game/stages/infinite_bridge/brain.h"

#include "engine/runtime/timer.h"
#include "game/logic/game/game_enum.h"

namespace packbound::stages::infinite_bridge {

brain::brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

void brain::init() {
    monster_appear_info_list_.emplace();
    reward_data_ = engine::make<logic::infinite_bridge::reward_data::local_data>();
    reward_data_->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, [this] { dispatch_event(EVENT_LOADED); });
    // A failure answers inside the load, before the stage can listen: its answer waits a turn. A success already
    // comes a turn after the load.
    reward_data_->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, [this] {
        engine::post({this, [this] { dispatch_event(EVENT_LOADED); }});
    });
    reward_data_->load_data();
}

bool brain::clear() {
    monster_appear_info_list_.reset();
    if (reward_data_) reward_data_->remove_event_listeners(this);
    reward_data_.reset();
    brain_abstract::clear();
    return true;
}

} // namespace packbound::stages::infinite_bridge
