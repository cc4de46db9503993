#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/vexel/render/batcher.h"

namespace engine {

// Submits batches to the current OpenGL ES 2 context, and owns all that lives in it. That goes with the context.
class renderer {
public:
    renderer();

    // Whether the shaders work here.
    bool is_usable();
    // Uploads the pixels that a frame needs and frees those of dead sheets; true when anything was uploaded.
    bool upload(const batcher& in_frame);
    // Draws an uploaded frame into a framebuffer of that size: the viewport on a colour, with black around it.
    void draw(const batcher& in_frame, int in_width, int in_height, const rect& in_viewport, std::uint32_t in_color);

private:
    struct program {
        unsigned name = 0;
        int pixel_size = -1;
    };
    struct uploaded_sheet {
        // While this is held, no other sheet can be made at the same address.
        std::weak_ptr<pixel_sheet> sheet;
        unsigned name = 0;
        // How the texture is sampled now; a batch of the other kind changes it.
        bool smoothed = true;
    };

    const program& program_for(int in_sheets, bool in_filtered);
    bool upload(pixel_sheet& in_sheet);

    std::array<program, 2 * batch::MAX_SHEETS> programs_;
    std::unordered_map<const pixel_sheet*, uploaded_sheet> sheets_;
};

} // namespace engine
