#pragma once

#include <iterator>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"

/// The draws of a fight.
namespace packbound::obj::chance {

/// A probability of 1 or more passes without a draw.
inline bool passes(double in_probability) { return in_probability >= 1 || engine::random() <= in_probability; }

/// Each of 0 to `in_count` - 1 equally likely.
inline int below(int in_count) { return engine::to_int(engine::random() * in_count); }

/// One entry of a list that is not empty.
template <class List> auto pick(const List& in_list) { return in_list[below(static_cast<int>(std::size(in_list)))]; }

} // namespace packbound::obj::chance
