#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/url_variables.h"
#include "server/player_records.h"

namespace server {

/// What a handler works with: the decrypted variables, the time in seconds since 1970, and the records.
struct request {
    engine::url_variables variables;
    std::int64_t now = 0;
    std::string_view version;
    player_records& players;
};

/// The fields of a reply, from field 1 on.
using reply = std::vector<std::string>;

/// Thrown by a handler whose variables are missing or malformed.
struct bad_request {};

using handler = reply (*)(const request&);

/// The handler of that name, or null.
handler find_handler(std::string_view in_name);

} // namespace server
