/*
 * Creates the native context of one extension and turns each status notice from it into an event
 * on the wrapper.
 */
#include "game/com/orvel/extension_wrapper.h"

#include "engine/runtime/log.h"
#include "game/conf.h"

namespace packbound::com::orvel {

extension_wrapper::extension_wrapper(const char* in_extension_id)
    : context_(engine::device::extensions::getInstance().create_context(in_extension_id)) {
    if (!context_) {
        // Only debug builds write it out.
        if (conf::is_debug()) engine::log(std::string("this device has no extension ") + in_extension_id);
        // context_ stays null here, which is what call_native tests before each call.
        return;
    }
    context_->add_event_listener(engine::device::extension_context::STATUS, this,
                                 [this](const std::string& in_code, const std::string& in_level) {
                                     // A notice with the code "save" goes out as the event "save",
                                     // carrying code and level.
                                     dispatch_event(status_event(in_code.c_str()), in_code, in_level);
                                 });
}

} // namespace packbound::com::orvel
