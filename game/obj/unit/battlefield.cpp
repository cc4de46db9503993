/*
 * Answers who is on the field, and on which side, by asking the game manager anew on each call;
 * nothing is kept here. The two sides are gathered into fresh vectors from the hero and the lists,
 * and a list that is absent counts as empty. Around this stand helpers for spacing units, for
 * reading the game's settings, and for showing effects and death notices.
 */
#include "game/obj/unit/battlefield.h"

#include <cmath>
#include <cstdint>

#include "game/logic/enums.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/game/save_data.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/notice/notice_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"

namespace packbound::obj::battlefield {
namespace {

constexpr std::uint32_t DEATH_NOTICE_COLOR = 0xDF0A0B;

template <class List> void append(unit_vec& out_units, const List* in_list) {
    if (in_list) out_units.insert(out_units.end(), in_list->data().begin(), in_list->data().end());
}
// Pets come from items() instead of data(); for a pet list this plain overload wins over the
// template.
void append(unit_vec& out_units, const pet_list* in_list) {
    if (in_list) out_units.insert(out_units.end(), in_list->items().begin(), in_list->items().end());
}

} // namespace

hero::hero* get_hero() { return game_manager::getInstance().hero; }
pet_list* pets() { return game_manager::getInstance().pet_list; }
monster_list* monsters() { return game_manager::getInstance().monster_list; }
game_obj_list_abstract* my_objs() { return game_manager::getInstance().my_game_obj_list; }
game_obj_list_abstract* enemy_objs() { return game_manager::getInstance().monster_game_obj_list; }
game_obj_list_abstract* objs_of(const unit::unit& in_summoner) {
    return is_monster(in_summoner) ? enemy_objs() : my_objs();
}
pet::pet* get_pet(int in_pet_index) { return pets() ? pets()->get_pet(in_pet_index) : nullptr; }

// The order is hero, pets, objects. The dead are not filtered out here, so callers that want only
// the living must check.
unit_vec my_side(bool in_with_idle_pets) {
    unit_vec side;
    if (get_hero()) side.push_back(get_hero());
    // Pets that are not enabled for battle join only when the caller asks for idle ones.
    if (pets() && (in_with_idle_pets || pets()->is_battle_enabled())) append(side, pets());
    append(side, my_objs());
    return side;
}

unit_vec enemy_side() {
    unit_vec side;
    append(side, monsters());
    append(side, enemy_objs());
    return side;
}

bool is_in_the_way(const unit::unit& in_walker, const unit::unit& in_other) {
    if (&in_other == &in_walker || in_other.is_dead() || in_other.range() != in_walker.range()) return false;
    const double ahead = in_other.center_x() - in_walker.center_x();
    // Half the summed widths is the distance at which the two just touch: widths of 60 and 40 give
    // 50, and exactly 50 still counts. Height plays no part.
    if (std::abs(ahead) > (in_walker.width() + in_other.width()) * 0.5) return false;
    switch (in_walker.data().target_dir) {
    // With the other 30 to the left, ahead is -30, which blocks a walker heading left but not one
    // heading right. At equal centres it blocks both.
    case unit_enum::DIR_LEFT: return ahead <= 0;
    case unit_enum::DIR_RIGHT: return ahead >= 0;
    default: return true;
    }
}

void spread_homes(const unit_vec& in_row, double in_y) {
    // One gap more than there are members leaves room at both edges: three members on a width of
    // 600 stand at 150, 300 and 450. An empty row divides by 1 and places nobody.
    const double gap = enums::WIDTH() / static_cast<double>(in_row.size() + 1);
    int place = 0;
    for (unit::unit* member : in_row) member->set_home_pos(gap * ++place, in_y);
}

bool is_game_type(int in_game_type) { return game_manager::getInstance().game_type() == in_game_type; }
bool is_duel() { return game_manager::getInstance().is_game_type_pvp(); }
int control_type() { return logic::game::save_data::getInstance().control_type(); }
double game_speed() { return logic::game::save_data::getInstance().game_speed(); }

void make_effect(unsigned in_type, double in_x, double in_y) {
    game_etc_manager::getInstance().make_effect(in_type, in_x, in_y, NO_UNIT_TYPE);
}

void make_effect_at_center(unsigned in_type, const unit::unit& in_unit) {
    make_effect(in_type, in_unit.center_x(), in_unit.center_y());
}

void announce_death(const unit::unit& in_unit) { announce_death(note_fall(in_unit)); }

// Takes down all that the notice reads, so the death can be announced later without the unit.
fallen note_fall(const unit::unit& in_unit) {
    return {in_unit.name(), in_unit.data().name_sub_type(), in_unit.center_x(), in_unit.center_y()};
}

void announce_death(const fallen& in_fallen) {
    // Shown where the unit stood when its fall was noted, even if it has moved since.
    make_effect(effect_enum::TYPE_DEAD, in_fallen.center_x, in_fallen.center_y);
    const std::string particle = util_lang::str_name_sub_type2(in_fallen.name_sub_type);
    notice_manager::getInstance().show_notice(lang_text(lang_enum::TXT_DEAD_IN_BATTLE_NOTICE, in_fallen.name, particle),
                                              notice::POSITION_TOP, DEATH_NOTICE_COLOR);
}

} // namespace packbound::obj::battlefield
