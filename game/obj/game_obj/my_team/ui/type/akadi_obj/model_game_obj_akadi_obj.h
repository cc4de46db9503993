#pragma once

#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::obj {

/// The tower's figure, which asks it to move once it has unfolded.
class model_game_obj_akadi_obj : public unit_model {
protected:
    void onCompleteAni(const std::string& in_name) override {
        if (in_name == unit_enum::ANI_NAME_READY)
            dispatch_event(unit_enum::EVENT_MOVE);
        else
            unit_model::onCompleteAni(in_name);
    }
};

} // namespace packbound::obj
