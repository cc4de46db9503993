#pragma once

#include "game/ui/popup/args/dungeon_result_arg.h"
#include "game/ui/popups/boss_dungeon_result/boss_dungeon_result.h"

namespace packbound::ui::popups {

/// Closes every run of a five-act dungeon, won or lost: as the modes of acts close theirs, and then it lays the run's
/// detail over itself. Its arrow pays for another run of the same dungeon.
class dungeon_result : public act_result_of<dungeon_result_arg> {
public:
    static const act_result_rules RULES;

    dungeon_result() : act_result_of(RULES) {}
    static dungeon_result_arg sample_arg();
    void set_arg(const dungeon_result_arg& in_arg) override {
        act_result_of::set_arg(in_arg);
        dungeon_index_ = in_arg.dungeon_index;
        clear_wave_ = in_arg.clear_wave;
    }

private:
    void enter_next() override;
    void on_ready() override;

    int dungeon_index_ = -1;
    int clear_wave_ = -1;
};

} // namespace packbound::ui::popups
