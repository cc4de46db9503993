/*
 * Reads and writes whole files, and maps names to paths under the host's asset and data folders.
 * load_asset resolves its name at once, but reads the file in a posted job and hands the bytes to
 * the callback. File errors come back as an empty optional, false or null.
 */
#include "engine/runtime/files.h"

#include "engine/runtime/host.h"
#include "engine/runtime/log.h"
#include "engine/runtime/timer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace engine {

std::string asset_path(std::string_view in_name) { return host::getInstance().asset_dir + "/" + std::string(in_name); }

std::string data_path(std::string_view in_name) { return host::getInstance().data_dir + "/" + std::string(in_name); }

bool file_exists(const std::string& in_path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(in_path, ignored);
}

std::optional<std::string> read_file(const std::string& in_path, std::size_t in_limit) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(in_path, error);
    std::FILE* const file = error ? nullptr : std::fopen(in_path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes(std::min(size, in_limit), '\0');
    // An empty file counts as complete and gives an empty string; one that shrank after it was
    // measured gives nothing.
    const bool complete = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!complete) return std::nullopt;
    return bytes;
}

bool write_file(const std::string& in_path, std::string_view in_bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(in_path).parent_path(), ignored);
    // Lies beside the target, so the rename stays within one file system and swaps the file in a
    // single step.
    const std::string draft = in_path + ".new";
    std::FILE* const file = std::fopen(draft.c_str(), "wb");
    if (!file) return false;
    // The bytes must reach the disk before the rename, or a crash could leave the name on a file
    // without its contents. fwrite of zero bytes returns 0, hence the test for empty.
    const bool written = (in_bytes.empty() || std::fwrite(in_bytes.data(), in_bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even after a failed write.
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), in_path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

namespace {

constexpr std::string_view STORAGE_SCHEME = "app-storage:/";

// Where a name lies on disk; empty for a data-folder address that would leave the folder.
std::string resolve(std::string_view in_name) {
    if (!in_name.starts_with(STORAGE_SCHEME)) return asset_path(in_name);
    const std::filesystem::path inside(in_name.substr(STORAGE_SCHEME.size()));
    if (inside.empty() || inside.is_absolute()) return {};
    // Steps are compared whole: "a..b" passes, "saves/../x" does not. The empty path then makes
    // read_file fail, and load_asset answers null.
    for (const std::filesystem::path& step : inside)
        if (step == "..") return {};
    return data_path(inside.generic_string());
}

} // namespace

std::string storage_url(std::string_view in_name) { return std::string(STORAGE_SCHEME) + std::string(in_name); }

void load_asset(std::string_view in_name, callback<const std::string*> in_done) {
    post({&host::getInstance(), [name = std::string(in_name), path = resolve(in_name), done = std::move(in_done)] {
              if (!done) return;
              const std::optional<std::string> bytes = read_file(path);
              // A shipped file that cannot be read is a fault of the build, which the checks list.
              if (!bytes) report_problem("missing file: " + name);
              // The pointer is good only during the call; a callback that needs the bytes later
              // must copy them.
              done(bytes ? &*bytes : nullptr);
          }});
}

} // namespace engine
