#pragma once

#include "game/obj/monster/ui/type/hero_type_figures.h"

namespace packbound::obj {

/// Roi's body, in his one costume.
class body_roi : public body_costumed {
public:
    body_roi(::packbound::armature_set* in_set, kinemo_factory* in_factory,
             engine::callback<const std::string&> in_on_ani_complete);
};

} // namespace packbound::obj
