#pragma once

#include "game/logic/dress/full_set/full_set_info.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "tests/support/rules_test.h"

// The rules with a hero, and with equipment and cubes that a test makes to measure instead of rolling them.
class loadout_test : public rules_test {
protected:
    using ability = packbound::logic::ability::data::ability_stat_data;

    struct piece {
        int type = 0;
        packbound::obj::stat_data stat = {0, 1};
        ability option = {-1, -1, -1, -1, -1};
        // A design of the real table, for set pieces; -1 makes one that belongs to no set.
        int base_index = -1;
    };

    loadout_test();

    static packbound::logic::dress::full_set::full_set_info& hero();
    static packbound::obj::pet_info& take_pet(int in_pet_index, double in_exp = 0);

    // Puts a new piece into the bag and answers its inventory index.
    int add_piece(const piece& in_piece);
    void wear(const piece& in_piece);
    void wear(packbound::obj::pet_info& in_pet, int in_slot, const piece& in_piece);
    // Dresses the hero in the first `in_count` of a set's weapon, shield, accessory and armour.
    void wear_set(int in_set_index, int in_count);
    void wear_cube(packbound::obj::pet_info& in_pet, packbound::obj::stat_data in_stat, const ability& in_option);

private:
    engine::json designs_;
    engine::json pieces_ = engine::json::array();
    engine::json cubes_ = engine::json::array();
};
