/*
 * Walks the archive as a view that shrinks from the front: uncompress reads one local header,
 * hands the entry's name and data to write_entry, then drops those bytes so that the next header
 * comes first. The walk ends at the first bytes that are no local header, and the callback runs
 * even when an entry was cut off or not written.
 */
#include "game/update/util_unzip.h"

#include <algorithm>
#include <filesystem>

#include "engine/runtime/crypto.h"
#include "engine/runtime/files.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"

namespace packbound {
namespace {

constexpr std::string_view SIGNATURE = "PK\3\4";
constexpr std::size_t HEADER_SIZE = 30;
constexpr std::size_t METHOD_DEFLATE = 8;
constexpr std::size_t MAX_FILE_SIZE = 256 << 20;
constexpr const char* CACHE_FOLDER = "cache";

// Goes from the last byte to the first, so the bytes 0x34 0x12 give 0x1234.
std::size_t little_endian(std::string_view in_bytes) {
    std::size_t value = 0;
    for (auto byte = in_bytes.rbegin(); byte != in_bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

// Compares whole path components: "a..b/c" passes, while "a/../b" is refused although it would
// stay inside.
bool stays_inside(std::string_view in_name) {
    if (in_name.empty() || in_name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(in_name);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

void write_entry(const std::string& in_folder, std::string_view in_name, std::string_view in_data,
                 bool in_is_deflated) {
    const std::optional<std::string> content =
        in_is_deflated ? engine::inflate(in_data, MAX_FILE_SIZE) : std::string(in_data);
    if (content && stays_inside(in_name) && engine::write_file((in_folder + "/").append(in_name), *content)) {
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REFRESH);
        logic::log::log::getInstance().print_trace("util_unzip", in_name);
    }
}

} // namespace

bool util_unzip::uncompress(const std::string* in_archive, engine::callback<> in_callback) {
    if (!in_archive || !in_callback) return false;
    const std::string folder = engine::data_path(CACHE_FOLDER);
    std::string_view in_bytes = *in_archive;
    while (in_bytes.size() >= HEADER_SIZE && in_bytes.starts_with(SIGNATURE)) {
        const std::size_t method = little_endian(in_bytes.substr(8, 2));
        const std::size_t packed_size = little_endian(in_bytes.substr(18, 4));
        const std::size_t name_size = little_endian(in_bytes.substr(26, 2));
        // With a name of 8 bytes and an extra field of 4, the data starts at 30 + 8 + 4 = 42.
        const std::size_t data_start = HEADER_SIZE + name_size + little_endian(in_bytes.substr(28, 2));
        if (data_start > in_bytes.size()) break;

        const std::string_view name = in_bytes.substr(HEADER_SIZE, name_size);
        // A folder has no data of its own: the next header follows its name and extra field.
        if (name.ends_with('/')) {
            in_bytes.remove_prefix(data_start);
            continue;
        }
        // Must come before the substr below, which would silently shorten a cut-off entry, and
        // before remove_prefix, which is undefined past the end.
        if (data_start + packed_size > in_bytes.size()) break;
        write_entry(folder, name, in_bytes.substr(data_start, packed_size), method == METHOD_DEFLATE);
        in_bytes.remove_prefix(data_start + packed_size);
    }
    in_callback();
    return true;
}

} // namespace packbound
