#pragma once

#include <array>

#include "game/contents/character_manage/manage_part_abstract.h"

namespace packbound::obj {
class unit_stat;
}

namespace packbound::contents::character_manage {

/// A hero's level and stats on seven tiles in three rows, written in the given colour.
class stat_tiles : public engine::sprite {
public:
    static constexpr int ROW_COUNT = 3;

    struct look {
        theme::color text = theme::TEXT;
        /// The type size of each row.
        std::array<double, ROW_COUNT> sizes{theme::SIZE_BUTTON, theme::SIZE_BUTTON, theme::SIZE_BUTTON};
        /// The grounds drawn in grey; the icons keep their colours.
        bool is_gray = false;
    };

    stat_tiles(const engine::texture_atlas* in_atlas, const engine::rect& in_box, const look& in_look);
    void refresh(int in_level, const obj::unit_stat& in_stat);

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

    engine::ref<stat_tiles> stat_;
};

} // namespace packbound::contents::character_manage
