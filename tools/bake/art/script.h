#pragma once

#include "tools/bake/source.h"

namespace bake {

/// One statement of the art notation, with the statements of its block.
struct statement {
    location where;
    words parts;
    std::vector<statement> body;
};

using block = std::vector<statement>;

/// Builds the tree of statements from braces, colons and indentation. A broken line is reported and skipped.
block parse_script(const std::vector<source_line>& in_lines, report& in_report);

} // namespace bake
