#pragma once

#include "game/obj/hero/state/my_team_states.h"

namespace packbound::obj {

namespace pet {
class pet;
}

template <> struct my_team::unit_type_of<pet::pet> { static constexpr int value = unit_enum::UNIT_TYPE_PET; };

/// What a pet does on the field. The hero and the monsters have states of the same names of their own.
using pet_states = my_team::states_of<pet::pet>;

} // namespace packbound::obj
