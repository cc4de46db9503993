/*
 * Plays fights over the whole monster table, four positions a wave, and checks that each comes to
 * an end and that an equal seed replays equally. fight_wave() derives speed, pets, seed and
 * abilities from the table position, so a wave can be repeated by its number. The damage numbers
 * it returns are the trace that the replay test compares.
 */
#include "engine/runtime/random.h"
#include "game/logic/ability/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "tests/support/fight_test.h"

namespace packbound::obj {
namespace {

using ability_table = logic::ability::data::local_data;

class whole_fights : public fight_test {
protected:
    static constexpr int WAVE_SIZE = 4;

    whole_fights() {
        for (const pet_data& kind : pet_table::getInstance().data()) take_pet(kind.index(), 5000);
        hero().exp(5000);
    }

    // Fights the monsters from a position of the table on, with pets, gear and speed that vary with it.
    // Answers the damage numbers shown.
    std::vector<int> fight_wave(int in_first) {
        constexpr double SPEEDS[] = {1, 1.5, 2, 3.5};
        const int round = in_first / WAVE_SIZE;
        speed = SPEEDS[round % std::size(SPEEDS)];
        pet_info_manager& owned = pet_info_manager::getInstance();
        for (int slot = 0; slot < pet_enum::USE_PET_COUNT; ++slot)
            owned.set_use_pet(slot, (round * pet_enum::USE_PET_COUNT + slot) % owned.data_length());
        // Seeded before start_fight() so that random draws made while the fight is set up fall
        // under the seed too.
        engine::seed_random(round + 1);
        start_fight();
        // Between them the waves meet every ability that answers a hit or an attack.
        for (int index = round; index < std::ssize(ability_table::getInstance().data()); index += 25)
            leader->ability_data().refresh_ability_internal({index, 0.5, 0.5, 3, 2});

        for (int position = in_first; position < in_first + WAVE_SIZE; ++position) {
            const monster_data* kind = monster_table::getInstance().get_data_at(position);
            // The last wave may run past the end of the table, where there is no kind to add.
            if (kind) add_monster(kind->index(), 150 + 150 * (position - in_first), 400, 10);
        }
        monsters->start_move();
        // The leader's death alone does not count as a loss, since pets or my_objs may still be
        // fighting.
        const auto is_lost = [this] { return leader->is_dead() && !pets->is_exist() && !my_objs->is_exist(); };
        EXPECT_TRUE(fight_until([&] { return !monsters->is_exist() || is_lost(); }, 600)) << "wave from " << in_first;

        std::vector<int> shown;
        for (const effect_string_request& number : numbers) shown.push_back(number.damage);
        return shown;
    }
};

TEST_F(whole_fights, EveryMonsterAndPetFightsToAnEnd) {
    for (int first = 0; first < std::ssize(monster_table::getInstance().data()); first += WAVE_SIZE) fight_wave(first);
}

TEST_F(whole_fights, TheSameSeedGivesTheSameFight) {
    const std::vector<int> first = fight_wave(16);
    // Two empty lists would also be equal, so the first fight must have shown something.
    EXPECT_GT(first.size(), 10U);
    EXPECT_EQ(fight_wave(16), first);
}

} // namespace
} // namespace packbound::obj
