#include "game/obj/unit/deco/deco_scene.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::obj::unit::deco {
namespace {

constexpr engine::point STONE_POS{-140, -220};

} // namespace

void deco_scene::init_stone() {
    if (!has_stone()) deco_util::init_deco(this, "kinemo/character/unit_stone", STONE_POS.x, STONE_POS.y);
}

} // namespace packbound::obj::unit::deco
