#pragma once

#include "game/contents/fire_mountain/ui/help/help.h"
#include "game/ui/popups/help/help_popup.h"
#include "game/ui/screen.h"

namespace packbound::logic::equipment::data {
class equipment_data;
}
namespace packbound::obj {
class reward_data;
}
namespace packbound {
class reward_slot_abstract;
class txt_multiline;
class equipment_pic;
namespace ui::popups::reward_detail_equipment {
class stat_obj;
}
class set_obj;
} // namespace packbound

namespace packbound::ui::popups {

// The boss dungeon's account, popup and panels in one package.
namespace boss_dungeon_reward {

namespace tab {
/// A tab of the boss dungeon's account: its label cyan while chosen, black otherwise.
class tab_btn : public help_text_reset_tab_btn {
public:
    tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption, help_text_tab_list* in_owner);
};
/// Its four tabs, 144 apart; `reset` marks one without the event.
class tab_list : public help_text_tab_list {
public:
    static constexpr unsigned TYPE_DESC = 0;
    static constexpr unsigned TYPE_ITEM_MAIN = 1;
    static constexpr unsigned TYPE_ITEM_SUB = 2;
    static constexpr unsigned TYPE_MONSTER = 3;

    /// Its tabs on the atlas's "tab_btn"; none without it.
    explicit tab_list(engine::texture_atlas* in_atlas);

    using help_text_tab_list::select_using_type;
    using help_text_tab_list::select;
    using help_text_tab_list::unselect;
    using help_text_tab_list::reset;
    using help_text_tab_list::show;
    using help_text_tab_list::hide;
    using help_text_tab_list::select_type;
    using help_text_tab_list::select_tab;
};
} // namespace tab

/// A panel of the boss dungeon's account, in the room under its tabs: it builds what it shows at its first showing,
/// and hears its list, where it has one, while it shows.
class boss_dungeon_reward_part_abstract : public ui::common::list_holder {
public:
    explicit boss_dungeon_reward_part_abstract(engine::texture_atlas* in_atlas) : list_holder(in_atlas) {}

protected:
    /// Once each, and only for a panel with a list: false without one.
    bool add_event() override { return list_obj_ && list_holder::add_event(); }
    bool remove_event() override { return list_obj_ && list_holder::remove_event(); }

    bool did_add_event_ = false;
    bool did_reset_ = false;

private:
    bool& event_flag() override { return did_add_event_; }
    void clear_did_reset() override { did_reset_ = false; }
    /// It forgets its set-up before its atlas.
    bool forgets_set_up_first() const override { return true; }
    /// Its lists are made where the panel stands, and measured then.
    bool remeasures_on_show() const override { return false; }
};

/// A panel of pages that turn with two silent arrows.
class boss_dungeon_reward_paged_part : public ui::common::pager<boss_dungeon_reward_part_abstract> {
public:
    using pager::pager;

private:
    bool take_first_reset() override { return !std::exchange(did_reset_, true); }
    /// Its arrows go with its pages, before them.
    bool frees_arrows_with_pages() const override { return true; }
};

namespace desc {
/// The mode's rules: the title, the paragraph that counts the floors, and the nine rules under it.
class page1 : public page_abstract {
public:
    page1();

private:
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<txt_multiline> txt_rules_;
};
/// The first block of text.
class page2 : public page_abstract {
public:
    page2();

private:
    engine::ref<engine::text_field> txt_desc_;
};
/// The second block of text.
class page3 : public page_abstract {
public:
    page3();

private:
    engine::ref<engine::text_field> txt_desc_;
};
/// The mode in three pages: its rules, then two blocks of text.
class boss_dungeon_reward_desc : public boss_dungeon_reward_paged_part {
public:
    using boss_dungeon_reward_paged_part::boss_dungeon_reward_paged_part;

private:
    /// The three pages in order, then the arrows.
    void init() override;
};
} // namespace desc

/// A line of a unique piece's account in its colour, after a gap.
struct unique_desc_line {
    std::string text;
    theme::color color;
    double gap = 0;
};

/// A piece that only the boss dungeon drops: its picture on the slot, the unique mark at the right, and its fixed
/// account beside the picture, each line under the one before.
class boss_dungeon_reward_unique_page : public page_abstract {
protected:
    /// Builds, in order, the slot, the mark, the account and the piece's picture, in the room that the account gives
    /// its pages.
    boss_dungeon_reward_unique_page(const engine::texture_atlas* in_atlas, int in_equipment_index, double in_interval,
                                    const std::vector<unique_desc_line>& in_lines);

