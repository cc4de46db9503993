/*
 * Lays three marks round the unit on the land, one set for the hero and one for a pet, and lights
 * one mark of a set at a time. A touch on a side mark sends its menu id to the owning land, lights
 * the mark and clicks; the middle mark is made without a callback. Code can light a mark through
 * the same selection method, which does not tell the owner. Both sets use the same kind of
 * equipment icon but send different ids for it, so each set answers to its own ids.
 */
#include "game/contents/character_manage/view/land_obj.h"

#include "game/contents/character_manage/view/layer_land.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage::view::land_obj {
namespace {

// The sides are signs for the distance: the skill's mark stands at -222, the equipment's at 222,
// the middle one at 0.
constexpr double LEFT = -1;
constexpr double RIGHT = 1;
constexpr double ICON_DISTANCE = 222;

template <class T> T* place(engine::sprite* in_set, const engine::ref<T>& in_icon, double in_x) {
    in_set->add_child(in_icon);
    menu_icon::stand_at(in_icon, in_x);
    return in_icon;
}

/// The tutorial's box round an icon: its root place and size, adjusted as each set's box is.
bool hand_tutorial(const menu_icon::menu_icon* in_icon, const engine::rect& in_adjust) {
    // Without an icon, as after the set's disposal, the tutorial is not moved on.
    if (!in_icon) return false;
    position root;
    ui_util::get_root_pos(in_icon, root);
    // The adjustment is added to all four values: with {0, -80, -50, -40}, an icon of 100 by 120
    // at (300, 500) gives a box of 50 by 80 at (300, 420).
    tutorial::tutorial_manager::getInstance().next_step(0, engine::rect{root.x() + in_adjust.x, root.y() + in_adjust.y,
                                                                        in_icon->width() + in_adjust.width,
                                                                        in_icon->height() + in_adjust.height});
    return true;
}

} // namespace

// The icons are skeleton pictures: the atlas is not needed.
land_obj_hero::land_obj_hero(const engine::texture_atlas* /*in_atlas*/, layer_land* in_owner) : owner_(in_owner) {
    icon_hero_stat_ = engine::make<menu_icon::menu_icon_hero>();
    icon_skill_ = engine::make<menu_icon::menu_icon_skill>(
        engine::callback<>{this, [this] {
                               // The owner hears of the touch before the mark is lit, so this mark
                               // ends up lit even if a listener selects another one on the way.
                               if (owner_) owner_->dispatch_event(menu_icon::menu_icon::MENU_ICON_SKILL);
                               select_icon_using_type(menu_icon::menu_icon::MENU_ICON_SKILL);
                               play_click();
                           }});
    icon_inventory_ = engine::make<menu_icon::menu_icon_inventory>(
        engine::callback<>{this, [this] {
                               if (owner_) owner_->dispatch_event(menu_icon::menu_icon::MENU_ICON_INVENTORY);
                               select_icon_using_type(menu_icon::menu_icon::MENU_ICON_INVENTORY);
                               play_click();
                               // Comes last, once the owner has been told and the mark is lit.
                               tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_EQUIPMENT_TAKE);
                           }});
    place(this, icon_hero_stat_, 0);
    place(this, icon_skill_, LEFT * ICON_DISTANCE);
    place(this, icon_inventory_, RIGHT * ICON_DISTANCE);
}

// The id is matched before anything is changed, so an unknown one returns false and leaves the lit
// mark as it was.
bool land_obj_hero::select_icon_using_type(int in_menu) {
    menu_icon::menu_icon* chosen = nullptr;
    switch (in_menu) {
    case menu_icon::menu_icon::MENU_ICON_HERO_STAT: chosen = icon_hero_stat_; break;
    case menu_icon::menu_icon::MENU_ICON_SKILL: chosen = icon_skill_; break;
    case menu_icon::menu_icon::MENU_ICON_INVENTORY: chosen = icon_inventory_; break;
    default: return false;
    }
    // The icons are held by their own types, hence the casts to their common base for one loop.
    // They are used unchecked, so all three must still be held: call this only before disposal.
    for (menu_icon::menu_icon* const each : {static_cast<menu_icon::menu_icon*>(icon_hero_stat_.get()),
                                             static_cast<menu_icon::menu_icon*>(icon_skill_.get()),
                                             static_cast<menu_icon::menu_icon*>(icon_inventory_.get())})
        each->unselect();
    chosen->select();
    return true;
}

