#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/common_lib/data/embed_data.h"

namespace packbound {

std::optional<std::string_view> compiled_document(std::string_view in_name);
std::map<std::string, std::string, std::less<>>& swapped_documents_in_place();

struct embed_probe {
    /// The bytes compiled in under that name, a byte-order mark included; none for a name without a document.
    static std::optional<std::string_view> compiled(std::string_view in_name) { return compiled_document(in_name); }
    static std::map<std::string, std::string, std::less<>>& swapped() { return swapped_documents_in_place(); }
};

/// Documents that the registry hands out in place of the compiled ones while it lives, so a test can spoil one and
/// mend it again.
class swapped_documents {
public:
    swapped_documents() = default;
    swapped_documents(const swapped_documents&) = delete;
    swapped_documents& operator=(const swapped_documents&) = delete;
    ~swapped_documents() { embed_probe::swapped().clear(); }

    void write(std::string_view in_name, std::string_view in_bytes) const {
        embed_probe::swapped().insert_or_assign(std::string(in_name), std::string(in_bytes));
    }
    void restore(std::string_view in_name) const { embed_probe::swapped().erase(std::string(in_name)); }
};

} // namespace packbound
