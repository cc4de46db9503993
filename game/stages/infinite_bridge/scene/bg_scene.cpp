/*
 * Builds the bridge's background from three parts and reports a single load for them. Joining the
 * screen for the first time runs init(), which makes the parts, listens to each and adds them.
 * Each part's load event raises its own flag, and the layer's EVENT_COMPLETE_LOAD goes out once
 * all three are up.
 */
#include "game/stages/infinite_bridge/scene/bg_scene.h"

#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {

void bg_scene::made() {
    kit::on_first_joining(this, {this, [this] { init(); }});
}

void bg_scene::init() {
    // Each part is listened to before it joins, so that a picture already in memory is heard too.
    bg_ = engine::make<infinite_bridge::bg_list>();
    result_scene_ = engine::make<result_scene::result_scene>();
    gateway_scene_ = engine::make<stages::gateway_scene>();
    // Shared by the three listeners, so the parts may finish in any order: with the sky and the
    // gateway in, the room's event is the one that dispatches.
    const auto heard = [this](bool& io_is_loaded) {
        io_is_loaded = true;
        if (is_loaded_bg_ && is_loaded_result_scene_ && is_loaded_gateway_scene_) dispatch_event(EVENT_COMPLETE_LOAD);
    };
    bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, [this, heard] { heard(is_loaded_bg_); });
    result_scene_->add_event_listener(result_scene::result_scene::EVENT_COMPLETE_LOAD, this,
                                      [this, heard] { heard(is_loaded_result_scene_); });
    gateway_scene_->add_event_listener(stages::gateway_scene::EVENT_COMPLETE_LOAD, this,
                                       [this, heard] { heard(is_loaded_gateway_scene_); });
    add_child(bg_.get());
    add_child(result_scene_.get());
    add_child(gateway_scene_.get());
}

void bg_scene::on_dispose() {
    bg_.dispose_and_reset();
    result_scene_.dispose_and_reset();
    gateway_scene_.dispose_and_reset();
    // A flag left up would count a part that is gone as loaded.
    is_loaded_bg_ = is_loaded_result_scene_ = is_loaded_gateway_scene_ = false;
    engine::sprite::on_dispose();
}

bool bg_scene::reset() {
    // init() makes the three parts together, so bg_ answers for the other two.
    if (!bg_) return false;
    bg_->reset(0);
    result_scene_->hide();
    gateway_scene_->hide();
    return true;
}

} // namespace packbound::stages::infinite_bridge