bool land_obj_hero::tuto_equipment_btn_find() const { return hand_tutorial(icon_inventory_, {0, -80, -50, -40}); }

void land_obj_hero::on_dispose() {
    // Once these are dropped, the tutorial lookup finds no icon and answers false.
    icon_hero_stat_.reset();
    icon_skill_.reset();
    icon_inventory_.reset();
    owner_.reset();
    sprite::on_dispose();
}

land_obj_pet::land_obj_pet(const engine::texture_atlas* /*in_atlas*/, layer_land* in_owner) : owner_(in_owner) {
    icon_pet_ = engine::make<menu_icon::menu_icon_pet>();
    icon_pet_skill_ = engine::make<menu_icon::menu_icon_pet_skill>(
        engine::callback<>{this, [this] {
                               // Unlike the set's equipment mark, this one is lit before the owner
                               // is told, so a selection made by a listener is the one that stays.
                               select_icon_using_type(menu_icon::menu_icon::MENU_ICON_PET_SKILL);
                               if (owner_) owner_->dispatch_event(menu_icon::menu_icon::MENU_ICON_PET_SKILL);
                               play_click();
                           }});
    icon_inventory_ = engine::make<menu_icon::menu_icon_inventory>(
        engine::callback<>{this, [this] {
                               // The shared equipment icon sends the pet's id here, by which the
                               // screen tells a pet's equipment from the hero's.
                               if (owner_) owner_->dispatch_event(menu_icon::menu_icon::MENU_ICON_PET_INVENTORY);
                               select_icon_using_type(menu_icon::menu_icon::MENU_ICON_PET_INVENTORY);
                               play_click();
                               tutorial::advance_tutorial();
                           }});
    place(this, icon_pet_, 0);
    place(this, icon_pet_skill_, LEFT * ICON_DISTANCE);
    place(this, icon_inventory_, RIGHT * ICON_DISTANCE);
}

bool land_obj_pet::select_icon_using_type(int in_menu) {
    menu_icon::menu_icon* chosen = nullptr;
    switch (in_menu) {
    case menu_icon::menu_icon::MENU_ICON_PET_SKILL: chosen = icon_pet_skill_; break;
    case menu_icon::menu_icon::MENU_ICON_PET: chosen = icon_pet_; break;
    case menu_icon::menu_icon::MENU_ICON_PET_INVENTORY: chosen = icon_inventory_; break;
    default: return false;
    }
    for (menu_icon::menu_icon* const each : {static_cast<menu_icon::menu_icon*>(icon_pet_skill_.get()),
                                             static_cast<menu_icon::menu_icon*>(icon_pet_.get()),
                                             static_cast<menu_icon::menu_icon*>(icon_inventory_.get())})
        each->unselect();
    chosen->select();
    return true;
}

// Lights the pet's own mark each time, whatever was lit before, so a caller that wants another
// mark must select it after this, not before.
void land_obj_pet::show() {
    select_icon_using_type(menu_icon::menu_icon::MENU_ICON_PET);
    set_visible(true);
}

// Writes the pet's job and skill on the marks without touching the selection or the visibility. A
// null pet returns false and leaves the marks of the pet before.
bool land_obj_pet::refresh(const obj::pet_data* in_pet) {
    if (!in_pet) return false;
    icon_pet_->text(in_pet->job());
    icon_pet_skill_->set_info(in_pet->base_stat().skill_index);
    return true;
}

// The box starts 70 above the icon's place and is 35 narrower and 70 lower than the icon.
bool land_obj_pet::tuto_pet_accessory_btn_find() const { return hand_tutorial(icon_inventory_, {0, -70, -35, -70}); }

void land_obj_pet::on_dispose() {
    icon_pet_.reset();
    icon_pet_skill_.reset();
    icon_inventory_.reset();
    owner_.reset();
    sprite::on_dispose();
}

} // namespace packbound::contents::character_manage::view::land_obj
