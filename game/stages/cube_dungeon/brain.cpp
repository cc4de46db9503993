#include "game/stages/cube_dungeon/brain.h"

#include "engine/runtime/timer.h"
#include "game/logic/game/game_enum.h"

namespace packbound::stages::cube_dungeon {

void brain::init() {
    brain_abstract::init();
    table_ = engine::make<contents::cube_dungeon::logic::data::local_data>();
    // The table's success already comes after the reading has returned; a failure is told inside it, before the
    // stage listens, so it is passed on after the same wait.
    table_->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, [this] { dispatch_event(EVENT_LOADED); });
    table_->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, [this] {
        engine::set_timeout({this, [this] { dispatch_event(EVENT_LOADED); }}, table_reader_base::LATER_ANSWER_MS);
    });
    table_->load_data();
}

bool brain::clear() {
    if (table_) table_->remove_event_listeners(this);
    table_.reset();
    return brain_abstract::clear();
}

} // namespace packbound::stages::cube_dungeon
