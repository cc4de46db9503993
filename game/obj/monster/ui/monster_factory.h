#pragma once

#include "game/obj/monster/ui/monster.h"

namespace packbound::obj {

/// Makes the monster of the class that its index calls for. It keeps nothing.
class monster_factory {
public:
    engine::ref<monster::monster> make(monster_args in_args) const;
};

} // namespace packbound::obj
