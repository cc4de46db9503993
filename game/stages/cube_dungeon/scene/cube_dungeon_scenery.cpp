#include "game/stages/cube_dungeon/scene/cube_dungeon_scenery.h"

#include "game/logic/enums.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::cube_dungeon {

namespace {

constexpr double CIRCLE_BELOW_CENTER = 57;
constexpr double TITLE_ABOVE_CENTER = 100;
constexpr const char* TITLE_FRAME = "word/title/0";

} // namespace

void bg::init() {
    set_touchable(false);
    // The upper picture comes first and lies on top where they overlap.
    load({"full_img/cube_dungeon/2.jpg", "full_img/cube_dungeon/1.jpg"});
}

void bg::arrange(const std::vector<engine::image*>& in_pictures) {
    double y = 0;
    for (engine::image* const picture : in_pictures) {
        picture->set_position(0, y);
        y += picture->height() - SEAM_OVERLAP;
    }
    const double total = in_pictures.empty() ? 0 : y + SEAM_OVERLAP;
    set_y((enums::HEIGHT() - total) / 2);
}

void deco_btm_scene::init() {
    set_touchable(false);
    circle_ = deco_util::init_deco(this, "kinemo/cube_dungeon/cube_dungeon_circle", (enums::WIDTH - CIRCLE_WIDTH) / 2,
                                   (enums::HEIGHT() - CIRCLE_HEIGHT) / 2 + CIRCLE_BELOW_CENTER);
    skill_bg_effect_ = add_child(engine::make<stages::skill_bg_effect>());
}

void title::init() {
    set_touchable(false);
    if (atlas_ && ui_util::init_img(this, atlas_, TITLE_FRAME))
        set_position((enums::WIDTH - width()) / 2, (enums::HEIGHT() - height()) / 2 - TITLE_ABOVE_CENTER);
}

} // namespace packbound::stages::cube_dungeon
