/*
 * Holds the hub's hero and pets, together with the circle and the animated mark that point out a
 * selected character. The figures are made when the scene first joins the screen, and placing,
 * moving and selecting work on what was made then.
 */
#include "game/stages/world/scene/character_scene.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

#include <cmath>

namespace packbound::stages::world::scene {
namespace {

/// From the hero's feet.
constexpr engine::point PET_PLACES[obj::pet_enum::USE_PET_COUNT] = {{30, 140}, {-60, 255}, {10, 370}};
// From the middle of the selected character.
constexpr engine::point MARK_OFFSET{-15, -90};
constexpr engine::point CIRCLE_OFFSET{-45, 0};

} // namespace

// The figures come when the scene first joins the screen.
void character_scene::init() { kit::on_first_joining(this, {this, &character_scene::build}); }

void character_scene::build() {
    // Children are added from back to front: the circle lies under the characters' layer and the
    // mark over it.
    circle_ = ui_util::init_img(this, common_atlas(), embed_image_common_name::select_character_circle);
    layer_ = kit::init_sprite(this);
    hero_ = layer_->add_child(engine::make<obj::hero::hero>(false));
    obj::when_built(*hero_, {this, [this] {
                                 hero_->hide_hp_gauge();
                                 hero_->hide_mp_gauge();
                                 hero_->show_back();
                             }});
    hero_->set_touchable(true);
    pet_list_ = engine::make<obj::pet_list>(layer_, true);
    mark_ = deco_util::init_deco(this, "kinemo/worldmap/select_mark", "select_mark", 0, 0, false);
}

void character_scene::on_dispose() {
    hero_.dispose_and_reset();
    pet_list_.dispose_and_reset();
    circle_.dispose_and_reset();
    mark_.dispose_and_reset();
    // The layer goes after the hero and the pets that were put into it.
    layer_.dispose_and_reset();
    sprite::on_dispose();
}

bool character_scene::reset(double in_hero_x, double in_hero_y) {
    hero_->set_position(in_hero_x, in_hero_y);
    // Pets take their places from the hero's position, so this has to follow set_position.
    refresh_pet();
    set_visible_select(false);
    set_touchable(true);
    return true;
}

bool character_scene::refresh_pet() {
    if (!pet_list_) return false;
    pet_list_->refresh(false, false, false);
    // Advances in step with the list, which must hold no more than USE_PET_COUNT pets. With the
    // hero at (300, 900) the first pet stands at (330, 1040) and the second at (240, 1155).
    const engine::point* place = PET_PLACES;
    for (obj::pet::pet* member : pet_list_->items()) {
        member->set_position(hero_->x() + place->x, hero_->y() + place->y);
        member->hide_hp_gauge();
        member->set_touchable(true);
        ++place;
    }
    // False also when the list exists but holds no pets.
    return !pet_list_->items().empty();
}

// Shifts the pets instead of placing them anew, so their offsets from the hero last only while the
// hero moves by the same distance.
bool character_scene::move_pet(double in_distance) { return pet_list_ && pet_list_->move_pet(in_distance); }

bool character_scene::show_select(double in_x, double in_y) {
    if (!mark_) return false;
    set_visible_select(true);
    // Fractions are dropped: (200.7, 500.2) becomes (200, 500), which puts the mark at (185, 410)
    // and the circle at (155, 500).
    const engine::point place{std::trunc(in_x), std::trunc(in_y)};
    mark_->set_rect_info(place.x + MARK_OFFSET.x, place.y + MARK_OFFSET.y, 1, 1);
    circle_->set_position(place.x + CIRCLE_OFFSET.x, place.y + CIRCLE_OFFSET.y);
    return true;
}

void character_scene::set_visible_select(bool in_visible) {
    circle_->set_visible(in_visible);
    // The mark plays its animation afresh each time it shows.
    if (in_visible) {
        mark_->show();
    } else {
        mark_->hide();
    }
}

void character_scene::show_back_character() {
    hero_->show_back();
    pet_list_->show_back();
}

} // namespace packbound::stages::world::scene
