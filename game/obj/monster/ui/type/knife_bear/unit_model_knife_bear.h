#pragma once

#include "game/obj/monster/ui/type/monster_models.h"
#include "game/obj/unit/model/unit_model_angry.h"

namespace packbound::obj {

/// An angry idle, and two hits to a swing.
class unit_model_knife_bear : public unit_model_angry {
public:
    /// Plays after the second hit of a swing.
    static constexpr const char* ANI_ATTACK2 = "point2";

    unit_model_knife_bear() : unit_model_angry(double_attack_steps()) {}

    /// Calm again once the figure is cleared.
    bool clear(bool in_is_remove_from_cache) override {
        unit_model_angry::clear(in_is_remove_from_cache);
        is_angry_mode(false);
        return true;
    }
};

} // namespace packbound::obj
