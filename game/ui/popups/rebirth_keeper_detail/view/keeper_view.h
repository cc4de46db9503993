#pragma once

#include "game/contents/character_manage/view/detail_stage.h"
#include "game/contents/character_manage/view/hero_marks.h"
#include "game/contents/character_manage/view/menu_icon.h"
#include "game/ui/widgets/figure_holder.h"

namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj

/// The bridge keeper on its land, in its own colours, with the marks that choose the part shown below.
namespace packbound::ui::popups::rebirth_keeper_detail::view {

class layer_land;

namespace land_obj::menu_icon {

namespace marks = contents::character_manage::view::land_obj::menu_icon;

/// The marks' base: the character screen's ring, and for the skill and the equipment an emblem with its caption
/// in the keeper's dark red.
using menu_icon = marks::detail_menu_icon<0xCC0000>;
using menu_icon_hero = marks::detail_icon_hero<menu_icon>;
using menu_icon_skill = marks::detail_icon_skill<menu_icon, lang_enum::TXT_SKILL>;
using menu_icon_inventory = marks::detail_icon_inventory<menu_icon, lang_enum::TXT_EQUIPMENT>;

} // namespace land_obj::menu_icon

namespace land_obj {

/// The keeper's three marks: the skill on the left, the ring in the middle under the figure, the equipment on the
/// right.
class land_obj_hero
    : public contents::character_manage::view::hero_marks<menu_icon::menu_icon, menu_icon::menu_icon_hero,
                                                          menu_icon::menu_icon_skill, menu_icon::menu_icon_inventory,
                                                          layer_land> {
public:
    explicit land_obj_hero(layer_land* in_owner);

private:
    void on_touch_skill() { touched(menu_icon::menu_icon::MENU_ICON_SKILL); }
    void on_touch_inventory() { touched(menu_icon::menu_icon::MENU_ICON_INVENTORY); }
};

} // namespace land_obj

/// Holds the keeper alone, with its feet at the origin; its name is among the stats. A touch that begins on the keeper
/// tells the popup, naming no unit, then clicks.
class character : public figure_holder {
public:
    character();
    /// The keeper of the bridge's record, made anew; false, and an empty holder, when it cannot be made.
    bool refresh();

private:
    void on_dispose() override;
};

/// The land with the keeper standing on it and its three marks.
class layer_land : public contents::character_manage::view::detail_land<land_obj::land_obj_hero, character> {
public:
    explicit layer_land(const engine::texture_atlas* in_atlas);

    /// False when no figure could be made; otherwise the marks are shown.
    bool refresh_character_hero();
};

/// The keeper's stage: the figure on the land, whose marks choose the part shown below.
class character_view : public contents::character_manage::view::detail_view<layer_land> {
public:
    explicit character_view(const engine::texture_atlas* in_atlas);

    /// The keeper anew, then "event_show_hero_info", then the keeper shown and the ring lit. Always true.
    bool refresh();
};

} // namespace packbound::ui::popups::rebirth_keeper_detail::view
