/*
 * A figure that differs from the plain one only in its body, a body_droy made by the shared
 * hero-type helper.
 */
#pragma once

#include "game/obj/monster/ui/type/droy/body_droy.h"

namespace packbound::obj {

class unit_model_droy : public unit_model {
public:
    bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                   std::string_view in_texture_name = {}) override {
        return init_hero_type_body<body_droy>(*this, in_unit, in_bone_name, in_texture_name);
    }
};

} // namespace packbound::obj
