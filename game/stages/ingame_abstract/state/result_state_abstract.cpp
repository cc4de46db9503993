/*
 * Forwards the result states' shared helpers to result_places, where the pets' places and their
 * revival are worked out; nothing is kept here between calls.
 */
#include "game/stages/ingame_abstract/state/result_state_abstract.h"

#include "game/stages/ingame_abstract/util/result_places.h"

namespace packbound::stages {

std::optional<position> state_result_abstract::get_pet_base_pos(std::optional<position> in_hero_pos, int in_slot) {
    // The optional is checked before it is dereferenced, since reading an empty one is undefined.
    if (!in_hero_pos) return std::nullopt;
    return result_places::get_pet_base_pos(*in_hero_pos, in_slot);
}

bool state_result_abstract::revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets) {
    return result_places::revival_pet(in_hero, in_pets);
}

bool state_result_abstract::refresh_revival_pet(const obj::hero::hero* in_hero, obj::pet_list* in_pets,
                                                const std::vector<int>& in_revived_indexes) {
    return result_places::refresh_revival_pet(in_hero, in_pets, in_revived_indexes);
}

} // namespace packbound::stages
