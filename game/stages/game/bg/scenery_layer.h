#pragma once

#include "engine/vexel/container.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages {

/// A layer of scenery that is shown and hidden whole.
class shown_whole : public engine::sprite {
public:
    bool show() {
        set_visible(true);
        return true;
    }
    bool hide() {
        set_visible(false);
        return true;
    }
};

/// A layer of a mode's scenery, telling when its pictures are in.
class scenery_layer : public shown_whole {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

protected:
    /// Tells that the layer's pictures are in; a layer whose pictures report to it from outside makes it public.
    bool complete_load() {
        dispatch_event(EVENT_COMPLETE_LOAD);
        return true;
    }
};

} // namespace packbound::stages
