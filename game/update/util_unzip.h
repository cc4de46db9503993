#pragma once

#include <string>
#include <string_view>

namespace packbound::util_unzip {

/// Unpacks a ZIP archive into a folder, front to back from its local headers, and sends EVENT_REFRESH for each file.
/// Entries that would land outside the folder are skipped; one that is cut off ends the archive.
void uncompress(std::string_view in_bytes, const std::string& in_folder);

} // namespace packbound::util_unzip
