#pragma once

#include "engine/vexel/container.h"

namespace packbound::stages {

/// Runs the step once, when the node first joins the screen.
template <class Step> void when_first_added(engine::display_object* in_node, Step in_step) {
    in_node->add_event_listener(engine::ADDED_TO_STAGE, in_node, [in_node, in_step] {
        // The listener goes before the step runs; keep what the step needs.
        engine::display_object* const node = in_node;
        const Step step = in_step;
        node->remove_event_listener(engine::ADDED_TO_STAGE, node);
        step();
    });
}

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
    bool complete_load() {
        dispatch_event(EVENT_COMPLETE_LOAD);
        return true;
    }
};

} // namespace packbound::stages
