#pragma once

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

/// An unseen, silent button over the box, on the common atlas's "slot_bg" unless given a frame; none when the atlas
/// lacks the frame.
inline engine::button* add_touch_area(engine::container* in_parent, const engine::rect& in_box,
                                      engine::callback<> in_callback, const engine::texture_atlas* in_atlas = nullptr,
                                      std::string_view in_frame = embed_image_common_name::slot_bg) {
    engine::button* const area = ui_util::init_btn(in_parent, in_atlas ? in_atlas : common_atlas(), in_frame, "",
                                                   std::move(in_callback), in_box.x, in_box.y, true);
    if (!area) return nullptr;
    area->set_width(in_box.width);
    area->set_height(in_box.height);
    area->set_alpha(0.01);
    return area;
}

} // namespace packbound
