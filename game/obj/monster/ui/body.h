#pragma once

#include "game/obj/monster/ui/monster.h"
#include "game/obj/unit/model/body_unit.h"

namespace packbound::obj::monster::ui {

/// A monster's body: the usual animations and nothing more.
class body : public body_unit {
public:
    using body_unit::body_unit;
};

} // namespace packbound::obj::monster::ui
