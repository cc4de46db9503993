#pragma once

#include "game/common_lib/image/image_manager.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {

/// An unseen, silent button over the box.
inline engine::button* add_touch_area(engine::container* in_parent, const engine::rect& in_box,
                                      engine::callback<> in_callback) {
    engine::button* const area =
        ui_util::init_btn(in_parent, common_atlas(), "slot_bg", "", std::move(in_callback), in_box.x, in_box.y, true);
    area->set_width(in_box.width);
    area->set_height(in_box.height);
    area->set_alpha(0.01);
    return area;
}

} // namespace packbound
