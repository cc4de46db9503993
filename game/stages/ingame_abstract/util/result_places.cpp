/*
 * Works out where the team stands for a result and brings it there, with every pet's place
 * measured from the hero's. line_up sends the whole team walking through the controller.
 * revival_pet has the pet list raise the fallen and hands their indexes to refresh_revival_pet,
 * which tweens just those pets up into their slots.
 */
#include "game/stages/ingame_abstract/util/result_places.h"

#include "engine/runtime/numbers.h"
#include "engine/tween/tween.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"

namespace packbound::stages::result_places {
namespace {

constexpr double HERO_OFFSET_Y = 30;
constexpr double FIRST_PET_OFFSET_Y = 305;
constexpr double PET_PITCH = 100;
constexpr double RISE_SECONDS = 1;

} // namespace

position get_hero_base_pos(const obj::hero::hero& in_hero) {
    // With a screen height of 1280 and a hero 200 high, this gives (1280 - 200) * 0.5 + 30 = 570.
    return {game_enum::HERO_CENTER_POS_X, engine::round((enums::HEIGHT() - in_hero.height()) * 0.5) + HERO_OFFSET_Y};
}

position get_pet_base_pos(position in_hero_pos, int in_slot) {
    // Slot 0 stands 305 below the hero, slot 1 405 and slot 2 505.
    return {in_hero_pos.x(), in_hero_pos.y() + FIRST_PET_OFFSET_Y + PET_PITCH * in_slot};
}

void line_up(stage_ingame_abstract* in_stage, double in_duration_min, double in_duration_max) {
    const auto send = [=](obj::unit::unit& in_unit, position in_place) {
        in_unit.reset_cooltime();
        in_unit.reset_buff();
        in_stage->controller()->move_unit_force(&in_unit, in_place, in_duration_min, in_duration_max);
    };
    // The stage must have a hero, a pet list and a controller here, since none of them is tested
    // for null.
    obj::hero::hero& hero = *in_stage->hero();
    in_stage->controller()->revival_hero_after_battle();
    hero.hide_hp_gauge();
    hero.hide_mp_gauge();
    const position front = get_hero_base_pos(hero);
    send(hero, front);
    int slot = 0;
    for_each_unit(*in_stage->pet_list(), [&](obj::unit::unit& in_pet) {
        in_pet.hide_hp_gauge();
        send(in_pet, get_pet_base_pos(front, slot++));
    });
}

bool revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets, engine::easing in_rise) {
    if (!in_pets) return false;
    // The returned indexes are what later tells the newly raised pets from those that had
    // survived.
    const std::vector<int> revived = in_pets->revival_when_game_result();
    refresh_revival_pet(in_hero, in_pets, revived, in_rise);
    return true;
}

bool refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                         const std::vector<int>& in_revived_indexes, engine::easing in_rise) {
    if (!in_hero || !in_pets) return false;
    // Done ahead of the loop, so that the start positions given to the revived pets below are not
    // overwritten.
    in_pets->refresh_pos(false);
    const position front = get_hero_base_pos(*in_hero);
    for (int slot = 0; slot < in_pets->pet_count(); ++slot) {
        obj::pet::pet* const pet = in_pets->get_pet_using_list_index(slot);
        pet->hide_hp_gauge();
        pet->reset();
        // A tween still running on the pet would pull against the rise started below.
        engine::kill_tweens_of(pet);
        if (std::find(in_revived_indexes.begin(), in_revived_indexes.end(), pet->index()) == in_revived_indexes.end())
            continue;
        // The start is already at the final x and uses the same pitch, so only y needs a tween and
        // the pets keep their spacing.
        pet->set_position(front.x(), game_enum::hero_btm_pos_y() + PET_PITCH * slot);
        engine::tween_to(pet, RISE_SECONDS).y(get_pet_base_pos(front, slot).y()).ease(in_rise);
    }
    return true;
}

} // namespace packbound::stages::result_places
