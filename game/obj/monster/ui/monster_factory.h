#pragma once

#include "game/obj/monster/ui/monster.h"

namespace packbound::obj::monster_factory {

/// A monster of the class that its index calls for.
engine::ref<monster> make(monster_args in_args);

} // namespace packbound::obj::monster_factory
