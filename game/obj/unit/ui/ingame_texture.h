#pragma once

#include <string_view>

#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/image_manager.h"

namespace packbound::obj {

/// A frame of the "ingame" atlas. Fighters also stand on screens where that atlas is not in; there it is null.
inline engine::texture* ingame_texture(std::string_view in_name) {
    const engine::texture_atlas* atlas = image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_INGAME);
    return atlas ? atlas->get_texture(in_name) : nullptr;
}

} // namespace packbound::obj
