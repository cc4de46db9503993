/*
 * Places the title picture centred across the screen and keeps it hidden at first.
 */
#include "game/stages/infinite_bridge/game_ui/word/title.h"

#include "engine/vexel/texture_atlas.h"
#include "game/logic/enums.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {

namespace {

constexpr double TITLE_TOP_SHARE = 0.15;

} // namespace

void title::init() {
    engine::image* const picture = ui_util::init_img(this, atlas_, "word/title");
    // The share applies to the free height: 1000 units with a picture of 200 give y 120.
    if (picture)
        set_position((enums::WIDTH() - picture->width()) / 2, (enums::HEIGHT() - picture->height()) * TITLE_TOP_SHARE);
    sprite::set_visible(false);
}

void title::set_visible(bool in_shown) {
    if (!in_shown) hide();
}

} // namespace packbound::stages::infinite_bridge
