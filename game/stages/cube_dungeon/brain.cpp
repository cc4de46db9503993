#include "game/stages/cube_dungeon/brain.h"

#include "engine/runtime/timer.h"
#include "game/logic/game/game_enum.h"

namespace packbound::stages::cube_dungeon {

void brain::init() {
    brain_abstract::init();
    table_ = engine::make<contents::cube_dungeon::logic::data::local_data>();
    // The table's success already comes a turn later; a failure is told inside the reading, before the stage
    // listens, so it is passed on a turn later too.
    table_->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, [this] { dispatch_event(EVENT_LOADED); });
    table_->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, [this] {
        engine::post({this, [this] { dispatch_event(EVENT_LOADED); }});
    });
    table_->load_data();
}

bool brain::clear() {
    if (table_) table_->remove_event_listeners(this);
    table_.reset();
    return brain_abstract::clear();
}

} // namespace packbound::stages::cube_dungeon
