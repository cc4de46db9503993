#pragma once

#include "game/obj/game_obj/ui/game_obj.h"

namespace packbound::obj::game_obj_factory {

/// The class that plays this kind on this side.
engine::ref<game_obj> make(const summons& in_summons);

} // namespace packbound::obj::game_obj_factory
