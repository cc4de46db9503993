#pragma once

#include "engine/device/extension_context.h"

namespace engine::device {

// Stands in for a phone's common functions: the network status and opening a link. A desktop neither vibrates nor
// shows the notices of a program that is not running, so those calls do nothing.
class common_services : public extension_context, public singleton<common_services> {
public:
    native_value call(std::string_view in_name, const native_arguments& in_arguments) override;

    // Reports no connection whatever the system says.
    bool is_in_flight_mode = false;
    // The last link that was accepted. On the virtual clock no browser is started for it.
    const std::string& last_link() const { return last_link_; }

private:
    void open_link(const std::string& in_url);

    std::string last_link_;
};

} // namespace engine::device
