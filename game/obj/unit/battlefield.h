#pragma once

#include <string>

#include "game/obj/unit/unit_fwd.h"

/// The running battle as its fighters see it. Outside a battle every list is null and every side empty.
namespace packbound::obj::battlefield {

hero::hero* get_hero();
pet_list* pets();
monster_list* monsters();
game_obj_list_abstract* my_objs();
game_obj_list_abstract* enemy_objs();
/// The list into which a fighter's own summons go.
game_obj_list_abstract* objs_of(const unit::unit& in_summoner);
/// A pet that stands on the field, or null.
pet::pet* get_pet(int in_pet_index);

/// The hero, the pets unless they sit the fight out (or `in_with_idle_pets` asks for those too), and their summons;
/// dead ones too.
unit_vec my_side(bool in_with_idle_pets = false);
/// The monsters and their summons; dead ones too.
unit_vec enemy_side();

/// Whether another living fighter of the walker's row overlaps it on the side it is heading for.
bool is_in_the_way(const unit::unit& in_walker, const unit::unit& in_other);

/// Gives a row's members homes at even gaps over the screen's width.
void spread_homes(const unit_vec& in_row, double in_y);

bool is_game_type(int in_game_type);
bool is_duel();
/// One of game_enum::CONTROL_TYPE_*.
int control_type();
/// The factor of the player's speed setting.
double game_speed();

/// Asks for an effect of effect_enum that no attacker caused.
void make_effect(unsigned in_type, double in_x, double in_y);
void make_effect_at_center(unsigned in_type, const unit::unit& in_unit);
/// The puff and the notice for a fallen hero or pet.
void announce_death(const unit::unit& in_unit);
/// The same for one already taken off the field, from what was noted of it as it fell.
struct fallen {
    std::string name;
    int name_sub_type;
    double center_x;
    double center_y;
};
fallen note_fall(const unit::unit& in_unit);
void announce_death(const fallen& in_fallen);

} // namespace packbound::obj::battlefield
