#include "game/stages/dungeon/intro/intro_list.h"

#include <cmath>

namespace packbound::stages::dungeon {

void intro_dungeon::arrange(const std::vector<engine::image*>& in_pictures) {
    double top = 0;
    for (engine::image* const picture : in_pictures) {
        picture->set_y(top);
        top += picture->height() - (picture == in_pictures.front() ? SEAM_OVERLAP : 0);
    }
}

void intro_list::init() {
    set_touchable(false);
    intro_dungeon_ = add_child(engine::make<dungeon::intro_dungeon>().get());
    intro_dungeon_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, &intro_list::complete_load);
    intro_dungeon_->set_picture(path_);
}

bool intro_list::reset(double in_y) {
    intro_dungeon_->set_y(in_y);
    return true;
}

bool intro_list::move(double in_step) {
    if (!intro_dungeon_->is_loaded()) return false;
    intro_dungeon_->set_y(std::floor(intro_dungeon_->y() + in_step + 0.5));
    return true;
}

} // namespace packbound::stages::dungeon
