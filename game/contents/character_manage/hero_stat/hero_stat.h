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

/// A hero's level and stats: seven lines in three rows on the screen's "stat_bg" board.
class stat : public engine::sprite {
public:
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

    stat(engine::texture* in_background, const look& in_look);
    /// The hero's level and the stats it would take into a battle outside the duel with that costume; false
    /// without a costume or when the hero's stats cannot be made, and the texts keep what they showed.
    bool refresh(const logic::dress::full_set::data::full_set_data* in_full_set);
    void refresh(int in_level, const obj::unit_stat& in_stat);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    std::vector<engine::ref<engine::text_field>> texts_;
};

/// The part that shows the stats with which the hero would enter a battle.
class hero_stat : public manage_part_abstract {
public:
    using manage_part_abstract::manage_part_abstract;
    void show() override;

private:
    void init() override;

    engine::ref<stat> stat_;
};

} // namespace packbound::contents::character_manage::hero_stat

namespace packbound::contents::character_manage_pvp::hero_stat {

/// The duel editor's stats: the hero's base at its level, the duel loadout's pieces and passives, and the duel's
/// larger hit points.
class stat : public character_manage::hero_stat::stat {
public:
    using character_manage::hero_stat::stat::stat;

    /// False without a costume row, whose contents are not read; otherwise true, the texts kept when the sum cannot
    /// be made.
    bool refresh(const logic::dress::full_set::data::full_set_data* in_full_set);
    using character_manage::hero_stat::stat::refresh;
};

} // namespace packbound::contents::character_manage_pvp::hero_stat
