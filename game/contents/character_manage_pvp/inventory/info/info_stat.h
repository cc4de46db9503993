#pragma once

#include "game/contents/character_manage/inventory/info/info_stat.h"

namespace packbound::contents::character_manage_pvp::inventory::info {

/// One stat line of the duel panel: the stat in red, the difference a step per character of it along.
class stat_obj : public character_manage::inventory::info::stat_line {
public:
    stat_obj();

    using stat_line::set_info;
    using stat_line::set_diff_stat;
    using stat_line::reset;
    using stat_line::reset_diff_stat;
    using stat_line::show;
    using stat_line::hide;
    using stat_line::color;

protected:
    double diff_x(int in_length) const override;
};

/// The duel panel's stats, abilities and set bonuses, against the duel loadout of the full set in use.
class info_stat : public character_manage::inventory::info::stat_panel {
public:
    /// A piece beside what the duel loadout holds in that slot; the inventory index tells whether it is that very
    /// piece. False for no piece.
    bool set_info(const logic::equipment::info::equipment_info* in_piece, int in_slot_type, int in_inventory_index,
                  int in_grade);

protected:
    line_look look() const override;
    engine::ref<character_manage::inventory::info::stat_line> make_stat_line(const line_look& in_look) const override;
    /// The lines are red at their one size from the start, whatever the piece.
    bool restyles_lines() const override { return false; }
    /// Each fill empties the set lines before it hides them.
    bool empties_set_lines() const override { return true; }
    /// The ability texts keep the font's own line spacing.
    bool tightens_options() const override { return false; }
};

} // namespace packbound::contents::character_manage_pvp::inventory::info
