#pragma once

#include "game/obj/game_obj/ui/game_obj.h"

namespace packbound::obj {

/// A kind made for one row only: its index is fixed.
template <class Kind, int Index> class of_index : public Kind {
public:
    of_index(int in_id, int in_attack, int in_defence, int in_hp) : Kind(in_id, Index, in_attack, in_defence, in_hp) {}
    of_index(int in_id, int in_attack, int in_defence, int in_hp, const game_obj_additional_info& in_info)
        : Kind(in_id, Index, in_attack, in_defence, in_hp, in_info) {}
};

} // namespace packbound::obj
