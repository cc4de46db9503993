/*
 * Builds the stone on request at a fixed offset and disposes of it on request or together with the
 * scene.
 */
#include "game/obj/unit/deco/deco_scene.h"

#include "game/ui/util/kinemo/util.h"

namespace packbound::obj::unit::deco {
namespace {

constexpr engine::point STONE_POS{-140, -220};

} // namespace

deco_scene::~deco_scene() = default;

void deco_scene::init_stone() {
    if (!stone_)
        stone_ =
            deco_util::init_deco(this, "kinemo/character/unit_stone", "unit_stone", STONE_POS.x, STONE_POS.y, false);
}

bool deco_scene::clear_stone() {
    if (stone_) stone_->dispose();
    // With the reference dropped, a later init_stone can build a new stone.
    stone_ = nullptr;
    return true;
}

void deco_scene::on_dispose() {
    clear_stone();
    sprite::on_dispose();
}

} // namespace packbound::obj::unit::deco
