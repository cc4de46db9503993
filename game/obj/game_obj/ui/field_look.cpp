/*
 * Hands a look to the model as a skeleton path, a name and a body box, reads the hero's back view
 * from the current outfit, and turns battle seconds into real milliseconds for a timer.
 */
#include "game/obj/game_obj/ui/field_look.h"

#include "game/obj/hero/outfit.h"
#include "game/obj/unit/battlefield.h"

namespace packbound::obj {

bool load_field_look(unit_model& in_model, const field_look& in_look) {
    if (in_look.name.empty()) return false;
    return in_model.init_armature_set(unit_skeleton_path(in_look.folder, in_look.name), in_look.name,
                                      in_look.box.offset_x, in_look.box.offset_y, in_look.box.width,
                                      in_look.box.height);
}

field_look hero_back_look() {
    const outfit::full_set_data* const set = outfit::current_row();
    if (!set) return {};
    return {"character",
            set->armature_name_back(),
            {set->offset_x_back(), set->offset_y_back(), set->offset_width_back(), set->offset_height_back()}};
}

void after_battle_seconds(timeout_obj& in_timer, double in_seconds, engine::callback<> in_callback) {
    // The speed is read once, here: 15 seconds at speed 2 become 7500 ms, and a later change of
    // speed does not alter a running timer.
    in_timer.set_timeout(std::move(in_callback), in_seconds * 1000 / battlefield::game_speed());
}

} // namespace packbound::obj
