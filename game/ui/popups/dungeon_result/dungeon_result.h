#pragma once

#include "game/ui/popup/args/dungeon_result_arg.h"
#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"

namespace packbound::ui::popups {

/// Closes every run of a five-act dungeon, won or lost: as the modes of acts close theirs, and then it lays the run's
/// detail over itself. Its arrow pays for another run of the same dungeon.
class dungeon_result : public act_result {
public:
    using arg_type = dungeon_result_arg;
    static const act_result_rules RULES;

    dungeon_result() : act_result(RULES) {}
    static dungeon_result_arg sample_arg();
    bool show(popup_arg in_arg = {}) override {
        if (const auto* const given = in_arg.as<arg_type>()) set_arg(*given);
        return act_result::show(in_arg);
    }
    void set_arg(const dungeon_result_arg& in_arg) {
        result_ = in_arg;
        dungeon_index_ = in_arg.dungeon_index;
    }

private:
    void enter_next() override;
    void on_ready() override;

    int dungeon_index_ = -1;
};

} // namespace packbound::ui::popups
