#pragma once

#include "engine/runtime/event.h"
#include "game/logic/util/timeout_obj.h"

namespace engine::device {
class screen;
}

namespace packbound::handler {

/// The owner of a device's native extensions. This base answers as a device without any would.
class ane_handler_abstract : public engine::event_dispatcher {
public:
    /// Starts the extensions; "event_ane_init_complete" follows on the hub.
    void init() override {}

protected:
    virtual void init_complete();

public:
    virtual bool set_full_screen(engine::device::screen* /*in_stage*/) { return false; }
    virtual int network_status() const { return 0; }
    virtual bool process_after_activate() { return false; }
    virtual bool process_after_deactivate() { return false; }
    virtual double full_screen_width_get(const engine::device::screen* in_stage) const;
    virtual double full_screen_height_get(const engine::device::screen* in_stage) const;
    virtual bool is_network_enable() const { return false; }

protected:
    // The extensions start at the login's call to `init`, not when the handler is made.
    void made() override {}

    timeout_obj timeout_obj_;
};

} // namespace packbound::handler
