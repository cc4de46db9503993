#include "server/standalone.h"

#include <stdexcept>

namespace server {
namespace {

/// The records live in the folder, and only once it is ours.
server_options inside(const engine::data_folder& in_folder, const std::string& in_path, server_options in_options) {
    if (!in_folder.error().empty()) {
        throw std::runtime_error(in_folder.error());
    }
    in_options.database_path = in_path + "/server.db";
    return in_options;
}

} // namespace

standalone::standalone(const std::string& in_folder, server_options in_options)
    : folder_(in_folder), server_(inside(folder_, in_folder, std::move(in_options))) {}

} // namespace server
