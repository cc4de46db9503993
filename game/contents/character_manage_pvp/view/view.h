#pragma once

#include "game/contents/character_manage/view/hero_marks.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/widgets/figure_holder.h"

namespace packbound::contents::character_manage_pvp::view {

class layer_land;

namespace land_obj::menu_icon {

/// The three places around the duel hero, by the part of the editor each stands for.
enum menu_id { MENU_ICON_HERO_STAT = 0, MENU_ICON_SKILL = 1, MENU_ICON_INVENTORY = 2 };

/// A place on the duel hero's ground: a ring that lights up while it is selected, and, for the skill and the
/// equipment, an emblem with a red caption under it that takes the touch.
class menu_icon : public engine::sprite {
public:
    /// The ring at the origin; a kind with an emblem adds it and its caption.
    explicit menu_icon(engine::callback<> in_callback);

    /// Both answer true. A selected icon takes no touch until another is selected.
    bool select();
    bool unselect();
    void show();
    void hide();

protected:
    /// The emblem at its place from the ring's middle and the caption under the ring; a touch that ends on the
    /// emblem runs the callback.
    void init_icon(const char* in_skeleton, engine::point in_place, std::string_view in_caption);
    /// Stops hearing the emblem and clears the caption and both skeletons.
    void on_dispose() override;

private:
    engine::ref<decoration> deco_icon_;
    engine::ref<engine::text_field> txt_caption_;
    engine::ref<decoration> deco_select_;
    engine::callback<> callback_;
};

/// The ring at the hero's feet; the hero itself is touched.
class menu_icon_hero : public menu_icon {
public:
    menu_icon_hero();
};

/// The duel's one skill.
class menu_icon_skill : public menu_icon {
public:
    explicit menu_icon_skill(engine::callback<> in_callback);
};

/// The duel loadout's equipment.
class menu_icon_inventory : public menu_icon {
public:
    explicit menu_icon_inventory(engine::callback<> in_callback);
};

} // namespace land_obj::menu_icon

namespace land_obj {

/// The hero's three places: the ring at its feet, the skill emblem to its left and the equipment emblem to its right.
class land_obj_hero : public character_manage::view::hero_marks<menu_icon::menu_icon, menu_icon::menu_icon_hero,
                                                                menu_icon::menu_icon_skill,
                                                                menu_icon::menu_icon_inventory, layer_land> {
public:
    land_obj_hero(const engine::texture_atlas* in_atlas, layer_land* in_owner);

private:
    void onTouchSkill() { touched(menu_icon::MENU_ICON_SKILL); }
    void onTouchInventory();
};

} // namespace land_obj

/// The duel hero, grey as a whole, rebuilt from the player's current hero at each showing.
class character : public fitting_figure<figure_holder> {
public:
    character();

    /// A new duel hero in place of the last; the unit type and index are the player's current hero whatever is
    /// given. Always true.
    bool refresh(int in_unit_type, int in_index);

protected:
    /// A touch that begins on the hero clicks, then tells the editor, naming no unit.
    void init() override;
    /// Lets the hero go, then its grey.
    void on_dispose() override;
};

/// The grey ground with the hero and its three places.
class layer_land : public engine::sprite {
public:
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    explicit layer_land(const engine::texture_atlas* in_atlas);

    /// A new hero of the current full set, with its places shown.
    void refresh_character_hero();
    /// Shows the hero and selects its place.
    void refresh();
    bool select_icon_using_type(int in_menu) {
        land_obj_hero_->select_icon_using_type(in_menu);
        return true;
    }
    using engine::sprite::dispatch_event;
    /// Sends the menu id of a touched place.
    void dispatch_event(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }

protected:
    /// The ground loses its grey, then the ground, the hero and its places go.
    void on_dispose() override;

private:
    engine::ref<engine::image> img_;
    engine::ref<land_obj::land_obj_hero> land_obj_hero_;
    engine::ref<character> character_;
};

/// The upper half of the duel loadout editor: the hero on its ground, whose places choose the part shown below.
class character_view : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_SHOW_HERO_INFO{"event_show_hero_info"};
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    explicit character_view(const engine::texture_atlas* in_atlas);

    /// A new hero on its place, which is selected. Always true.
    bool refresh();
    /// Marks the hero's place, the skill or the equipment; any other id changes nothing. Always true.
    bool select_menu(int in_menu);

protected:
    /// Stops hearing the ground and lets it go.
    void on_dispose() override;

private:
    void onSelectMenu(int in_menu);

    engine::ref<layer_land> layer_land_;
};

} // namespace packbound::contents::character_manage_pvp::view
