#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime/url_variables.h"
#include "server/player_records.h"

namespace server {

/// How many accounts one address may make at once, and how often it may make one more after that; a player counts as
/// one when its login makes the account too. The game registers one account, once, and its first login makes only
/// the player of that account, which never meets the bound. Room for a lecture hall of newcomers at once behind one
/// campus's address, and for a newcomer every ten seconds all day behind one carrier's; one client that makes players
/// without end is still held to 8,640 a day.
constexpr std::int64_t NEWCOMERS_AT_ONCE = 200;
constexpr std::int64_t NEWCOMER_EVERY_MS = 10000;

/// What each address may still make of accounts, so that nobody can grow the records without limit.
/// Not thread-safe: the handlers that change the records, which alone make accounts, take turns.
class newcomer_allowance {
public:
    /// Takes one for the address; false when it has made its bound's worth too lately.
    bool take(std::string_view in_address, std::int64_t in_now_ms);

private:
    /// The moment at which each address will have its whole allowance again; past moments mean the same as none.
    std::unordered_map<std::string, std::int64_t> full_at_;
    std::size_t sweep_at_ = 1024;
};

/// What a handler works with: the decrypted variables, its own name, the time since 1970 (in seconds, and in
/// milliseconds), the client's address and the records.
struct request {
    engine::url_variables variables;
    std::string_view name;
    std::int64_t now = 0;
    std::int64_t now_ms = 0;
    std::string_view version;
    std::string_view address;
    player_records& players;
    newcomer_allowance& newcomers;
};

/// The fields of a reply, from field 1 on.
using reply = std::vector<std::string>;

/// Thrown by a handler whose variables are missing or malformed.
struct bad_request {};
/// Thrown by a handler that would make an account for an address that has used up its allowance.
struct too_many_newcomers {};

using handler = reply (*)(const request&);

/// A handler, and whether it may change the records; one that does not only reads them, and may run beside others.
struct handler_entry {
    handler handle = nullptr;
    bool changes = false;
};

/// The handler of that name; its `handle` is null when there is none.
handler_entry find_handler(std::string_view in_name);

} // namespace server
