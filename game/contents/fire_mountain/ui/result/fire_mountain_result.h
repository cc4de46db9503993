#pragma once

#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"

namespace packbound::ui::popups {

/// Closes a fire mountain run: the boss dungeon's result in the mountain's colour, whose arrow opens the mountain's
/// own entry again.
class fire_mountain_result : public act_result {
public:
    using arg_type = fire_mountain_result_arg;
    static const act_result_rules RULES;

    fire_mountain_result() : act_result(RULES) {}
    static fire_mountain_result_arg sample_arg();
    bool show(popup_arg in_arg = {}) override {
        if (const auto* const given = in_arg.as<arg_type>()) set_arg(*given);
        return act_result::show(in_arg);
    }
    void set_arg(const fire_mountain_result_arg& in_arg) { result_ = in_arg; }
};

} // namespace packbound::ui::popups
