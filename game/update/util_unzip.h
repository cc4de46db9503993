#pragma once

#include <string>
#include <vector>

#include "engine/runtime/callback.h"

namespace packbound {

/// One entry of an archive.
struct zip_info {
    std::string filename;
    std::string bytes;

    void clear() {
        filename.clear();
        bytes.clear();
    }
};

/// Unpacks a ZIP archive into the cache folder, front to back from its local headers, and sends EVENT_REFRESH for each
/// file. Entries that would land outside the folder are skipped; one that is cut off ends the archive.
class util_unzip {
public:
    /// Never consulted: the whole archive is unpacked in one call.
    static constexpr int INTERVAL = 1;

    /// Unpacks every entry, then calls the callback once. False, and nothing done, without bytes or a callback.
    bool uncompress(const std::string* in_bytes, engine::callback<> in_callback);
    bool clear() { return true; }

private:
    // Kept for an unpacking spread over several turns, which this one does not do.
    [[maybe_unused]] engine::callback<> on_complete_;
    [[maybe_unused]] std::vector<zip_info> entries_;
    [[maybe_unused]] std::size_t size_ = 0;
};

} // namespace packbound
