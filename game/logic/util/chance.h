#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/runtime/random.h"

namespace packbound::chance {

/// A probability of 1 or more passes without a draw.
inline bool passes(double in_probability) { return in_probability >= 1 || engine::random() <= in_probability; }

/// One of `in_count` positions, each as likely as the others.
inline std::size_t position(std::size_t in_count) {
    return static_cast<std::size_t>(engine::random() * static_cast<double>(in_count));
}

/// One element of a list that is not empty.
template <class List> const auto& any_of(const List& in_list) { return in_list[position(std::size(in_list))]; }

/// One of the rows, or null when there is none.
template <class Row> const Row* choose(const std::vector<const Row*>& in_rows) {
    return in_rows.empty() ? nullptr : any_of(in_rows);
}

/// Takes one element out of a pool that is not empty.
template <class Element> Element take(std::vector<Element>& in_pool) {
    const auto chosen = in_pool.begin() + static_cast<std::ptrdiff_t>(position(in_pool.size()));
    Element taken = *chosen;
    in_pool.erase(chosen);
    return taken;
}

/// Up to `in_count` different elements, in the order drawn.
template <class Element> std::vector<Element> take_several(std::vector<Element> in_pool, int in_count) {
    std::vector<Element> taken;
    while (std::ssize(taken) < in_count && !in_pool.empty()) taken.push_back(take(in_pool));
    return taken;
}

/// A result that a draw below the threshold gives, unless an earlier tier took it.
struct tier {
    double threshold;
    int result;
};

/// Tests rising thresholds on a single draw.
inline int roll(std::initializer_list<tier> in_tiers, int in_otherwise) {
    const double draw = engine::random();
    for (const tier& candidate : in_tiers)
        if (draw < candidate.threshold) return candidate.result;
    return in_otherwise;
}

} // namespace packbound::chance
