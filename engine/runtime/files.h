#pragma once

#include "engine/runtime/callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where a baked file, or a file of the data folder, lies on disk.
std::string asset_path(std::string_view in_name);
std::string data_path(std::string_view in_name);

bool file_exists(const std::string& in_path);
// A file's bytes, or at most its first `in_limit`; nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& in_path, std::size_t in_limit = std::string::npos);
// Replaces a file whole or not at all, making its folder first.
bool write_file(const std::string& in_path, std::string_view in_bytes);

// The address of a file of the data folder, for a reader that takes addresses: relative, without "..".
std::string storage_url(std::string_view in_name);

// Reads a baked file, or a file of the data folder by its `storage_url`, and answers on a later turn with its bytes,
// or with null when it cannot be read, which is reported as a problem.
void load_asset(std::string_view in_name, callback<const std::string*> in_done);

} // namespace engine
