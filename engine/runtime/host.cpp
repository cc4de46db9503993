/*
 * Derives the asset folder from the running program's path; a failed lookup leaves a relative
 * "assets".
 */
#include "engine/runtime/host.h"

#include <filesystem>

namespace engine {

void host::init() {
    std::error_code ignored;
    asset_dir = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

} // namespace engine
