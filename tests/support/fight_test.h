#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/vexel/stage.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/bullet/bullet_list.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/skill_obj/skill_obj_list.h"
#include "tests/support/loadout_test.h"

// A bare battle field on the real tables, alone on a screen: no battle stage, no HUD and no tombs. Every skeleton is
// the same puppet, each of whose animations lasts ANI_SECONDS, so nothing here depends on the art.
class fight_test : public loadout_test {
protected:
    static constexpr double ANI_SECONDS = 0.25;

    fight_test();
    ~fight_test() override;

    // Makes the hero and the team anew from what the player owns, with no enemy, and sets them moving.
    void start_fight();
    // A monster that has loaded, been reset and stands idle.
    packbound::obj::monster::monster* add_monster(int in_index, double in_x = 384, double in_y = 300, int in_level = 1,
                                                  int in_type = packbound::obj::monster_enum::TYPE_NORMAL);
    // An idle monster of a row that neither dodges nor defends itself.
    packbound::obj::monster::monster* add_dummy(double in_x = 384, int in_hp = 1'000'000, int in_range = 0);

    void step();
    void fight(double in_seconds);
    // False when the time, in real seconds, ran out first.
    bool fight_until(const std::function<bool()>& in_is_done, double in_seconds = 30);

    static void give(packbound::obj::unit::unit* in_unit, const ability& in_ability);
    static bool afflict(packbound::obj::unit::unit* in_unit, int in_buff_type, double in_seconds, double in_dps = 0);
    // Falls in the frame in which its skill animation reaches its skill point.
    static void fall_at_skill_point(packbound::obj::unit::unit* in_unit);
    // The pet list has no call for it: the team stands still one by one.
    void idle_pets() const {
        for_each_unit(*pets, [](packbound::obj::pet::pet& in_pet) { in_pet.set_idle(); });
    }
    // How many hits have landed on a fighter that has not moved sideways.
    int hits_on(const packbound::obj::unit::unit* in_unit) const;

    double speed = 1;
    // Fighters build their parts as they join it.
    engine::ref<engine::stage> screen = engine::make<engine::stage>(768, 1365);
    engine::ref<engine::sprite> field;
    engine::ref<packbound::obj::hero::hero> leader;
    engine::ref<packbound::obj::pet_list> pets;
    engine::ref<packbound::obj::monster_list> monsters;
    engine::ref<packbound::obj::game_obj_list_abstract> my_objs;
    engine::ref<packbound::obj::game_obj_list_abstract> enemy_objs;
    engine::ref<packbound::obj::bullet_list> bullets;
    engine::ref<packbound::obj::skill_obj_list> skills;
    // Every damage number asked for, misses too.
    std::vector<packbound::effect_string_request> numbers;
    // Requests for the dark layer that are open.
    int darkness = 0;

private:
    void load_puppets();
    void clear_field();
    void start_move();
};
