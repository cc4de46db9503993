#pragma once

#include "game/contents/character_manage/view/character.h"
#include "game/contents/character_manage/view/land_obj.h"

namespace engine {
class image;
}

namespace packbound::contents::character_manage::view {

/// The dais with one unit on it and that unit's menu icons beside it. Its origin is at the unit's feet.
class layer_land : public engine::sprite {
public:
    /// The icon that was touched.
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    explicit layer_land(const engine::texture_atlas* in_atlas);

    /// Sends the id of a touched icon.
    using engine::sprite::dispatch_event;
    void dispatch_event(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }
    /// Selects that icon in its own set (the hero's or the pet's); an id of neither changes nothing. True.
    bool select_icon_using_type(int in_menu);
    /// Shows the unit and gives the hero's set its stat icon; false without a unit holder.
    bool refresh();
    // Both answer whether another unit stands there now.
    bool refresh_character_hero();
    bool refresh_character_pet(int in_pet_index);
    /// Hand the tutorial the pet's or the hero's equipment emblem; false without it.
    bool tuto_pet_accessory_btn_find() const;
    bool tuto_equipment_btn_find() const;
    int character_index() const { return character_ ? character_->character_index() : -1; }

protected:
    void on_dispose() override;

private:
    engine::ref<engine::image> img_ground_;
    engine::ref<land_obj::land_obj_hero> land_obj_hero_;
    engine::ref<land_obj::land_obj_pet> land_obj_pet_;
    engine::ref<character> character_;
};

} // namespace packbound::contents::character_manage::view
