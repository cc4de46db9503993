#pragma once

#include "game/contents/character_manage/view/menu_icon.h"
#include "game/ui/widgets/figure_holder.h"

namespace packbound::obj {
class pet_data;
}

namespace packbound::contents::pet_select::pet_select_take::view {

class layer_land;

namespace land_obj {

/// The pet's two marks: its ring with its job under the pet, and its skill's picture to the left.
class land_obj_pet : public engine::sprite {
public:
    land_obj_pet(const engine::texture_atlas* in_atlas, layer_land* in_owner);

    /// The pet's job under its ring and its skill's picture; false without a record.
    bool refresh(const obj::pet_data* in_pet);
    /// That mark alone lit; false for an id other than the pet's and its skill's.
    bool select_icon_using_type(int in_menu);
    /// Lights the pet's ring and shows the marks.
    void show();
    void hide() { set_visible(false); }

private:
    void on_touch_skill();

    engine::ref<character_manage::view::land_obj::menu_icon::menu_icon_pet> icon_pet_;
    engine::ref<character_manage::view::land_obj::menu_icon::menu_icon_pet_skill> icon_pet_skill_;
    engine::weak<layer_land> owner_;
};

} // namespace land_obj

/// Holds the one pet on offer.
class character : public unit_holder {
public:
    /// False, and nothing changed, when that unit stands there already or none could be made.
    bool refresh(int in_type, int in_index) { return unit_holder::refresh(in_type, in_index); }
};

/// The land with the pet on offer and its marks; the pet stands over them.
class layer_land : public engine::sprite {
public:
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    explicit layer_land(const engine::texture_atlas* in_atlas);

    /// False when there is no such pet or it stands there already; the marks then keep what they showed.
    bool refresh_character_pet(int in_pet_index);
    bool select_icon_using_type(int in_menu) {
        land_obj_pet_->select_icon_using_type(in_menu);
        return true;
    }
    using engine::sprite::dispatch_event;
    /// Sends the id of a touched mark.
    void dispatch_event(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }
    int character_index() const { return character_ ? character_->character_index() : -1; }

private:
    /// The land "layer_btm" of the popup's atlas.
    engine::ref<engine::image> img_land_;
    engine::ref<land_obj::land_obj_pet> land_obj_pet_;
    engine::ref<character> character_;
};

/// The pet choice's stage: one pet not owned at a time, with no equipment mark, no arrows and no team slot.
class character_view : public engine::sprite {
public:
    static constexpr engine::event<int> EVENT_SELECT_MENU{"event_select_menu"};

    explicit character_view(const engine::texture_atlas* in_atlas);

    bool refresh_character_pet(int in_pet_index) { return layer_land_->refresh_character_pet(in_pet_index); }
    bool select_menu(int in_menu) { return layer_land_->select_icon_using_type(in_menu); }
    /// The view never moves off its first place: -1.
    int slot_index() const { return current_index_ - 1; }
    int character_index() const { return layer_land_->character_index(); }

private:
    void on_select_menu(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }

    engine::ref<layer_land> layer_land_;
    int current_index_ = 0;
};

} // namespace packbound::contents::pet_select::pet_select_take::view
