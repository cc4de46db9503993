#pragma once

#include <string>

namespace engine {

// A value of the deployment, such as a host or a key. The setting "server_host" is read from PACKBOUND_SERVER_HOST.
struct setting {
    const char* name;
    const char* default_value;

    // What `set` gave it, else the environment's value, else the default.
    std::string value() const;
    // Overrides it until the program is torn down.
    void set(const std::string& in_value) const;
};

} // namespace engine
