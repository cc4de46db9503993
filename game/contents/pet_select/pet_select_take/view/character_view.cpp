/*
 * Puts together the stage of the pet choice: the land picture, two marks on it and the figure over
 * them. A new pet travels down from the view to the land, which looks up the record, swaps the
 * figure and only then updates the marks. A touch on the skill mark travels the other way as an
 * event, from the marks through the land to the view's own listeners. Lighting a mark by a call
 * from above sends no event.
 */
#include "game/contents/pet_select/pet_select_take/view/character_view.h"

#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::pet_select::pet_select_take::view {
namespace {

using character_manage::view::land_obj::menu_icon::menu_icon;

constexpr engine::point GROUND_CORNER{-320, -56};
constexpr double ICON_DISTANCE = 222;

} // namespace

namespace land_obj {

land_obj_pet::land_obj_pet(const engine::texture_atlas* /*in_atlas*/, layer_land* in_owner) : owner_(in_owner) {
    icon_pet_ = add_child(engine::make<character_manage::view::land_obj::menu_icon::menu_icon_pet>());
    character_manage::view::land_obj::menu_icon::stand_at(icon_pet_, 0);
    icon_pet_skill_ = add_child(engine::make<character_manage::view::land_obj::menu_icon::menu_icon_pet_skill>(
        engine::callback<>{this, &land_obj_pet::on_touch_skill}));
    // Negative, so the skill mark stands 222 to the left of the pet's ring, which is at 0.
    character_manage::view::land_obj::menu_icon::stand_at(icon_pet_skill_, -ICON_DISTANCE);
}

bool land_obj_pet::select_icon_using_type(int in_menu) {
    menu_icon* chosen = nullptr;
    if (in_menu == menu_icon::MENU_ICON_PET_SKILL) chosen = icon_pet_skill_;
    if (in_menu == menu_icon::MENU_ICON_PET) chosen = icon_pet_;
    // An unknown id leaves here before the lights go out, so the mark lit until now stays lit.
    if (!chosen) return false;
    icon_pet_skill_->unselect();
    icon_pet_->unselect();
    chosen->select();
    return true;
}

void land_obj_pet::show() {
    select_icon_using_type(menu_icon::MENU_ICON_PET);
    set_visible(true);
}

bool land_obj_pet::refresh(const obj::pet_data* in_pet) {
    if (!in_pet) return false;
    icon_pet_->text(in_pet->job());
    icon_pet_skill_->set_info(in_pet->base_stat().skill_index);
    return true;
}

void land_obj_pet::on_touch_skill() {
    // Lit before the event goes out, so a listener already finds the skill mark chosen.
    select_icon_using_type(menu_icon::MENU_ICON_PET_SKILL);
    if (owner_) owner_->dispatch_event(menu_icon::MENU_ICON_PET_SKILL);
    play_click();
}

} // namespace land_obj

layer_land::layer_land(const engine::texture_atlas* in_atlas) {
    img_land_ = ui_util::init_img(this, in_atlas, "layer_btm", GROUND_CORNER.x, GROUND_CORNER.y);
    land_obj_pet_ = add_child(engine::make<land_obj::land_obj_pet>(in_atlas, this));
    // Last, so that the pet stands over its marks.
    character_ = add_child(engine::make<character>());
}

bool layer_land::refresh_character_pet(int in_pet_index) {
    if (!character_) return false;
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!pet) return false;
    // The record is looked up first, so an unknown index leaves the old figure standing. A pet
    // already in place also ends here, and its marks are not reset to the ring.
    if (!character_->refresh(obj::unit_enum::UNIT_TYPE_PET, in_pet_index)) return false;
    land_obj_pet_->show();
    land_obj_pet_->refresh(pet);
    return true;
}

character_view::character_view(const engine::texture_atlas* in_atlas) {
    layer_land_ = engine::make<layer_land>(in_atlas);
    // The land's middle stands across the screen from the view's origin; the popup sets the height of the feet.
    add_child(layer_land_)->set_x(enums::CENTER_X());
    layer_land_->add_event_listener(layer_land::EVENT_SELECT_MENU, this, &character_view::on_select_menu);
}

} // namespace packbound::contents::pet_select::pet_select_take::view
