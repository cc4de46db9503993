#pragma once

#include <optional>

#include "game/ui/vexel/decorator/scroll_decorator.h"

namespace packbound::drive {

/// What the driver reads of a list's scrolling beyond what the game asks of it.
struct scroll_lookup {
    /// Where a press may begin, as last measured; none once cleared.
    static const std::optional<engine::rect>& rect(const ui::vexel::decorator::scroll_decorator& in_scroll) {
        return in_scroll.rect_;
    }
};

} // namespace packbound::drive
