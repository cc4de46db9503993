#pragma once

#include <optional>

#include "engine/runtime/timer.h"
#include "engine/vexel/geometry.h"
#include "engine/vexel/image.h"
#include "game/logic/enums.h"
#include "game/logic/util/timeout_obj.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/ui/tutorial.h"
#include "game/tutorial/ui/vexel_mask.h"

namespace packbound::drive {

/// What the driver and the tests read of a running tutorial beyond what the game asks of it.
struct tutorial_lookup {
    /// Where the step on show wants to be touched: the hole it leaves, or anywhere when it waits for a touch on the
    /// mask. Nothing while it loads, waits for a delayed step or leaves nothing to touch.
    static std::optional<engine::rect> awaited_touch() {
        const tutorial::tutorial_manager& guide = tutorial::tutorial_manager::getInstance();
        if (!guide.view_ || !guide.view_->is_complete_load() || !guide.mask_) return std::nullopt;
        const std::int64_t delayed = guide.delayed_step_ ? guide.delayed_step_->id_ : timeout_obj::NO_TIMEOUT;
        if (delayed != timeout_obj::NO_TIMEOUT && engine::is_timer_pending(static_cast<engine::timer_id>(delayed))) {
            return std::nullopt;
        }
        const tutorial::vexel_mask& mask = *guide.mask_;
        if (mask.has_event_listener(tutorial::vexel_mask::EVENT_TOUCH)) {
            return engine::rect{0, 0, enums::WIDTH(), enums::HEIGHT()};
        }
        const engine::image* const left = mask.covers_[tutorial::vexel_mask::LEFT];
        const engine::image* const right = mask.covers_[tutorial::vexel_mask::RIGHT];
        const engine::image* const bottom = mask.covers_[tutorial::vexel_mask::BOTTOM];
        if (!left || !left->visible()) return std::nullopt;
        const double x = left->scale_x() * left->get_texture()->width();
        return engine::rect{x, left->y(), right->x() - x, bottom->y() - left->y()};
    }
};

} // namespace packbound::drive
