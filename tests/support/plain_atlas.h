#pragma once

#include <initializer_list>
#include <string>

#include "engine/vexel/texture.h"
#include "engine/vexel/texture_atlas.h"
#include "game/common_lib/image/image_manager.h"

namespace packbound {

/// A frame of a plain atlas: its name and its size.
struct plain_frame {
    std::string name;
    double width;
    double height;
};

/// An atlas whose frames are cut from the shared white picture, so that a part gets pictures of sizes a test knows.
inline engine::ref<engine::texture_atlas> plain_atlas(const std::string& in_name,
                                                      std::initializer_list<plain_frame> in_frames) {
    engine::texture* const white = image_manager::getInstance().get_texture(embed_image_name::bg_white);
    auto atlas = engine::make<engine::texture_atlas>(in_name);
    for (const plain_frame& frame : in_frames)
        atlas->add_texture(frame.name, white->region({0, 0, frame.width, frame.height}));
    return atlas;
}

} // namespace packbound
