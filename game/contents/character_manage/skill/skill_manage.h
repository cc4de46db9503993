#pragma once

#include <functional>

#include "game/contents/character_manage/inventory/slot/slot_row.h"
#include "game/contents/character_manage/manage_part_abstract.h"
#include "game/contents/character_manage/skill/info_skill.h"
#include "game/contents/character_manage/skill/skill_slot.h"
#include "game/contents/character_manage/widgets.h"

namespace packbound::contents::character_manage {

namespace skill::tab {

/// A type's tab: a text button on the "tab" picture, its label in `Normal`, in `Select` while the tab is selected,
/// when it takes no touch. A click has its bar select it first, then sounds.
template <theme::color Select, theme::color Normal> class tab_btn_of : public engine::sprite, public tab_btn_interface {
public:
    static constexpr theme::color TXT_COLOR_NORMAL = Normal;
    static constexpr theme::color TXT_COLOR_SELECT = Select;

    tab_btn_of(int in_type, engine::texture* in_face, std::string_view in_label);

    /// Both answer true.
    bool select() override;
    bool unselect() override;
    int type() const override { return type_; }

protected:
    void on_dispose() override;

private:
    void onClick();

    int type_;
    engine::ref<text_button> btn_;
};

/// The hero's tab: its label black, cyan while selected.
class tab_btn : public tab_btn_of<TAB_SELECTED, theme::BLACK> {
public:
    using tab_btn_of::tab_btn_of;
};

/// Type tabs of the class `Tab` side by side in the order given: all, attack, support. Without the atlas's "tab" it
/// has none.
template <class Tab> class tab_list_of : public engine::sprite, public tab_list_interface {
public:
    tab_list_of(const engine::texture_atlas* in_atlas, const std::vector<tab_entry>& in_tabs);

    /// Unselects the tab selected before, selects this one and sends tab_enum::EVENT_SELECT with its type unless told
    /// not to; false for none.
    bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) override;
    /// The tab of that type, with the event; false when none has it.
    bool select_using_type(int in_type);
    /// False when none is selected.
    bool unselect() override;

protected:
    void on_dispose() override;

private:
    /// Its tabs in bar order, which are also its children.
    std::vector<engine::ref<Tab>> item_vec_;
    tab_btn_interface* select_item_ = nullptr;
};

/// The hero's bar of type tabs.
class tab_list : public tab_list_of<tab_btn> {
public:
    using tab_list_of::tab_list_of;
};

} // namespace skill::tab

namespace skill::list {

/// What the list asks of a skill part's cards, whichever order each keeps its fields in.
class card : public list_row<const logic::skill::data::skill_data*>,
             public keeps_record<const logic::skill::data::skill_data*> {
public:
    /// Keeps the skill's record; false for none.
    bool set_info(const logic::skill::data::skill_data* const& in_record) override {
        data_ = in_record;
        return data_ != nullptr;
    }
    /// Shows or hides the check mark over the picture.
    virtual void select() = 0;
    virtual void unselect() = 0;
    /// The skill shown, -1 without one.
    virtual int skill_index() const = 0;

protected:
    /// A touch that ends on the picture, while the list takes clicks: the list selects the card, then the button
    /// sounds.
    void on_click() override;

    /// The skill shown, until a clear lets go of it.
    const logic::skill::data::skill_data* data_ = nullptr;
};

/// A card of the fields given: the picture, which alone takes the touch, the check while selected, and the four
/// lines, which each card's class writes. The fields say whether the check is made right after the picture or
/// after the lines.
template <class Fields> class card_of : public card, public Fields {
public:
    /// A card that begins at its picture stands where its picture does in the list.
    card_of(const engine::texture_atlas* in_atlas, const engine::rect& in_box, engine::point in_picture,
            bool in_starts_at_picture, bool in_is_fixed);

    void select() override;
    void unselect() override;
    void reset() override;
};

/// A skill's card in the hero's list.
class item : public card_of<info::lines_then_check> {
public:
    item(const engine::texture_atlas* in_atlas, const engine::rect& in_box, bool in_is_fixed)
        : card_of(in_atlas, in_box, {}, false, in_is_fixed) {}

    /// The skill's picture and lines, in the set's colour while one of its slots holds the skill; skipped during a
    /// fast fling.
    void refresh() override;
    /// Disposes the check mark, the lines and the picture, and lets go of the skill.
    void clear();
    /// The card's fixed size in the list.
    double width() const override;
    double height() const override;
    int skill_index() const override;

private:
    /// A card left undrawn during a fast fling answers that it was not drawn.
    bool refresh_answer() const override { return !is_strong_auto_move(); }
};

/// What a skill part's lists share: a first touch on a card selects it, a second one wears it.
class card_list : public list_view<const logic::skill::data::skill_data*> {
public:
    /// Makes a card with the list's atlas.
    using card_maker = std::function<engine::ref<card>(const engine::texture_atlas*)>;

