#pragma once

#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/family/twin_families.h"

namespace packbound::obj {

/// She throws the slime that she carries, one at a time.
class pet_lena : public slime_thrower<pet> {
public:
    explicit pet_lena(int in_id) : slime_thrower(in_id, pet_enum::INDEX_LENA) {}
};

} // namespace packbound::obj
