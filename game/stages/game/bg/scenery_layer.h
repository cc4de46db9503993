#pragma once

#include "engine/vexel/container.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// A layer of a mode's scenery: shown and hidden whole, and telling when its pictures are in.
class scenery_layer : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    bool show() {
        set_visible(true);
        return true;
    }
    bool hide() {
        set_visible(false);
        return true;
    }

protected:
    /// Tells that the layer's pictures are in; a layer whose pictures report to it from outside makes it public.
    bool complete_load() {
        dispatch_event(EVENT_COMPLETE_LOAD);
        return true;
    }
};

} // namespace packbound::stages
