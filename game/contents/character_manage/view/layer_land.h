#pragma once

#include "game/contents/character_manage/view/character.h"
#include "game/contents/character_manage/view/land_obj.h"

namespace packbound::contents::character_manage::view {

/// The dais with one unit on it and that unit's menu icons beside it. Its origin is at the unit's feet.
class layer_land : public engine::sprite {
public:
    /// The icon that was touched.
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    explicit layer_land(const engine::texture_atlas* in_atlas);

    // Both answer whether another unit stands there now.
    bool refresh_character_hero(int in_full_set_index);
    bool refresh_character_pet(int in_pet_index);
    /// A pet's icons around an empty stage.
    void show_no_pet();
    int character_index() const { return character_->character_index(); }
    character* figure() const { return character_; }

    /// Selects that icon in its own set (the hero's or the pet's); an id of neither changes nothing. True.
    bool select_icon_using_type(int in_menu);
    /// Sends the id of a touched icon.
    using engine::sprite::dispatch_event;
    void dispatch_event(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }
    /// Shows the unit and gives the hero's set its stat icon; false without a unit holder.
    bool refresh();
    /// The hero's skill and equipment icons under other captions, in one colour whether selected or not.
    void set_menu_captions(std::string_view in_skill, std::string_view in_equipment, theme::color in_color);
    /// For a screen that has nothing behind that icon.
    void hide_icon(int in_menu) {
        if (land_obj::menu_icon::menu_icon* const found = icon(in_menu)) found->set_visible(false);
    }
    /// Hand the tutorial the hero's or the pet's equipment emblem; false without it.
    bool tuto_equipment_btn_find() const;
    bool tuto_pet_accessory_btn_find() const;

private:
    land_obj::menu_icon::menu_icon* icon(int in_menu) const;
    void show_icons_of_hero(bool in_is_hero);

    engine::ref<land_obj::land_obj_hero> land_obj_hero_;
    engine::ref<land_obj::land_obj_pet> land_obj_pet_;
    engine::ref<character> character_;
};

} // namespace packbound::contents::character_manage::view
