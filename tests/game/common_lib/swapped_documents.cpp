#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/embed_probe.h"

namespace packbound {

std::map<std::string, std::string, std::less<>>& swapped_documents_in_place() {
    static std::map<std::string, std::string, std::less<>> documents;
    return documents;
}

/// The registry's look-up in the game's tests: a swapped document in place of the compiled one.
std::optional<std::string_view> compiled_document(std::string_view in_name) {
    const auto& swapped = swapped_documents_in_place();
    if (const auto swap = swapped.find(in_name); swap != swapped.end()) return std::string_view(swap->second);
    return baked_document(in_name);
}

} // namespace packbound
