#pragma once

#include "game/obj/monster/ui/type/hero_type_figures.h"

namespace packbound::obj {

/// The keeper's body, in the bridge's record, with the head its armour calls for.
class body_rebirth_keeper : public body_headed {
public:
    body_rebirth_keeper(::packbound::armature_set* in_set, kinemo_factory* in_factory,
                        engine::callback<const std::string&> in_on_ani_complete);
};

} // namespace packbound::obj
