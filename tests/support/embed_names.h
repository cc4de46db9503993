#pragma once

#include <string_view>

#include "game/common_lib/data/embed_data.h"

namespace packbound {

/// Every document's name, in the registry's order, for the checks that walk them all.
inline constexpr std::string_view EMBED_DOCUMENTS[] = {
#define PACKBOUND_EMBED_LISTED(name) #name,
    PACKBOUND_EMBED_DOCUMENTS(PACKBOUND_EMBED_LISTED)
#undef PACKBOUND_EMBED_LISTED
};

} // namespace packbound
