#pragma once

#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"

namespace packbound::ui::popups {

/// Closes a fire mountain run: the boss dungeon's result with the mountain's colour, row and full-bag question.
class fire_mountain_result : public boss_dungeon_result_of<fire_mountain_result_arg> {
public:
    fire_mountain_result() : boss_dungeon_result_of(RULES) {}

protected:
    /// Loads as the boss dungeon's result does: the loading circle and the atlas alone.
    bool rescales_on_init() const override { return false; }
    void onHide() override;

private:
    static const act_result_rules RULES;
};

} // namespace packbound::ui::popups
