#pragma once

#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// The tower's figure, which asks it to move once it has unfolded.
class model_game_obj_akadi_obj : public unit_model {
public:
    model_game_obj_akadi_obj() : unit_model(STEPS) {}

private:
    static constexpr ani_step STEPS[] = {
        {unit_enum::ANI_NAME_READY, ani_kind::other, ani_step::HOLD, ani_signal::move}};
};

} // namespace packbound::obj
