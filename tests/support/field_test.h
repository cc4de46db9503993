#pragma once

#include "game/common_lib/stage/stage_enum.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/stage_field.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tests/support/journey_test.h"
#include "tools/drive/staged_fight.h"

// A journey on the campaign's field.
class field_test : public journey_test {
protected:
    static packbound::stages::stage_field& field() {
        return packbound::stages::as_field(&packbound::drive::field_stage());
    }
    static bool is_fighting() { return field().brain() && field().brain()->is_battle_mode(); }

    bool await_fight() { return game->run_until(is_fighting, 60); }
    // From the hub to the first wave.
    bool fight(int in_stage = 12, int in_level = 0) {
        return await_stage(packbound::stage_enum::ID_WORLD) && game->battle(in_level, in_stage) && await_fight();
    }
    // Fells every wave as it comes, until the result opens.
    bool win() {
        const auto has_won = [] {
            if (is_fighting()) fell_monsters();
            return packbound::popup_manager::getInstance().is_show(packbound::popup_enums::POPUP_RESULT);
        };
        return game->run_until(has_won, 180);
    }

    static void make_monsters_endless() {
        for_each_unit(*field().monster_list(), [](packbound::obj::unit::unit& in_monster) {
            in_monster.stat().hp = in_monster.stat().max_hp = 100'000'000;
        });
    }
    static void fell_monsters() {
        for_each_unit(*field().monster_list(), [](packbound::obj::unit::unit& in_monster) { in_monster.dead(); });
    }
    // By a blow that nothing softens, since only a hit sends the hero to its tomb.
    static void fell_hero() {
        field().hero()->hurt(nullptr, 100'000'000, packbound::obj::unit_enum::DAMAGE_TYPE_REFLECT, 0, -1, -1, false);
    }
    static void fell_team() {
        fell_hero();
        for_each_unit(*field().pet_list(), [](packbound::obj::unit::unit& in_pet) { in_pet.dead(); });
    }

    void tap_unit(const packbound::obj::unit::unit* in_unit) { game->tap({in_unit->center_x(), in_unit->center_y()}); }
    // Waits until a part of a result has popped in.
    testing::AssertionResult press_when_settled(const std::string& in_name) {
        game->run_until([&] { return game->find(in_name).has_value(); }, 10);
        game->run(0.35);
        return press(in_name);
    }
};
