#include "game/stages/infinite_bridge/brain.h"

#include "engine/runtime/timer.h"
#include "game/logic/game/game_enum.h"

namespace packbound::stages::infinite_bridge {

brain::brain(stage_ingame_abstract* in_stage) : brain_abstract(in_stage) {}

void brain::init() {
    brain_abstract::init();
    monster_appear_info_list_.emplace();
    reward_data_ = engine::make<logic::infinite_bridge::reward_data::local_data>();
    reward_data_->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, &brain::on_table_answered);
    reward_data_->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, &brain::on_table_answered);
    is_loading_ = true;
    reward_data_->load_data();
    is_loading_ = false;
}

bool brain::clear() {
    monster_appear_info_list_.reset();
    if (reward_data_) reward_data_->remove_event_listeners(this);
    reward_data_.reset();
    brain_abstract::clear();
    return true;
}

// A failure answers inside the load, before the stage can listen: that answer waits a turn. A success comes a turn
// after the load and is passed on at once.
void brain::on_table_answered() {
    if (!is_loading_) return dispatch_event(EVENT_LOADED);
    engine::post({this, [this] { dispatch_event(EVENT_LOADED); }});
}

} // namespace packbound::stages::infinite_bridge
