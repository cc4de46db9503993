#pragma once

#include <array>

#include "game/contents/character_manage/manage_part_abstract.h"

namespace packbound::obj {
class unit_stat;
}
namespace packbound::logic::dress::full_set::data {
class full_set_data;
}

namespace packbound::contents::character_manage::hero_stat {

/// A hero's level and stats: seven lines in three rows on the screen's "stat_bg" board. The character screen's
/// panel and the duel editor's share it; each sums the stats its own way.
class stat_board : public engine::sprite {
public:
    /// Sums the stats for the costume's row and writes them.
    virtual bool refresh(const logic::dress::full_set::data::full_set_data* in_full_set) = 0;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    static constexpr int ROW_COUNT = 3;

    struct look {
        theme::color text = theme::LIGHT;
        /// The type size of each row; the last row is smaller, so that its longer words keep to one line in every
        /// language.
        std::array<double, ROW_COUNT> sizes{theme::SIZE_TAB, theme::SIZE_TAB, theme::SIZE_SMALL};
        /// The board drawn in grey; the texts keep their colour.
        bool is_gray = false;
        bool is_outlined = false;
    };

    stat_board(engine::texture* in_background, const look& in_look);
    /// Clears the board and the seven lines.
    void on_dispose() override;

    engine::ref<engine::image> img_bg_;
    /// The seven lines, in the order of `stat_line`.
    std::vector<engine::ref<engine::text_field>> texts_;
};

/// The seven lines of a stat board, in the order in which they stand on it.
enum stat_line {
    LINE_LEVEL,
    LINE_HP,
    LINE_MP,
    LINE_ATTACK,
    LINE_DEFENCE,
    LINE_CRITICAL,
    LINE_ATTACK_SPEED,
    LINE_COUNT
};
using stat_write_order = std::array<stat_line, LINE_COUNT>;

/// Writes the level and the summed stats into a board's seven lines, one after another in the given order.
void write_stats(const std::vector<engine::ref<engine::text_field>>& in_texts, int in_level,
                 const obj::unit_stat& in_stat, const stat_write_order& in_order);

/// The character screen's panel.
class stat : public stat_board {
public:
    explicit stat(engine::texture* in_background) : stat_board(in_background, {}) {}
    /// The hero's level and the stats it would take into a battle outside the duel with that costume; false
    /// without a costume or when the hero's stats cannot be made, and the texts keep what they showed.
    bool refresh(const logic::dress::full_set::data::full_set_data* in_full_set) override;
};

/// What the hero's and the duel's stats parts keep: one panel on the "stat_bg" board, let go of when the part goes.
class stat_part : public manage_part_abstract {
public:
    using manage_part_abstract::manage_part_abstract;

protected:
    void on_dispose() override;

    engine::ref<stat_board> stat_;
};

/// The part that shows the stats with which the hero would enter a battle.
class hero_stat : public stat_part {
public:
    explicit hero_stat(engine::texture_atlas* in_atlas);
    /// Shown, then the panel read anew.
    void show() override;
};

} // namespace packbound::contents::character_manage::hero_stat
