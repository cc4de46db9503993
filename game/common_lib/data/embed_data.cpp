/*
 * Looks up a compiled-in document by name and returns its text as a fresh copy.
 */
#include "game/common_lib/data/embed_data.h"

#include "engine/runtime/log.h"

namespace packbound {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

std::string embed_data::text(std::string_view in_name) {
    std::optional<std::string_view> bytes = compiled_document(in_name);
    if (!bytes) {
        engine::report_problem("no document named " + std::string(in_name));
        return {};
    }
    // Only the view is shortened: the bytes EF BB BF 5B 5D give "[]", and the compiled document
    // stays unchanged.
    if (bytes->starts_with(BYTE_ORDER_MARK)) bytes->remove_prefix(BYTE_ORDER_MARK.size());
    return std::string(*bytes);
}

} // namespace packbound
