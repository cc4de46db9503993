#pragma once

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/hero_stat/hero_stat.h"

namespace packbound::contents::character_manage_pvp::hero_stat {

/// The duel editor's stats: the hero's base at its level, the duel loadout's pieces and passives, and the duel's
/// larger hit points.
class stat : public character_manage::hero_stat::stat_board {
public:
    explicit stat(engine::texture* in_background);

    /// False without a costume row, whose contents are not read; otherwise true, the texts kept when the sum cannot
    /// be made (no current costume among them).
    bool refresh(const logic::dress::full_set::data::full_set_data* in_full_set) override;
};

/// The duel editor's stats part, which reads the panel each time it is shown and the costume has its row.
class hero_stat : public character_manage::hero_stat::stat_part {
public:
    explicit hero_stat(engine::texture_atlas* in_atlas)
        : stat_part(character_manage::character_manage::TYPE_HERO_STAT, in_atlas) {
        init(in_atlas);
    }

    /// Shown, then the panel read anew when the costume has its row.
    void show() override;

private:
    /// The panel where the editor's frame places it.
    void init(engine::texture_atlas* in_atlas) override;
};

} // namespace packbound::contents::character_manage_pvp::hero_stat
