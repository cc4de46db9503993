#pragma once

#include "engine/runtime/singleton.h"

#include <string>
#include <vector>

namespace packbound::logic::network {

/// The game servers' addresses, handed out in turn.
class server_info_manager : public engine::singleton<server_info_manager> {
public:
    bool reset();
    /// False for an address that is listed already.
    bool push_ip(const std::string& in_ip);
    /// The last of several addresses serves no game request.
    bool set_aside_last_ip();
    /// The next address of the rotation; empty when none is known.
    std::string ip();

private:
    std::vector<std::string> ip_vec_;
    std::size_t ip_index_ = 0;
};

} // namespace packbound::logic::network
