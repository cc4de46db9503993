#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"

#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::stages::cube_dungeon {

namespace {

constexpr double CIRCLE_BELOW_CENTER = 57;

} // namespace

void deco_btm_scene::init() {
    set_touchable(false);
    circle_ = deco_util::init_deco(this, "kinemo/cube_dungeon/cube_dungeon_circle", (enums::WIDTH - CIRCLE_WIDTH) / 2,
                                   (enums::HEIGHT() - CIRCLE_HEIGHT) / 2 + CIRCLE_BELOW_CENTER);
    skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>());
}

} // namespace packbound::stages::cube_dungeon
