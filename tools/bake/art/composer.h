#pragma once

#include "tools/bake/art/figure.h"
#include "tools/bake/art/library.h"

namespace bake {

/// Runs an artwork's statements and answers the shapes, bones and animations that they come to.
figure compose(const library& in_library, const artwork& in_artwork);

} // namespace bake
