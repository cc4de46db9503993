#pragma once

#include "tools/bake/art/library.h"
#include "tools/bake/oven.h"

namespace bake {

/// The recipe of one skeleton file: its bones, animations and atlas.
recipe prepare_skeleton(const library& in_library, const artwork& in_artwork);

} // namespace bake
