#pragma once

#include "game/ui/popups/help/help_popup.h"
#include "game/ui/screen.h"

namespace packbound {
class equipment_pic;
class set_obj;
} // namespace packbound
namespace packbound::ui::popups::reward_detail_equipment {
class stat_obj;
}

// The fire mountain's account: its tab bar and its four panels, each a class of the mode's own.
namespace packbound::contents::fire_mountain::ui::help {

namespace tab {
/// A tab: its caption black, light cyan while chosen; disabled while chosen.
class tab_btn : public packbound::ui::popups::help_tab_btn {
public:
    using help_tab_btn::help_tab_btn;
};
/// Its four tabs, 144 apart.
class tab_list : public packbound::ui::popups::help_tab_list<tab_btn> {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_EQUIPMENT = 1;
    static constexpr int TYPE_ITEM = 2;
    static constexpr int TYPE_MONSTER = 3;

    using help_tab_list::help_tab_list;

protected:
    /// Its four tabs, captioned as the help writes them whatever the language.
    void init(const engine::texture_atlas* in_atlas) override;
};
} // namespace tab

namespace desc {
/// The page about the mode and what it drops.
class page1 : public page_abstract {
public:
    explicit page1(const engine::rect& in_room);
};
/// The title and one page about the mode and what it drops.
class part_desc : public packbound::part_abstract {
public:
    explicit part_desc(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

protected:
    /// The title, its page, then its arrows, made like every paged panel's, which stay hidden over its one page.
    void init() override;
};
} // namespace desc

/// One of the mode's armours as its tables tell it: the picture on its slot, the name, up to four stat ranges, up
/// to two abilities and every bonus of its set, lit whatever the hero wears. Without its rows only the slot and the
/// set heading show.
class equipment_item : public engine::sprite {
public:
    equipment_item(int in_equipment_index, const engine::texture_atlas* in_atlas)
        : index_(in_equipment_index), atlas_(in_atlas) {}

private:
    void init() override;
    bool set_info(int in_equipment_index);

    int index_;
    const engine::texture_atlas* atlas_;
    engine::ref<equipment_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> stat_vec_;
    std::vector<engine::ref<engine::text_field>> ability_vec_;
    engine::ref<engine::text_field> txt_set_;
    std::vector<engine::ref<set_obj>> set_vec_;
};

namespace equipment {
/// The first armour.
class page1 : public page_abstract {
public:
    page1(const engine::texture_atlas* in_atlas, const engine::rect& in_room);
};
/// The second armour.
class page2 : public page_abstract {
public:
    page2(const engine::texture_atlas* in_atlas, const engine::rect& in_room);
};
} // namespace equipment

/// The mode's two armours, a page each, under the note that they are its own and over where they drop.
class part_equipment : public packbound::part_abstract {
public:
    explicit part_equipment(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

protected:
    /// The two notes, which stay whichever armour shows, the two pages, then the arrows.
    void init() override;
};

/// A forge stone that the mode drops: its picture, its name and a few lines about it.
class ingredient_item_abstract : public engine::sprite {
protected:
    void init() override { set_info(); }
    /// Fills the entry through the three below.
    virtual void set_info() = 0;
    /// The stone's picture from the shared atlas; none for a type without one.
    void set_pic(int in_type);
    void set_name(int in_type);

    engine::ref<engine::image> img_pic_;
    engine::ref<engine::text_field> txt_name_;
    std::vector<engine::ref<engine::text_field>> txt_desc_vec_;
};
/// The red stone.
class ingredient_item_type_a : public ingredient_item_abstract {
    void set_info() override;
};
/// The thousand-year cube.
class ingredient_item_type_b : public ingredient_item_abstract {
    void set_info() override;
};
/// The crystal of tears.
class ingredient_item_type_c : public ingredient_item_abstract {
    void set_info() override;
};
/// The Etna stone.
class ingredient_item_type_d : public ingredient_item_abstract {
    void set_info() override;
};

namespace item {
/// The four stones, under the note that they are the mode's own.
class page1 : public page_abstract {
public:
    explicit page1(const engine::rect& in_room);
};
} // namespace item

/// The four stones it drops, on one page.
class part_item : public packbound::part_abstract {
public:
    explicit part_item(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

protected:
    /// Its one page, without arrows.
    void init() override;
};

namespace monster {
namespace list {
/// One of its monsters, its picture and its name in dark teal.
class item : public packbound::ui::popups::monster_item, public keeps_record<obj::unit_index_lv_data> {
public:
    /// Its name in dark teal.
    item(double in_width, double in_name_size) : monster_item(in_width, in_name_size, 0x038D82) {}

    /// Takes the pair it shows; the list keeps it for the row.
    bool set_info(const obj::unit_index_lv_data& /*in_pair*/) override { return true; }
    /// The pair it shows, from its first redraw on.
    const obj::unit_index_lv_data& data() const { return info(); }
};
/// Its ten monsters, the boss first, at the levels the help names.
class list : public packbound::ui::popups::monster_list_of<item> {
public:
    /// Joins its part before its scrolling is made.
    list(const engine::rect& in_area, engine::container* in_part = nullptr);
    /// Fills the rows from the fixed list; false without any.
    bool make(const engine::texture_atlas* in_atlas);

private:
    static constexpr double ROW_WIDTH = 608;
};
} // namespace list
/// Its ten monsters in a list that scrolls, made at the tab's first showing.
class part_monster : public packbound::part_abstract {
public:
    explicit part_monster(engine::texture_atlas* in_atlas);
    /// Makes the list, empty and still; once.
    bool init_list() override;

protected:
    bool make_list() override;
    /// Its list is measured once, where it is made in the panel.
    bool remeasures_on_show() const override { return false; }

private:
    engine::ref<list::list> list_;
};
} // namespace monster

} // namespace packbound::contents::fire_mountain::ui::help
