#pragma once

#include "game/contents/cube_dungeon/logic/data/local_data.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/help/help_popup.h"

namespace packbound {
class cube_pic;
namespace ui::popups::reward_detail_equipment {
class stat_obj;
}
class txt_multiline;
} // namespace packbound

namespace packbound::contents::cube_dungeon::ui {

namespace help {

namespace tab {
/// A tab of the help: its caption black, light cyan while chosen; disabled while chosen.
class tab_btn : public packbound::ui::popups::help_tab_btn {
public:
    using help_tab_btn::help_tab_btn;
};
/// Its three tabs, 144 apart.
class tab_list : public packbound::ui::popups::help_tab_list<tab_btn> {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_CUBE = 1;
    static constexpr int TYPE_MONSTER = 2;

    using help_tab_list::help_tab_list;

protected:
    void init(const engine::texture_atlas* in_atlas) override;
};
} // namespace tab

/// A panel of the help, which builds its pages from the dungeon's row while it is made. A panel of pages has its
/// arrows, hidden while it has one page or none.
class part_cube_dungeon_help : public packbound::part_abstract {
public:
    part_cube_dungeon_help(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row)
        : part_abstract(in_atlas), cube_dungeon_data_(in_row) {}

protected:
    /// Null without the row.
    const logic::data::cube_dungeon_data* cube_dungeon_data_;
};

/// A kind of cube that any weekday dungeon pays: its picture on the slot, a title and a text beside it.
class cube_desc_abstract : public engine::sprite {
public:
    cube_desc_abstract(engine::texture* in_slot, int in_cube_index) : slot_(in_slot), cube_index_(in_cube_index) {}

protected:
    void init() override;
    /// Writes the title and the text.
    virtual void set_text() = 0;

private:
    engine::texture* slot_;
    int cube_index_;
    engine::ref<engine::image> img_slot_;
    engine::ref<cube_pic> pic_;

protected:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
};
/// The first pet's normal level-51 cube, for all such cubes.
class cube_desc_grade_normal_51 : public cube_desc_abstract {
public:
    explicit cube_desc_grade_normal_51(engine::texture* in_slot);

private:
    void set_text() override;
};
/// The first pet's grade-A level-51 cube, for all such cubes.
class cube_desc_grade_a_51 : public cube_desc_abstract {
public:
    explicit cube_desc_grade_a_51(engine::texture* in_slot);

private:
    void set_text() override;
};

namespace desc {
/// The dungeon's name over the two cubes that any weekday dungeon pays.
class page1 : public page_abstract {
public:
    page1(engine::rect in_room, const engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row);
};
/// The two cubes that any weekday dungeon pays, under its name.
class part_desc : public part_cube_dungeon_help {
public:
    using part_cube_dungeon_help::part_cube_dungeon_help;

protected:
    /// Its page, then its arrows, which stay hidden over its one page.
    void init() override;

private:
    /// Its one page: the dungeon's name, the text and the two cubes.
    void init_page_vec();
    engine::ref<page1> init_page() const;
};
} // namespace desc

/// One cube of a pet: its picture on the slot and its name; the grades add what they roll.
class cube_item_abstract : public engine::sprite {
public:
    cube_item_abstract(int in_cube_index, engine::texture* in_slot) : cube_index_(in_cube_index), slot_(in_slot) {}

protected:
    void init() override;
    /// Fills what the grade adds; false without the cube's row.
    virtual bool set_info(int in_cube_index) = 0;

    int cube_index_;

private:
    engine::texture* slot_;
    engine::ref<engine::image> img_slot_;
    engine::ref<cube_pic> pic_;

protected:
    engine::ref<engine::text_field> txt_name_;
};
/// A normal level-51 cube: the ranges of up to six stats, and that they are fixed.
class cube_item_grade_normal_51 : public cube_item_abstract {
public:
    using cube_item_abstract::cube_item_abstract;

private:
    void init() override;
    bool set_info(int in_cube_index) override;
    /// The stat lines in order, one per stat of the row; the rest hidden.
    bool set_stat(int in_cube_index);
    bool set_stat_internal(packbound::ui::popups::reward_detail_equipment::stat_obj& in_line, int in_stat_index,
                           std::string_view in_range);

    std::vector<engine::ref<packbound::ui::popups::reward_detail_equipment::stat_obj>> stat_vec_;
    engine::ref<engine::text_field> txt_fix_;
};
/// A grade-A level-51 cube: a two-line help, then the ranges of up to four abilities.
class cube_item_grade_a_51 : public cube_item_abstract {
public:
    static constexpr double ABILITY_START_POS_Y = 85;

    using cube_item_abstract::cube_item_abstract;

private:
    void init() override;
    bool set_info(int in_cube_index) override;
    bool set_ability(int in_cube_index);