    engine::ref<engine::image> img_slot_;
    engine::ref<reward_slot_abstract> slot_;
    engine::ref<engine::text_field> txt_unique_;
    engine::ref<txt_multiline> txt_desc_;
};

namespace item_main {
/// The old armour.
class page1 : public boss_dungeon_reward_unique_page {
public:
    explicit page1(const engine::texture_atlas* in_atlas);
};
/// The ring.
class page2 : public boss_dungeon_reward_unique_page {
public:
    explicit page2(const engine::texture_atlas* in_atlas);
};
/// The sword.
class page3 : public boss_dungeon_reward_unique_page {
public:
    explicit page3(const engine::texture_atlas* in_atlas);
};
/// The three pieces that only the boss dungeon drops, a page each.
class boss_dungeon_reward_item_main : public boss_dungeon_reward_paged_part {
public:
    using boss_dungeon_reward_paged_part::boss_dungeon_reward_paged_part;

private:
    /// The three pages in order, then the arrows.
    void init() override;
};
} // namespace item_main

namespace item_sub {
namespace list {
using piece = logic::equipment::data::equipment_data;
/// A piece of the pet ring deck: its picture, which opens the piece's details, its name and wearer, its main stat's
/// range, and a mark where it rolls more stats or abilities.
class item : public list_row<const piece*> {
public:
    /// It draws from the atlas that the list hands its row.
    explicit item(const engine::texture_atlas* /*in_atlas*/) {}

private:
    /// The piece; only while the row shows one.
    const piece* data() const { return info(); }
    void init() override;
    void refresh() override;
    void reset() override;
    /// Lets go of its texts, its slot button and its slot, in that order.
    void on_dispose() override;
    void onClickSlot();
    /// A redraw answers false, drawn or not; a reset answers false without a slot.
    bool refresh_answer() const override { return false; }
    bool reset_answer() const override { return slot_ != nullptr; }

    engine::ref<engine::button> btn_slot_;
    engine::ref<reward_slot_abstract> slot_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_stat_add_;
    engine::ref<engine::text_field> txt_ability_;
};
/// The deck's eighteen pieces in their fixed order.
class list : public list_view<const piece*> {
public:
    /// Joins its page before its rows and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_page);
    /// Fills the list anew with the pieces that the table holds; false without any. The data is not read.
    bool make(const engine::texture_atlas* in_atlas, const std::any& in_data);

private:
    static std::vector<const piece*> get_vec();
    /// False, adding nothing, for a piece that the table lacks.
    static bool push_vec(std::vector<const piece*>& out_vec, int in_equipment_index);
};
} // namespace list

/// The pet ring deck: its slot, its title and account, and its pieces in a list that scrolls, filled at its first
/// showing and kept where it was scrolled.
class page1 : public page_abstract {
public:
    explicit page1(const engine::texture_atlas* in_atlas);
    /// Makes the list, empty; once.
    void init_list();
    void show() override;
    void hide() override;

private:
    void on_dispose() override;

    engine::ref<engine::image> img_slot_;
    engine::ref<reward_slot_abstract> slot_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc2_;
    engine::ref<engine::text_field> txt_list_;
    engine::ref<list::list> list_obj_;
    const engine::texture_atlas* atlas_;
    bool did_add_event_ = false;
    bool did_reset_ = false;
};

/// A reward of the second page: its picture on the slot, its title and the lines under it.
class item_abstract : public engine::sprite {
protected:
    /// Each entry builds itself with the atlas as it is made.
    explicit item_abstract(const engine::texture_atlas* /*in_atlas*/) {}
    virtual void init(const engine::texture_atlas* /*in_atlas*/) {}

