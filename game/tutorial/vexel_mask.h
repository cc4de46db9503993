#pragma once

#include "engine/vexel/container.h"

namespace packbound::tutorial {

/// Keeps touches from the screens beneath it, everywhere or around one hole. It starts covering everything.
class vexel_mask : public engine::sprite {
public:
    /// A touch began on a covered place.
    static constexpr engine::event<> EVENT_TOUCH{"event_touch"};

    /// Covers the whole screen without darkening it.
    void cover();
    /// Leaves a hole, in whole units, and darkens everything around it.
    void cut_hole(const engine::rect& in_hole);
    /// Covers nothing.
    void reset() { remove_children(true); }

protected:
    void init() override;
};

} // namespace packbound::tutorial