    /// The atlas is handed to every card the list makes.
    /// Given its part, it joins it before its cards and its scrolling are made.
    card_list(const engine::texture_atlas* in_atlas, const engine::rect& in_box, const list_layout& in_layout,
              const card_maker& in_make_card, engine::container* in_part = nullptr)
        : list_view(
              in_box, in_layout, [this, in_make_card]() -> engine::ref<row_layer> { return in_make_card(atlas_); },
              in_part),
          atlas_(in_atlas) {}
    /// Lists again the owned skills of a type, -1 for all, in the order they are held; the atlas given at
    /// construction stays the one the cards take.
    bool make(const engine::texture_atlas* in_atlas, int in_type);
    /// A touch on a card: the selected one is put on (the equip sound, then the request), any other becomes the
    /// selection and, with `in_is_dispatch`, is announced. False for no card.
    bool select(card* in_card, bool in_is_dispatch = true);
    /// Selects, silently, the card that shows the skill; false, and none selected, when no card does.
    bool select_using_skill_index(int in_skill_index);
    /// False when none was selected.
    bool unselect();
    /// Forgets the selection, then goes back to the start with no card placed; the cards hide their checks as they
    /// leave their cells.
    void reset() {
        select_item_ = nullptr;
        reset_list();
    }
    /// Forgets the atlas and the selection, then the list's own clear disposes every card and cell.
    void clear() {
        atlas_ = nullptr;
        select_item_ = nullptr;
        if (ui::vexel::list::list* const cards = list_obj::list()) cards->clear();
    }

protected:
    /// Puts the skill on, after the equip sound, as the list's rules say.
    virtual void equip(int in_skill_index) = 0;
    /// Whether an owned skill of the type has its card.
    virtual bool is_listed(const logic::skill::data::skill_data& in_skill) const = 0;

    const engine::texture_atlas* atlas_;
    card* select_item_ = nullptr;
};

/// A list of cards under `Rules`: where a second touch puts the skill, and which owned skills have no card.
template <class Rules> class card_list_of : public card_list {
public:
    using card_list::card_list;

protected:
    void equip(int in_skill_index) override { Rules::equip(in_skill_index); }
    bool is_listed(const logic::skill::data::skill_data& in_skill) const override { return Rules::is_listed(in_skill); }
};

/// The hero's cards: a second touch puts the skill into the first free slot of the current set, or the second; every
/// owned skill is listed.
struct hero_card_rules {
    static void equip(int in_skill_index);
    static bool is_listed(const logic::skill::data::skill_data& /*in_skill*/) { return true; }
};

/// The hero's owned skills of a tab, side by side.
class list : public card_list_of<hero_card_rules> {
public:
    using card_list_of::card_list_of;

protected:
    /// Going with its part, the list lets go of its atlas, its selection and its cards as its own clear does.
    void clear_list() override { clear(); }

public:
    /// Forgets the atlas and the selection; each card is cleared before the list disposes them.
    void clear();
};

} // namespace skill::list

namespace skill {

/// What the hero's and the duel's skill parts share: an info panel, a slot row, type tabs and a list of cards, and
/// how they answer one another. `Pieces` names each part's own classes of panel, slot row and tab bar, and the order
/// in which it answers; each part lays its pieces out in its own `init` and `init_list`.
template <class Pieces> class skill_part_of : public atlas_manage_part {
public:
    using atlas_manage_part::atlas_manage_part;
    /// The skills of the tab type given, -1 for all; false without a list or a type.
    bool make_list(const engine::json& in_type = engine::json()) override;
    void show() override;

protected:
    engine::ref<typename Pieces::info_panel> info_;
    engine::ref<typename Pieces::slot_row> slot_;
    engine::ref<typename Pieces::tab_bar> tab_;

    void on_dispose() override;

private:
    bool add_event() override;
    void show_info(int in_skill_index);
    void on_select_slot(const skill::slot::select_data& in_data);
    void on_select_tab(int in_type);
    void on_equip_skill(int in_slot, int in_skill_index);
};

/// The hero's pieces. The part hears its slot row and tabs before the skill rules; an equip shows the panel, then
/// fills it, and leaves the slot selection as it was.
struct hero_pieces {
    using info_panel = info::info_skill;
    using slot_row = slot::slot_list;
    using tab_bar = tab::tab_list;
    static constexpr bool HEARS_RULES_FIRST = false;
    static constexpr bool EQUIP_SHOWS_INFO = true;
    static constexpr bool SELECTS_EQUIPPED_SLOT = false;
};

/// The part in which the hero's skills are read and put into its slots. A first touch selects, a second one acts.
class skill_manage : public skill_part_of<hero_pieces> {
public:
    explicit skill_manage(engine::texture_atlas* in_atlas);
    /// The list of skills along the part's foot; the screen builds it right after the part.
    void init_list(engine::texture_atlas* in_atlas) override;

protected:
    /// The list's scrolling goes before the slots, tabs and skill rules stop being heard.
    bool lets_list_go_first() const override { return true; }

private:
    void init(engine::texture_atlas* in_atlas) override;
};

} // namespace skill

} // namespace packbound::contents::character_manage
