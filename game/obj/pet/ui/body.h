#pragma once

#include "game/obj/pet/ui/pet.h"
#include "game/obj/unit/model/body_unit.h"

namespace packbound::obj::pet::ui {

/// A pet's body: the usual animations and nothing more.
class body : public body_unit {
public:
    using body_unit::body_unit;
};

} // namespace packbound::obj::pet::ui
