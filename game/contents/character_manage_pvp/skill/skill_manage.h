#pragma once

#include "game/contents/character_manage/character_manage.h"
#include "game/contents/character_manage/skill/skill_manage.h"
#include "game/contents/character_manage_pvp/skill/info/info_skill.h"

namespace packbound::contents::character_manage_pvp::skill {

namespace tab {

/// A type's tab: its caption black, red while selected.
class tab_btn : public character_manage::skill::tab::tab_btn_of<0xFF0000, 0x000000> {
public:
    using tab_btn_of::tab_btn_of;
};

/// The three type tabs, 149 apart: all, attack, support.
class tab_list : public character_manage::skill::tab::tab_list_of<tab_btn> {
public:
    using tab_list_of::tab_list_of;
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
};

} // namespace tab

namespace list {

/// One skill card, 117 x 111 in its picture, where the list's first card begins: its picture, its check, then its
/// lines.
class item : public character_manage::skill::list::card_of<character_manage::skill::info::check_then_lines> {
public:
    item(const engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_is_fixed);

    /// The skill's picture and lines, red, ruby-coloured for the duel loadout's skill; skipped during a fast fling.
    void refresh() override;
    /// Hides the check and hands the touch back to the picture.
    void unselect() override;
    /// The skill shown, -1 without one.
    int skill_index() const override;
    /// 117 x 111, the card's picture.
    double width() const override { return card_of::item() ? card_of::item()->width() : card::width(); }
    double height() const override { return card_of::item() ? card_of::item()->height() : card::height(); }
};

/// The duel's cards: a second touch puts the skill into the duel loadout's one slot; the dragon's fire of one pet is
/// never a duel skill.
struct card_rules {
    static void equip(int in_skill_index);
    static bool is_listed(const logic::skill::data::skill_data& in_skill);
};

/// The owned skills of a tab, side by side.
class list : public character_manage::skill::list::card_list_of<card_rules> {
public:
    using card_list_of::card_list_of;
};

} // namespace list

namespace slot {

/// One of the three duel skill slots, of which only the first is used; the third's lock lies over its selection mark.
class slot : public character_manage::skill::slot::skill_slot_of<
                 character_manage::skill::slot::skill_slot_fields<character_manage::skill::slot::duel_slot_kind>> {
public:
    using skill_slot_of::skill_slot_of;

    bool set_info(int in_skill_index) override { return skill_slot_of::set_info(in_skill_index); }
    bool select() override { return skill_slot_of::select(); }
    bool unselect() override { return skill_slot_of::unselect(); }
    bool reset() override { return skill_slot_of::reset(); }
    bool load_img(const std::string& in_path) { return skill_slot_of::load_img(in_path); }
    int type() const override { return skill_slot_of::type(); }
    int skill_index() const override { return skill_slot_of::skill_index(); }
};

/// The three slots, 145 apart.
class slot_list : public character_manage::skill::slot::skill_slot_row {
public:
    /// The three slots, 145 apart from the row's origin; only the first is used, and the other two are drawn faded.
    explicit slot_list(const engine::texture_atlas* in_atlas);

    /// Marks the slot of that number without telling the host, also when it is marked already; false when there is
    /// no such slot.
    bool select_using_slot_index(int in_type) { return select_using_type(in_type); }
    /// Shows the current full set's duel skill in the first slot; the other two are never given one.
    void refresh();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    /// The equip sound, then the slot emptied in the duel loadout.
    bool take_off(int in_type) override;
};

} // namespace slot

/// The duel's pieces. The editor hears the skill rules before its own slot row and tab bar; its panel already stands
/// shown when a skill goes on, so it is only filled, and the duel's slot is marked at once, without telling the host,
/// so that one touch on it takes the skill off again.
struct duel_pieces {
    using info_panel = info::info_skill;
    using slot_row = slot::slot_list;
    using tab_bar = tab::tab_list;
    static constexpr bool HEARS_RULES_FIRST = true;
    static constexpr bool EQUIP_SHOWS_INFO = false;
    static constexpr bool SELECTS_EQUIPPED_SLOT = true;
};

/// The duel loadout editor's skill part: the one skill the hero takes into a duel.
class skill_manage : public character_manage::skill::skill_part_of<duel_pieces> {
public:
    /// Fills the editor's frame.
    explicit skill_manage(engine::texture_atlas* in_atlas);
    void init_list(engine::texture_atlas* in_atlas) override;

private:
    void init(engine::texture_atlas* in_atlas) override;
};

} // namespace packbound::contents::character_manage_pvp::skill
