#include "game/common_lib/data/embed_data.h"

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"

namespace packbound::embed_data {

std::optional<engine::json> decode(std::string_view in_name) {
    const std::string path = "data/" + std::string(in_name) + ".json";
    const std::optional<std::string> text = engine::read_file(engine::asset_path(path));
    std::optional<engine::json> document = text ? engine::json::parse(*text) : std::nullopt;
    if (!document) engine::report_problem((text ? "malformed file: " : "missing file: ") + path);
    return document;
}

} // namespace packbound::embed_data
