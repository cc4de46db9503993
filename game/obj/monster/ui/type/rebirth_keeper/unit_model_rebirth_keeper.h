/*
 * Gives the keeper's figure its body by handing the work to the shared hero helper, with
 * body_rebirth_keeper as the type to build.
 */
#pragma once

#include "game/obj/monster/ui/type/rebirth_keeper/body_rebirth_keeper.h"

namespace packbound::obj {

class unit_model_rebirth_keeper : public unit_model {
public:
    bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                   std::string_view in_texture_name = {}) override {
        return init_hero_type_body<body_rebirth_keeper>(*this, in_unit, in_bone_name, in_texture_name);
    }
};

} // namespace packbound::obj
