#include "game/stages/dungeon/deco/dungeon_door.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/util/position.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::dungeon {

namespace {

// The light hangs from the door to its left.
constexpr position LIGHT_PLACE{-100, 67};

} // namespace

void dungeon_door::init(const engine::texture_atlas* in_atlas) {
    door::init(in_atlas);
    ui_util::init_img(this, in_atlas, embed_image_dungeon_name::light_dungeon, LIGHT_PLACE.x(), LIGHT_PLACE.y());
    ui_util::init_img(this, in_atlas, embed_image_dungeon_name::door_title, 0, 0);
}

} // namespace packbound::stages::dungeon
