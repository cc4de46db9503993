#pragma once

#include "game/ui/vexel/decoration.h"

namespace packbound {

/// A pet's front view, idling, as large as fits the box and standing on its lower edge. Null for an unknown pet.
decoration* add_pet_figure(engine::container* in_parent, int in_pet_index, const engine::rect& in_box);

} // namespace packbound
