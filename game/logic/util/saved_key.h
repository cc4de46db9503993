#pragma once

#include <string_view>

#include "engine/runtime/numbers.h"

namespace packbound::logic::util {

/// The index that a saved object's key spells; -1 for a key that is no number.
inline int index_of_key(std::string_view in_key) { return engine::to_int(engine::parse_number(in_key, -1)); }

} // namespace packbound::logic::util