    engine::ref<txt_multiline> txt_help_;
    std::vector<engine::ref<engine::text_field>> ability_vec_;
};

/// One monster's pet and its two level-51 cubes, the normal one above the grade-A one.
class page_cube : public page_abstract {
public:
    page_cube(engine::rect in_room, const engine::texture_atlas* in_atlas, int in_cube_index_grade_normal_51,
              int in_cube_index_grade_a_51);

private:
    // The page's pair, kept as given; its entries are built from the same pair.
    [[maybe_unused]] int cube_index_grade_normal_51_ = -1;
    [[maybe_unused]] int cube_index_grade_a_51_ = -1;
};

/// A page for each of the dungeon's monsters with cubes: its pet's two level-51 cubes.
class part_cube : public part_cube_dungeon_help {
public:
    using part_cube_dungeon_help::part_cube_dungeon_help;

protected:
    /// Its pages, then its arrows, which stay hidden while it has one page or none.
    void init() override;

private:
    /// A page for each monster of the row whose pet has cubes.
    void init_page_vec();
    /// The page of one pet's two cubes.
    engine::ref<page_cube> init_page(int in_cube_index_grade_normal_51, int in_cube_index_grade_a_51) const;
};

namespace monster {
namespace list {
/// One of the dungeon's monsters, its picture and its name.
class item : public packbound::ui::popups::monster_item, public keeps_record<obj::unit_index_lv_data> {
public:
    using monster_item::monster_item;

    /// Takes the pair it shows; the list keeps it for the row.
    bool set_info(const obj::unit_index_lv_data& /*in_pair*/) override { return true; }
    /// The pair it shows, from its first redraw on.
    const obj::unit_index_lv_data& data() const { return info(); }
};
/// The dungeon's monsters, in the row's order, at its monster level.
class list : public packbound::ui::popups::monster_list_of<item> {
public:
    /// Joins its part before its scrolling is made.
    list(const engine::rect& in_area, engine::container* in_part = nullptr);
    /// Fills the rows from the dungeon's row; false without any.
    bool make(const engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row);

private:
    static constexpr double ROW_WIDTH = 608;

    /// Empty without the row.
    static std::vector<obj::unit_index_lv_data> get_vec(const logic::data::cube_dungeon_data* in_row);
    static void push_vec(std::vector<obj::unit_index_lv_data>& out_vec, int in_monster_index, int in_lv);
};
} // namespace list
/// The dungeon's monsters at its level, in a list that scrolls, made at the tab's first showing.
class part_monster : public part_cube_dungeon_help {
public:
    part_monster(engine::texture_atlas* in_atlas, const logic::data::cube_dungeon_data* in_row);
    /// Makes the list, empty and still; once.
    bool init_list() override;

protected:
    bool make_list() override;
};
} // namespace monster

} // namespace help

/// Explains one weekday dungeon before it is entered: the two cubes any dungeon pays, the cubes of each of its
/// monsters' pets, and the monsters themselves. It opens on the cubes.
class cube_dungeon_help : public popup_taking<cube_dungeon_help_arg, packbound::ui::popups::help_popup_abstract> {
protected:
    void set_arg(const cube_dungeon_help_arg& in_arg) override;
    void init() override {
        show_loading_circle(*this);
        ui_util::set_origin_scale3(this);
        make_named_atlas(*this, "popups/boss_dungeon_reward/boss_dungeon_reward");
    }
    void init_contents() override;
    void onHide() override;
    /// Lets go of its own table reader and the reader's listeners with the rest.
    void on_dispose() override;
    bool waits_to_complete() const override { return true; }
    // The monster list is made once its panel stands in the group, so it is measured where it is made.
    bool remeasures_added_part() const override { return false; }
    void make_parts(const engine::rect& /*in_room*/) override { init_part_vec(); }
    int first_tab() const override { return help::tab::tab_list::TYPE_CUBE; }
    engine::ref<engine::sprite> make_face_tabs(engine::texture*, const std::vector<std::string>&,
                                               const tab_label&) const override {
        return engine::make<help::tab::tab_list>(atlas_.get());
    }
    /// Opens on the cubes, then writes the title and loads the picture.
    void set_info() override;
    frame_held held() override {
        return {nullptr, txt_title_, txt_desc_, btn_close_, pic_, tab_, part_vec_, select_part_};
    }

private:
    /// Completes the screen once both its contents and its table are in.
    void check_complete_load();
    /// The three panels, in tab order, for the dungeon's row; none without it.
    void init_part_vec();
    engine::ref<part_abstract> make_part(int in_tab, const logic::data::cube_dungeon_data* in_row) const;
    void set_title();
    void set_pic();

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::sprite> tab_;
    engine::ref<engine::button> btn_close_;
    /// The three panels in tab order.
    std::vector<engine::ref<packbound::ui::common::part_base>> part_vec_;
    /// The panel shown; the list above owns it.
    engine::weak<packbound::ui::common::part_base> select_part_;
    /// The help reads the table for itself.
    engine::ref<logic::data::local_data> dungeon_data_;
    int cube_dungeon_index_ = -1;
    bool is_loaded_normal_ = false;
    bool is_loaded_data_ = false;
};

} // namespace packbound::contents::cube_dungeon::ui
