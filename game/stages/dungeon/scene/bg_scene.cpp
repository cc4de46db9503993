#include "game/stages/dungeon/scene/bg_scene.h"

namespace packbound::stages::dungeon {

void bg_scene::init() {
    // Each part is listened to before it joins, so that a picture already in memory is heard too.
    bg_ = engine::make<dungeon::bg_list>();
    bg_boss_stage_ = engine::make<stages::bg_boss_stage>();
    gateway_scene_ = engine::make<stages::gateway_scene>();
    // Once all three have sent theirs, the scene sends its own.
    const auto report_load = [this] {
        if (is_loaded_bg_ && is_loaded_boss_stage_ && is_loaded_gateway_scene_) dispatch_event(EVENT_COMPLETE_LOAD);
    };
    bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, [this, report_load] {
        is_loaded_bg_ = true;
        report_load();
    });
    bg_boss_stage_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this, report_load] {
        is_loaded_boss_stage_ = true;
        report_load();
    });
    gateway_scene_->add_event_listener(stages::gateway_scene::EVENT_COMPLETE_LOAD, this, [this, report_load] {
        is_loaded_gateway_scene_ = true;
        report_load();
    });
    add_child(bg_.get());
    add_child(bg_boss_stage_.get());
    add_child(gateway_scene_.get());
}

bool bg_scene::reset() {
    if (!bg_) return false;
    bg_->reset(0);
    gateway_scene_->hide();
    bg_boss_stage_->hide();
    return true;
}

} // namespace packbound::stages::dungeon
