/*
 * Gives Roi's figure its body through the shared hero helper, with body_roi as the type to build.
 */
#pragma once

#include "game/obj/monster/ui/type/roi/body_roi.h"

namespace packbound::obj {

class unit_model_roi : public unit_model {
public:
    bool init_body(unit::unit* in_unit, std::string_view in_bone_name = {},
                   std::string_view in_texture_name = {}) override {
        return init_hero_type_body<body_roi>(*this, in_unit, in_bone_name, in_texture_name);
    }
};

} // namespace packbound::obj
