#pragma once

#include "game/obj/game_obj/my_team/ui/game_obj_my.h"

namespace packbound::obj {

/// A player-side field object whose skeleton lies in the monster folder.
class game_obj_my_monster : public game_obj_my {
public:
    using game_obj_my::game_obj_my;

protected:
    bool init_armature_set(const std::string& in_file, double in_offset_x, double in_offset_y) override {
        return load_field_look(*model_, {"monster", in_file, {in_offset_x, in_offset_y, width(), height()}});
    }
};

} // namespace packbound::obj
