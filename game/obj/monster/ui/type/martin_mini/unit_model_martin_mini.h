#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// The mini martin's figure, which holds its crouch until it is told to run.
class unit_model_martin_mini : public unit_model {
public:
    static constexpr const char* ANI_RUN_READY = "run ready";

    unit_model_martin_mini() : unit_model(STEPS) {}

private:
    static constexpr ani_step STEPS[] = {{ANI_RUN_READY, ani_kind::other, ani_step::HOLD}};
};

} // namespace packbound::obj
