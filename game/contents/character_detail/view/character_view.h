#pragma once

#include "game/contents/character_manage/view/detail_stage.h"
#include "game/contents/character_manage/view/hero_marks.h"
#include "game/contents/character_manage/view/menu_icon.h"
#include "game/ui/widgets/figure_holder.h"

namespace packbound::contents::character_detail::view {

class layer_land;

namespace land_obj::menu_icon {

namespace marks = character_manage::view::land_obj::menu_icon;

/// The marks' base: the character screen's ring, and for the skill and the equipment an emblem with its caption
/// in red.
using menu_icon = marks::detail_menu_icon<0xFF0000>;
using menu_icon_hero = marks::detail_icon_hero<menu_icon>;
using menu_icon_skill = marks::detail_icon_skill<menu_icon, lang_enum::SKILL>;
using menu_icon_inventory = marks::detail_icon_inventory<menu_icon, lang_enum::EQUIPMENT>;

} // namespace land_obj::menu_icon

namespace land_obj {

/// The fighter's three marks: the skill on the left, the hero's ring in the middle under the figure, the equipment on
/// the right.
class land_obj_hero : public character_manage::view::hero_marks<menu_icon::menu_icon, menu_icon::menu_icon_hero,
                                                                menu_icon::menu_icon_skill,
                                                                menu_icon::menu_icon_inventory, layer_land> {
public:
    land_obj_hero(const engine::texture_atlas* in_atlas, layer_land* in_owner);

private:
    void on_touch_skill() { touched(menu_icon::menu_icon::MENU_ICON_SKILL); }
    void on_touch_inventory() { touched(menu_icon::menu_icon::MENU_ICON_INVENTORY); }
};

} // namespace land_obj

/// Holds the one fighter shown, in grey, with its name under it.
class character : public figure_holder {
public:
    /// Its grey and the name under the figure, hidden until an opponent is shown. A touch that begins on the figure
    /// tells the popup, naming no unit, then clicks.
    character();
    /// The player's hero of the current full set in its duel loadout, or the duel opponent with its name under it;
    /// false when no figure was made.
    bool refresh(bool in_is_hero);

protected:
    /// The fighter, the name, then the grey.
    void on_dispose() override;

private:
    /// A line under the figure; empty hides it.
    void set_name(const std::string& in_name);

    engine::ref<engine::text_field> txt_name_;
    /// The figure's grey, made with the holder.
    std::optional<engine::color_filter> gray_filter_;
};

/// The grey land with the fighter standing on it and its three marks.
class layer_land : public character_manage::view::detail_land<land_obj::land_obj_hero, character> {
public:
    explicit layer_land(const engine::texture_atlas* in_atlas);

    /// False when no figure could be made; otherwise the marks are shown.
    bool refresh_character_hero(bool in_is_hero);

protected:
    /// What the land holds, then its grey.
    void on_dispose() override;

private:
    /// The ground's grey, made with the land.
    std::optional<engine::color_filter> gray_filter_;
};

/// The duel's stage: one fighter on the grey land, whose marks choose the part shown below.
class character_view : public character_manage::view::detail_view<layer_land> {
public:
    explicit character_view(const engine::texture_atlas* in_atlas);

    /// The fighter anew, then "event_show_hero_info", then the fighter shown and the hero's ring lit. Always true.
    bool refresh(bool in_is_hero);
};

} // namespace packbound::contents::character_detail::view
