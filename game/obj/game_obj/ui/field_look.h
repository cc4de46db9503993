#pragma once

#include <string>

#include "engine/runtime/callback.h"
#include "game/logic/util/timeout_obj.h"
#include "game/obj/unit/model/unit_model.h"

namespace packbound::obj {

/// The skeleton that a field object wears: its folder under the skeletons, its file and armature name, and where it
/// stands in the body box. No name: there is nothing to load.
struct field_look {
    const char* folder = "";
    std::string name;
    model_box box;
};

/// Asks the model for the look's skeleton; false when there is nothing to load.
bool load_field_look(unit_model& in_model, const field_look& in_look);
/// The hero's back view in its current outfit, the look of its black doubles; no look without an outfit.
field_look hero_back_look();
/// Has the timer call back after that many seconds of battle at the present speed. The timer is real, so a pause
/// does not stop it.
void after_battle_seconds(timeout_obj& in_timer, double in_seconds, engine::callback<> in_callback);

} // namespace packbound::obj
