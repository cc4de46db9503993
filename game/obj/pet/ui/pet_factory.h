#pragma once

#include "game/obj/pet/ui/pet.h"

namespace packbound::obj {

/// Makes the pet of the class that its index calls for. It keeps nothing.
class pet_factory {
public:
    engine::ref<pet::pet> make(int in_id, int in_index) const;
};

} // namespace packbound::obj
