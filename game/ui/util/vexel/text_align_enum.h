#pragma once

#include "engine/vexel/text_field.h"

namespace packbound {

/// The words of text alignment, which screens pass as they are.
using text_align_enum = engine::text_align;

} // namespace packbound
