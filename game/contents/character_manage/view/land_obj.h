#pragma once

#include "game/contents/character_manage/view/menu_icon.h"

namespace packbound::obj {
class pet_data;
}

namespace packbound::contents::character_manage::view {
class layer_land;
}

namespace packbound::contents::character_manage::view::land_obj {

/// The hero's three icons on the ground: the ring of the stat part under the hero, the skill emblem to the left and
/// the equipment emblem to the right. A touch on an emblem goes out through the ground's event.
class land_obj_hero : public engine::sprite {
public:
    land_obj_hero(const engine::texture_atlas* in_atlas, layer_land* in_owner);

    /// False for an id of the pet's set; otherwise that icon alone is selected.
    bool select_icon_using_type(int in_menu);
    /// Selects the stat ring.
    bool reset() { return select_icon_using_type(menu_icon::menu_icon::MENU_ICON_HERO_STAT); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Hands the tutorial the equipment emblem's box; false without it.
    bool tuto_equipment_btn_find() const;

protected:
    /// Releases the icons and drops the owner.
    void on_dispose() override;

private:
    engine::ref<menu_icon::menu_icon_hero> icon_hero_stat_;
    engine::ref<menu_icon::menu_icon_skill> icon_skill_;
    engine::ref<menu_icon::menu_icon_inventory> icon_inventory_;
    engine::weak<layer_land> owner_;
};

/// A pet's three icons: the ring with its job under the pet, the picture of its skill to the left and the equipment
/// emblem to the right.
class land_obj_pet : public engine::sprite {
public:
    land_obj_pet(const engine::texture_atlas* in_atlas, layer_land* in_owner);

    /// False for an id of the hero's set; otherwise that icon alone is selected.
    bool select_icon_using_type(int in_menu);
    /// Shows the set with the pet's ring selected.
    void show();
    void hide() { set_visible(false); }
    /// The pet's job under its ring and its skill's picture; false without a record.
    bool refresh(const obj::pet_data* in_pet);
    /// Hands the tutorial the equipment emblem's box; false without it.
    bool tuto_pet_accessory_btn_find() const;

protected:
    /// Releases the icons and drops the owner.
    void on_dispose() override;

private:
    engine::ref<menu_icon::menu_icon_pet> icon_pet_;
    engine::ref<menu_icon::menu_icon_pet_skill> icon_pet_skill_;
    engine::ref<menu_icon::menu_icon_inventory> icon_inventory_;
    engine::weak<layer_land> owner_;
};

} // namespace packbound::contents::character_manage::view::land_obj
