#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"

#include "engine/runtime/timer.h"
#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::stages::cube_dungeon {

namespace {

constexpr double CIRCLE_BELOW_CENTER = 57;

} // namespace

void bg_list::init() {
    set_touchable(false);
    bg_ = add_child(engine::make<stages::stacked_backdrop>("full_img/cube_dungeon/").get());
    bg_->add_event_listener(picture_stack::EVENT_COMPLETE_LOAD, this, [this] { dispatch_event(EVENT_COMPLETE_LOAD); });
}

void bg_scene::init() {
    bg_ = add_child(engine::make<cube_dungeon::bg_list>().get());
    bg_->add_event_listener(bg_list::EVENT_COMPLETE_LOAD, this, [this] { dispatch_event(EVENT_COMPLETE_LOAD); });
}

void deco_btm_scene::init() {
    set_touchable(false);
    circle_ = add_child(engine::make<cube_dungeon_circle>().get());
    circle_->set_rect_info((enums::WIDTH - CIRCLE_WIDTH) / 2,
                           (enums::HEIGHT() - CIRCLE_HEIGHT) / 2 + CIRCLE_BELOW_CENTER);
    engine::post({circle_.get(), &decoration::setup});
    skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>());
}

} // namespace packbound::stages::cube_dungeon
