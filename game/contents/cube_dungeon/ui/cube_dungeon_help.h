#pragma once

#include "game/contents/cube_dungeon/logic/data/local_data.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popups/help/help_popup.h"

namespace packbound::contents::cube_dungeon::ui {

namespace help {

namespace tab {
/// A tab of the help: its caption black, light cyan while chosen; disabled while chosen.
using tab_btn = packbound::ui::popups::help_tab_btn;
/// Its three tabs, 144 apart.
class tab_list : public packbound::ui::popups::help_tab_list<tab_btn> {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_CUBE = 1;
    static constexpr int TYPE_MONSTER = 2;
};
} // namespace tab

/// A panel of the help, which builds its pages from the dungeon's row while it is made.
class part_cube_dungeon_help : public packbound::ui::popups::paged_part {
public:
    part_cube_dungeon_help(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row,
                           std::vector<packbound::ui::popups::help_page::build> in_pages);

protected:
    /// Null without the row.
    const logic::data::cube_dungeon_data* cube_dungeon_data_;
};

namespace desc {
/// The dungeon's name over the two cubes that any weekday dungeon pays.
class page1 : public packbound::ui::popups::help_page {
public:
    using help_page::help_page;
};
/// The two cubes that any weekday dungeon pays, under its name.
class part_desc : public part_cube_dungeon_help {
public:
    part_desc(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row, std::string in_heading);

protected:
    engine::ref<packbound::ui::popups::help_page> make_page(int in_at, engine::rect in_room,
                                                            packbound::ui::popups::help_page::build in_build) override;
};
} // namespace desc

/// One monster's pet and its two level-51 cubes.
class page_cube : public packbound::ui::popups::help_page {
public:
    using help_page::help_page;
};

/// A page for each of the dungeon's monsters with cubes: its pet's two level-51 cubes.
class part_cube : public part_cube_dungeon_help {
public:
    part_cube(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row);

protected:
    engine::ref<packbound::ui::popups::help_page> make_page(int in_at, engine::rect in_room,
                                                            packbound::ui::popups::help_page::build in_build) override;
};

namespace monster {
/// One of the dungeon's monsters, its picture and its name.
class item : public packbound::ui::popups::monster_item {
public:
    using monster_item::monster_item;
};
/// The dungeon's monsters.
class list : public packbound::ui::popups::monster_list_of<item> {
public:
    using monster_list_of::monster_list_of;
};
/// The dungeon's monsters at its level, in a list that scrolls.
class part_monster : public part_cube_dungeon_help {
public:
    part_monster(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row);
};
} // namespace monster

} // namespace help

/// Explains one weekday dungeon before it is entered: the two cubes any dungeon pays, the cubes of each of its
/// monsters' pets, and the monsters themselves. It opens on the cubes.
class cube_dungeon_help : public popup_with<cube_dungeon_help_arg, packbound::ui::popups::help_popup_abstract> {
public:
    static cube_dungeon_help_arg sample_arg() { return {0}; }

protected:
    void setup() override { make_atlas("popups/boss_dungeon_reward/boss_dungeon_reward"); }
    void init_contents() override;
    void make_parts(const engine::rect& in_room) override;
    int first_tab() const override { return help::tab::tab_list::TYPE_CUBE; }
    engine::ref<sub_tab_list> make_face_tab_list(double, theme::color, theme::color) const override {
        return engine::make<help::tab::tab_list>();
    }

private:
    const logic::data::cube_dungeon_data* row() const;
    std::string title() const;

    /// The help reads the table for itself.
    engine::ref<logic::data::local_data> table_;
};

} // namespace packbound::contents::cube_dungeon::ui
