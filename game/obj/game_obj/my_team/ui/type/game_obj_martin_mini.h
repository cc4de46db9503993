#pragma once

#include "game/obj/game_obj/my_team/ui/type/game_obj_my_monster.h"
#include "game/obj/game_obj/ui/martin_mini_kind.h"

namespace packbound::obj {

/// The player's mini martin, which runs at the monster it was given while that lives.
class game_obj_martin_mini : public martin_mini_kind<game_obj_my_monster> {
public:
    using martin_mini_kind::martin_mini_kind;
};

} // namespace packbound::obj
