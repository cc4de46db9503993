// The utilities that need the cipher.
#include <cstdio>

#include "engine/runtime/clock.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/json.h"
#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/conf.h"
#include "game/logic/util/util.h"
#include "game/logic/util/util_crypt.h"

namespace packbound::logic::util {
namespace {

// Files are plain only in a debug build that is not mobile. The path and the decoding both ask
// here, so they agree on the form.
bool are_files_encrypted() { return !conf::is_debug() || conf::is_mobile(); }

} // namespace

std::string util::make_unique_str() {
    constexpr int RANDOM_LIMIT = 100000;
    constexpr std::size_t LENGTH = 40;
    const engine::date now = engine::local_date(engine::wall_clock_ms());
    char text[96];
    // Up to five random digits and 19 characters of local time make 24 bytes, or 32 in Base64, so
    // with a four-digit year the cut at 40 removes nothing.
    std::snprintf(text, sizeof text, "%d%04d-%02d-%02d %02d:%02d:%02d", engine::to_int(engine::random() * RANDOM_LIMIT),
                  now.year, now.month, now.day, now.hours, now.minutes, now.seconds);
    return engine::base64_encode(text).substr(0, LENGTH);
}

std::string util::make_local_data_path(std::string_view in_filename, int in_index) {
    // An encrypted table ignores the index: "items" with index 2 ends in "items_e.json", but in
    // "items2.json" when plain.
    const std::string suffix = are_files_encrypted() ? "_e" : in_index == -1 ? "" : std::to_string(in_index);
    return conf::cdnurl() + std::string(in_filename) + suffix + ".json";
}

std::optional<engine::json> util::decode_json_data(const std::string& in_data, bool in_is_force_decrypt) {
    // Forcing decrypts even where files are plain; it does not change the path.
    const bool is_encrypted = in_is_force_decrypt || are_files_encrypted();
    return engine::json::parse(is_encrypted ? util_crypt::getInstance().decrypt(in_data) : in_data);
}

} // namespace packbound::logic::util
