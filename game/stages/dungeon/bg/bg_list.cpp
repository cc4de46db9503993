#include "game/stages/dungeon/bg/bg_list.h"

#include "game/loading/loading_manager.h"

namespace packbound::stages::dungeon {

void bg_list::init() {
    set_touchable(false);
    bg_ = add_child(engine::make<dungeon::bg>().get());
    bg_->set_touchable(false);
    // The ground is the last picture the stage waits for, so the loading circle goes with it.
    bg_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
        loading_manager::getInstance().hide_circle();
        complete_load();
    });
    bg_->set_picture(path_);
}

bool bg_list::reset(double in_pos) {
    if (!bg_->is_loaded()) return false;
    set_y(0);
    return bg_->reset_pos(in_pos);
}

} // namespace packbound::stages::dungeon
