#include "game/stages/dungeon/scene/bg_scene.h"

namespace packbound::stages::dungeon {

void bg_scene::init() {
    set_touchable(false);
    bg_ = add_child(engine::make<dungeon::bg_list>().get());
    bg_boss_stage_ = add_child(engine::make<stages::bg_boss_stage>().get());
    gateway_scene_ = add_child(engine::make<stages::gateway_scene>().get());
    bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, &bg_scene::report_load);
    bg_boss_stage_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_boss_stage_ = true;
        report_load();
    });
    gateway_scene_->add_event_listener(stages::gateway_scene::EVENT_COMPLETE_LOAD, this, &bg_scene::report_load);
}

void bg_scene::report_load() {
    if (is_loaded()) dispatch_event(EVENT_COMPLETE_LOAD);
}

bool bg_scene::reset() {
    if (!bg_) return false;
    bg_->reset(0);
    gateway_scene_->hide();
    bg_boss_stage_->hide();
    return true;
}

} // namespace packbound::stages::dungeon