    engine::ref<engine::image> img_slot_;
    engine::ref<reward_slot_abstract> slot_;
    engine::ref<engine::text_field> txt_title_;
    engine::ref<txt_multiline> txt_desc_;
};
/// The grade-A level-51 deck.
class item_deck : public item_abstract {
public:
    explicit item_deck(const engine::texture_atlas* in_atlas) : item_abstract(in_atlas) { init(in_atlas); }

private:
    void init(const engine::texture_atlas* in_atlas) override;
};
/// The safe reinforcement, with a help text under its title.
class item_reinforcement_safe : public item_abstract {
public:
    explicit item_reinforcement_safe(const engine::texture_atlas* in_atlas) : item_abstract(in_atlas) {
        init(in_atlas);
    }

private:
    void init(const engine::texture_atlas* in_atlas) override;

    engine::ref<engine::text_field> txt_help_;
};

/// The two further rewards, one above the other.
class page2 : public page_abstract {
public:
    explicit page2(const engine::texture_atlas* in_atlas);

private:
    std::vector<engine::ref<item_abstract>> item_vec_;
    const engine::texture_atlas* atlas_;
};
/// The pet ring deck with its pieces, then two more rewards.
class boss_dungeon_reward_item_sub : public boss_dungeon_reward_paged_part {
public:
    using boss_dungeon_reward_paged_part::boss_dungeon_reward_paged_part;
    /// Makes the two pages, and the first page's list.
    bool init_list() override;

private:
    /// Only the arrows, which turn its two pages as the main pieces' do; the pages come with the list.
    void init() override { init_arrow(); }
};
} // namespace item_sub

namespace monster {
namespace list {
/// A boss of the list, its picture and its name.
class item : public monster_item {
public:
    using monster_item::monster_item;
};
/// The sixteen bosses, in rows wider than the list's window.
class list : public monster_list_of<item> {
public:
    /// Joins its panel before its scrolling is made.
    list(const engine::rect& in_area, engine::container* in_panel = nullptr)
        : monster_list_of(in_area, MONSTER_NAME_SIZE, ROW_WIDTH, in_panel) {}
    /// Fills the rows from the fixed list; false without any.
    bool make(const engine::texture_atlas* in_atlas);

private:
    static constexpr double ROW_WIDTH = 608;
};
} // namespace list

/// The sixteen bosses in a list that scrolls, filled at the tab's first showing; a touch on a picture shows them all.
class boss_dungeon_reward_monster : public boss_dungeon_reward_part_abstract {
public:
    using boss_dungeon_reward_part_abstract::boss_dungeon_reward_part_abstract;
    /// Makes the list, empty and still; once.
    bool init_list() override;

protected:
    /// Fills the list at the first show.
    bool reset() override;
};
} // namespace monster

/// What the boss dungeon is, what it pays and who lives in it: pages about the mode, the three pieces that only it
/// drops, a deck's pieces and two more rewards, and its sixteen bosses. Every opening starts on the first tab.
class boss_dungeon_reward : public help_popup_abstract, protected help_pieces {
public:
    /// Where its atlas stands.
    static constexpr const char* PATH = "popups/boss_dungeon_reward/";

protected:
    /// The loading circle and the atlas alone.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, std::string(PATH) + "boss_dungeon_reward");
    }
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& in_room) override;
    engine::ref<engine::sprite> make_face_tabs(engine::texture*, const std::vector<std::string>&,
                                               const tab_label&) const override {
        return engine::make<tab::tab_list>(atlas_.get());
    }
    /// Every opening marks tab 0 without the bar's event and shows its panel itself.
    bool opens_silently() const override { return true; }
    /// Its panels are made where they stand, their lists measured as they are made.
    bool remeasures_added_part() const override { return false; }
    /// Its header has no mark.
    frame_held held() override {
        return {nullptr, txt_title_, txt_desc_, btn_close_, pic_, tab_, part_vec_, select_part_};
    }
};

} // namespace boss_dungeon_reward

} // namespace packbound::ui::popups
