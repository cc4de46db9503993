#pragma once

#include "tools/bake/art/script.h"

#include <memory>
#include <random>

namespace bake {

struct scope;
using scope_ptr = std::shared_ptr<const scope>;

/// Variables, chained to those of the statements and callers around them. Never changed once shared.
struct scope {
    scope_ptr outer;
    std::vector<assignment> variables;
    const block* children = nullptr; ///< set for a call: the block that the caller gave
};

scope_ptr with_variables(scope_ptr in_outer, std::vector<assignment> in_variables);
const std::string* find_variable(const scope* in_scope, std::string_view in_name);

/// Replaces each `$name` and `(expression)` in a word by its value.
std::string substitute(std::string_view in_word, const scope* in_scope, std::mt19937& in_random);

} // namespace bake
