#include "game/common_lib/data/embed_data.h"

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"

namespace packbound {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string path_of(std::string_view in_name) { return "data/" + std::string(in_name) + ".json"; }

} // namespace

std::string embed_data::text(std::string_view in_name) {
    std::optional<std::string> text = engine::read_file(engine::asset_path(path_of(in_name)));
    if (!text) {
        engine::report_problem("missing file: " + path_of(in_name));
        return {};
    }
    if (text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
    return std::move(*text);
}

} // namespace packbound
