#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/contents/character_manage/layout.h"
#include "game/ui/common/tab/tab_list.h"

namespace packbound {
class decoration;
}

namespace packbound::contents::character_manage {

/// The pulsing frame around a selected cell, slot or icon, made with it and shown while it is selected.
class select_mark : public engine::sprite {
public:
    explicit select_mark(const engine::rect& in_box);
    void set_selected(bool in_selected);

private:
    engine::rect box_;
    engine::ref<decoration> deco_;
};

/// A selection skeleton of a cell's own, straight on the cell over the box's middle: it plays once it arrives, and
/// stays hidden until the cell is selected.
decoration* add_cell_selection(engine::container* in_parent, const engine::rect& in_box);
/// Shows or hides such a skeleton.
void set_cell_selected(decoration* in_deco, bool in_selected);

struct tab_entry {
    int type = 0;
    std::string label;
};

/// The label of a selected tab on the character screen; the duel editor's is red.
inline constexpr theme::color TAB_SELECTED = 0x07DEE6;
inline constexpr theme::color DUEL_RED = 0xFF0000;
/// The duel editor's fixed captions, the same in every language.
inline constexpr const char* DUEL_EQUIP = "장착하기";
inline constexpr const char* DUEL_UNEQUIP = "해제하기";
/// A duel skill card's last line: its cooltime in seconds and its cost in mana.
inline constexpr const char* DUEL_SKILL_COST = "{0}초/{1}MP 소모";

/// The caption of a button that puts something on or takes it off.
inline std::string equip_caption(bool in_is_worn) {
    return lang_text(in_is_worn ? lang_enum::UNEQUIP : lang_enum::EQUIP);
}
/// A tab of the character screens' bars by type: the "tab" picture, darkened while pressed, and its label in the
/// string font, black, in the bar's colour while the tab is selected, when it takes no touch.
class type_tab : public tab_btn_abstract {
public:
    type_tab(int in_type, tab_list_abstract* in_owner, engine::texture* in_face, std::string_view in_caption,
             theme::color in_selected, theme::color in_normal = theme::BLACK);

protected:
    /// The button, then its label in the unselected colour: a new tab is already unselected.
    void init(const engine::texture_atlas* in_atlas, engine::texture* in_texture, std::string_view in_text) override;
};

/// A row of such tabs, each one pitch right of the one before, in the order added.
class type_tab_list : public tab_list_abstract {
public:
    /// Makes a tab of a class of its own from its type, picture and caption.
    using tab_maker = std::function<engine::ref<type_tab>(int, engine::texture*, std::string_view)>;

protected:
    /// Adds those tabs, each made by the bar's own maker, on the atlas's "tab" picture; none without it. A bar fills
    /// itself in its constructor.
    void fill(const engine::texture_atlas* in_atlas, const std::vector<tab_entry>& in_tabs, const tab_maker& in_make);

private:
    friend int tab_count(const type_tab_list& in_bar);
};

/// How many tabs such a bar holds, for the panel that stands it in the middle of its box.
inline int tab_count(const type_tab_list& in_bar) { return static_cast<int>(in_bar.item_vec_.size()); }

/// The width of such a bar of that many tabs.
double tab_bar_width(const engine::texture_atlas* in_atlas, int in_count);
/// The top left of such a bar in the middle of a box.
engine::point tab_bar_origin(const engine::texture_atlas* in_atlas, int in_count, const engine::rect& in_box);

/// An unseen area that calls back when a touch ends on it.
engine::image* add_touch_area(engine::container* in_parent, const engine::rect& in_box, engine::callback<> in_on_tap);

} // namespace packbound::contents::character_manage
