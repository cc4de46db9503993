#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popup::vexel {

struct popup_probe {
    /// Where the panel stands on the screen: its group's place, at the group's size; empty before it is built.
    static engine::rect panel_bounds(const popup* in_screen) {
        if (!in_screen || !in_screen->group_) return {};
        const engine::point origin = in_screen->group_->local_to_global({0, 0});
        return {origin.x, origin.y, in_screen->group_width_ * in_screen->scale_x(),
                in_screen->group_height_ * in_screen->scale_y()};
    }
};

} // namespace packbound::ui::popup::vexel

namespace packbound {
inline engine::rect panel_bounds(const popup_base* in_screen) {
    return ui::popup::vexel::popup_probe::panel_bounds(in_screen);
}
} // namespace packbound
