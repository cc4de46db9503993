#pragma once

#include "game/obj/monster/ui/type/hero_type_figures.h"

namespace packbound::obj {

/// The lord of the fire mountain's body, in his one costume.
class body_droy : public body_costumed {
public:
    body_droy(::packbound::armature_set* in_set, kinemo_factory* in_factory,
              engine::callback<const std::string&> in_on_ani_complete);
};

} // namespace packbound::obj
