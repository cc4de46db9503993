#pragma once

#include "game/contents/character_manage/inventory/info/info_stat.h"

namespace packbound::contents::character_manage_pvp::inventory::info {

/// One stat line of the duel panel: the stat in red, the difference a step per character of it along.
class stat_obj : public engine::sprite {
public:
    stat_obj();

    void set_info(int in_stat_index, std::string_view in_text);
    /// An empty difference hides it; else it takes its sign's colour and stands 14 a character of the stat's text
    /// along.
    void set_diff_stat(int in_stat_index, double in_difference, int in_length);
    void reset();
    void reset_diff_stat() { txt_diff_->set_visible(false); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void color(theme::color in_color) { txt_stat_->set_color(in_color); }

protected:
    void on_dispose() override;

private:
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_diff_;
};

/// The duel panel's stats, abilities and set bonuses, against the duel loadout of the full set in use.
class info_stat : public engine::sprite {
public:
    info_stat();

    /// A piece beside what the duel loadout holds in that slot; the inventory index tells whether it is that very
    /// piece. False for no piece.
    bool set_info(const logic::equipment::info::equipment_info* in_piece, int in_slot_type, int in_inventory_index,
                  int in_grade);
    /// Empties and hides the stat lines and the ability texts; the set lines stay until the next fill. True.
    bool reset();
    /// The lines' spacing, which the panel sets before each fill.
    void interval_y(double in_interval_y) { interval_y_ = in_interval_y; }

protected:
    void on_dispose() override;

private:
    std::array<engine::ref<stat_obj>, 4> stat_lines_;
    std::array<engine::ref<engine::text_field>, 3> ability_texts_;
    std::array<engine::ref<set_obj>, 3> set_lines_;
    double interval_y_ = 0;
};

} // namespace packbound::contents::character_manage_pvp::inventory::info
