#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::ui::popup::vexel {

struct popup_probe {
    /// It has been asked for, and its first show is still to come.
    static bool is_opening(const popup* in_screen) { return in_screen && ui::popup::vexel::is_opening(*in_screen); }
    /// Where the panel stands on the screen: its group's place, at the group's size; empty before it is built.
    static engine::rect panel_bounds(const popup* in_screen) {
        if (!in_screen || !in_screen->group_) return {};
        const engine::point origin = in_screen->group_->local_to_global({0, 0});
        return {origin.x, origin.y, in_screen->group_width_ * in_screen->scale_x(),
                in_screen->group_height_ * in_screen->scale_y()};
    }
    /// The screen's own atlas; null before it has arrived.
    static const engine::texture_atlas* atlas(const popup* in_screen) {
        return in_screen ? in_screen->atlas_.get() : nullptr;
    }
    /// A child of the panel's group in the order of building; null before it is built or past the last.
    static engine::display_object* group_child(const popup* in_screen, int in_index) {
        if (!in_screen || !in_screen->group_ || in_index < 0 || in_index >= in_screen->group_->num_children())
            return nullptr;
        return in_screen->group_->child_at(in_index);
    }
};

} // namespace packbound::ui::popup::vexel

namespace packbound {
inline engine::rect panel_bounds(const popup_base* in_screen) {
    return ui::popup::vexel::popup_probe::panel_bounds(in_screen);
}
} // namespace packbound
