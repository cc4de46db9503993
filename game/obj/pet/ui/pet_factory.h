#pragma once

#include "game/obj/pet/ui/pet.h"

namespace packbound::obj::pet_factory {

/// A pet of the class that its index calls for.
engine::ref<pet::pet> make(int in_id, int in_index);

} // namespace packbound::obj::pet_factory
