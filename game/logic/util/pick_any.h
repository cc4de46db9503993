#pragma once

#include <cstddef>

#include "engine/runtime/random.h"

namespace packbound::logic::util {

/// One element, each with the same chance, of a list that is not empty.
template <class List> const auto& pick_any(const List& in_list) {
    return in_list[static_cast<std::size_t>(engine::random() * static_cast<double>(in_list.size()))];
}

} // namespace packbound::logic::util
