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
    reward_data_->load_data();
}

bool brain::clear() {
    if (monster_appear_info_list_) monster_appear_info_list_->clear();
    if (reward_data_) reward_data_->remove_event_listeners(this);
    reward_data_.reset();
    brain_abstract::clear();
    return true;
}

// A failure answers inside the load; the stage hears of either a turn later.
void brain::on_table_answered() {
    engine::post({this, [this] { dispatch_event(EVENT_LOADED); }});
}

} // namespace packbound::stages::infinite_bridge
