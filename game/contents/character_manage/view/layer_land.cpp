/*
 * Stands one unit at a time on the ground, the hero or a pet, and swaps the icon sets to match.
 * Both character refreshes ask the unit holder first and touch the icons only when it answers
 * true, so a refused change leaves the set that was there. A selection runs through both sets, and
 * each takes only its own ids.
 */
#include "game/contents/character_manage/view/layer_land.h"

#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/unit_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage::view {
namespace {

constexpr engine::point GROUND_CORNER{-320, -56};

} // namespace

// Children added later lie over earlier ones, so the unit, added last, stands over the rings at
// its feet.
layer_land::layer_land(const engine::texture_atlas* in_atlas) {
    img_ground_ = ui_util::init_img(this, in_atlas, "layer_btm", GROUND_CORNER.x, GROUND_CORNER.y);
    land_obj_hero_ = add_child(engine::make<land_obj::land_obj_hero>(in_atlas, this));
    land_obj_pet_ = add_child(engine::make<land_obj::land_obj_pet>(in_atlas, this));
    character_ = add_child(engine::make<character>());
}

void layer_land::on_dispose() {
    img_ground_.dispose_and_reset();
    character_.dispose_and_reset();
    land_obj_hero_.dispose_and_reset();
    land_obj_pet_.dispose_and_reset();
    engine::sprite::on_dispose();
}

bool layer_land::select_icon_using_type(int in_menu) {
    // Each set of icons keeps its own selection: an id of the other set leaves it as it is.
    land_obj_hero_->select_icon_using_type(in_menu);
    land_obj_pet_->select_icon_using_type(in_menu);
    // The sets' answers are dropped: MENU_ICON_PET_SKILL gets false from the hero's set, is
    // selected in the pet's, and the result is still true.
    return true;
}

bool layer_land::refresh() {
    if (!character_) return false;
    character_->show();
    // The pet's set needs no reset here, as its own show selects the pet's ring again.
    land_obj_hero_->reset();
    return true;
}

bool layer_land::tuto_equipment_btn_find() const { return land_obj_hero_->tuto_equipment_btn_find(); }

bool layer_land::tuto_pet_accessory_btn_find() const { return land_obj_pet_->tuto_pet_accessory_btn_find(); }

bool layer_land::refresh_character_hero() {
    const int full_set =
        static_cast<int>(logic::dress::full_set::full_set_manager::getInstance().current_full_set_index());
    // The hero passes the index of the full set now worn where a pet passes its own index.
    if (!character_->refresh(obj::unit_enum::UNIT_TYPE_HERO, full_set)) return false;
    // The hero's icons keep the one chosen last: coming back in the equipment view keeps its emblem lit.
    land_obj_hero_->show();
    land_obj_pet_->hide();
    return true;
}

bool layer_land::refresh_character_pet(int in_pet_index) {
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    // The record is looked up first, so an unknown index never reaches the unit holder.
    if (!pet || !character_->refresh(obj::unit_enum::UNIT_TYPE_PET, in_pet_index)) return false;
    land_obj_hero_->hide();
    land_obj_pet_->show();
    land_obj_pet_->refresh(pet);
    return true;
}

} // namespace packbound::contents::character_manage::view
