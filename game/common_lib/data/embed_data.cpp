#include "game/common_lib/data/embed_data.h"

#include <functional>
#include <map>
#include <optional>

#include "engine/runtime/log.h"

namespace packbound {

/// The bytes of a document as the program was built with it; written by the build from the baked documents.
std::optional<std::string_view> compiled_document(std::string_view in_name);
std::map<std::string, std::string, std::less<>>& swapped_documents_in_place();

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

/// Documents put in place of the compiled ones by the tests that read a spoiled one; empty in the game.
std::map<std::string, std::string, std::less<>>& swapped_documents_in_place() {
    static std::map<std::string, std::string, std::less<>> documents;
    return documents;
}

std::string embed_data::text(std::string_view in_name) {
    std::optional<std::string_view> bytes;
    const auto& swapped = swapped_documents_in_place();
    if (const auto swap = swapped.find(in_name); swap != swapped.end())
        bytes = swap->second;
    else
        bytes = compiled_document(in_name);
    if (!bytes) {
        engine::report_problem("no document named " + std::string(in_name));
        return {};
    }
    if (bytes->starts_with(BYTE_ORDER_MARK)) bytes->remove_prefix(BYTE_ORDER_MARK.size());
    return std::string(*bytes);
}

} // namespace packbound
