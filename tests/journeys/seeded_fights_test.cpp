/*
 * Fights staged battles from fixed random seeds and checks that each ends within a time limit,
 * shows damage and leaves no fighter or extra display node behind. The round number decides the
 * make-up of a fight: it seeds the random numbers, picks the speed and, through deal(), the share
 * of pets, monsters, skills, abilities and equipment. fight() keeps a strict order: seed, listen,
 * start, arm, cast, run to the end, leave. A second test replays one round from an emptied data
 * directory and expects the same damage numbers in the same order.
 */
#include <filesystem>
#include <sstream>

#include "engine/runtime/random.h"
#include "game/logic/ability/data/local_data.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/util/util_skill.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "tests/support/journey_test.h"
#include "tools/drive/staged_fight.h"

namespace packbound::obj {
namespace {

using drive::field_stage;

// The monsters, skills and abilities are dealt out over the rounds like cards.
constexpr int ROUNDS = 24;
constexpr int ROUNDS_A_TEST = 4;
constexpr int SPEED_COUNT = 4;
// Each pet comes on in every eighth round, each time with another third of the abilities.
constexpr int TEAM_COUNT = 8;
constexpr int MONSTER_LEVEL = 60;
constexpr int MONSTER_HP = 60'000;
constexpr double LIMIT_SECONDS = 600;

// Takes every in_hands-th row from row in_hand on. With 24 hands, hand 3 gets rows 3, 27, 51 and
// so on, so hands 0 to 23 together take each row exactly once. A hand number past the last row
// gives an empty result. Some tables offer the index as a method and some as a field, hence the
// compile-time choice.
template <class Table> std::vector<int> deal(int in_hand, int in_hands) {
    std::vector<int> indexes;
    const auto& rows = Table::getInstance().data();
    for (int at = in_hand; at < std::ssize(rows); at += in_hands) {
        if constexpr (requires { rows[at].index(); })
            indexes.push_back(rows[at].index());
        else
            indexes.push_back(rows[at].index);
    }
    return indexes;
}

void give_abilities(unit::unit& in_unit, int in_hand, int in_hands) {
    constexpr double COOLTIME = 6;
    for (const int index : deal<logic::ability::data::local_data>(in_hand, in_hands)) {
        const double ratio = ability_enum::is_percent_ratio(index) ? 0.2 : 1;
        in_unit.ability_data().refresh_ability_internal({index, ratio, 0.5, COOLTIME, 2});
        // The same COOLTIME goes into the ability and into the unit's timer for that ability's
        // type; change both together.
        in_unit.add_cooltime(ability_enum::convert_to_cooltime_type(index), COOLTIME, false, true);
    }
}

std::string describe_field() {
    std::ostringstream text;
    for (const unit_vec& side : {battlefield::my_side(), battlefield::enemy_side()})
        for (const unit::unit* fighter : side)
            text << "\n  type " << fighter->unit_type() << " index " << fighter->index() << " hp " << fighter->hp()
                 << " at " << fighter->x() << ',' << fighter->y() << " target " << fighter->data().target_id
                 << (fighter->is_moving() ? " moving" : "");
    return text.str();
}

class seeded_fights : public journey_test, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { start({.profile = "late", .server = "off"}); }

    // A wave phase above 1 already counts as a win, so a round does not wait for later waves.
    static bool is_won() { return field_stage().game_data_abstract()->wave_phase > 1; }
    static bool is_over() { return is_won() || field_stage().brain()->is_result_fail_mode(); }

    // Fights one round to its end, leaves the field and answers the damage numbers that were shown.
    std::vector<int> fight(int in_round) {
        // Seeding comes before the fight is staged, so that the staging repeats too. Rounds 0 to
        // 23 use seeds 1 to 24.
        engine::seed_random(in_round + 1);
        std::vector<int> numbers;
        const auto witness = engine::make<engine::object>();
        game_manager::getInstance().add_event_listener(
            game_enum::EVENT_MAKE_EFFECT_STRING, witness,
            [&](const effect_string_request& in_number) { numbers.push_back(in_number.damage); });

        // Adding in_round / TEAM_COUNT shifts the speed by one each time a team returns: team 0
        // fights in rounds 0, 8 and 16 at speeds 0, 1 and 2 instead of at speed 0 each time.
        const drive::fight_plan plan{(in_round + in_round / TEAM_COUNT) % SPEED_COUNT, MONSTER_LEVEL,
                                     deal<pet_table>(in_round % TEAM_COUNT, TEAM_COUNT),
                                     deal<monster_table>(in_round, ROUNDS)};
        if (drive::start_staged_fight(*game, plan)) {
            arm(in_round);
            cast_skills(in_round);
            EXPECT_TRUE(game->run_until(is_over, LIMIT_SECONDS)) << "stalled:" << describe_field();
        } else {
            ADD_FAILURE() << "the fight did not begin";
        }
        // The listener writes into the local vector by reference, so its owner is disposed before
        // this function returns.
        witness->dispose();
        leave();
        return numbers;
    }

private:
    // Every other wave is far too strong for the team, so that tombs, revivals and defeats come about too.
    static void arm(int in_round) {
        // In odd rounds a monster gets 4 * 60'000 = 240'000 hp and four times its attack.
        const bool is_deadly = in_round % 2 == 1;
        for_each_unit(*field_stage().monster_list(), [=](unit::unit& in_monster) {
            unit_stat& stat = in_monster.stat();
            stat.hp = stat.max_hp = MONSTER_HP * (is_deadly ? 4 : 1);
            if (is_deadly) stat.set_origin_attack(stat.attack() * 4);
            if (!in_monster.is_skill_cooltime_ok()) in_monster.add_skill_cooltime(2);
        });
        hero::hero& leader = *field_stage().hero();
        give_abilities(leader, in_round, ROUNDS);
        for (const int index : deal<equipment_sub_table>(in_round % TEAM_COUNT, TEAM_COUNT))
            leader.equipment_sub_list()->add_item_using_index(index);
        leader.equipment_sub_list()->reset_cooltime();
        for_each_unit(*field_stage().pet_list(), [=](unit::unit& in_pet) {
            give_abilities(in_pet, in_round / TEAM_COUNT, ROUNDS / TEAM_COUNT);
            in_pet.add_skill_cooltime(3);
        });
    }

    // Each side casts each of the round's skills.
    void cast_skills(int in_round) {
        for (const int skill : deal<logic::skill::data::local_data>(in_round, ROUNDS)) {
            // The wait for battle mode lasts at most 15 seconds and its outcome is not checked, so
            // the cast is tried either way.
            game->run_until([] { return field_stage().brain()->is_battle_mode(); }, 15);
            for (unit::unit* caster : unit_vec{field_stage().hero(), field_stage().monster_list()->get_item(0)})
                if (caster)
                    caster->use_skill_using_target(skill, util_skill::getInstance().find_target(skill, caster), true,
                                                   std::nullopt);
            game->run_until(is_over, 1);
        }
    }

    void leave() {
        // Weak references are collected while the fighters still exist; each must read as null
        // once the battle is left and five seconds have run.
        std::vector<engine::weak<unit::unit>> fighters;
        for (const unit_vec& side : {battlefield::my_side(), battlefield::enemy_side()})
            fighters.insert(fighters.end(), side.begin(), side.end());
        stages::leave_battle(field_stage());
        game->run(5);
        for (const unit::unit* fighter : fighters) EXPECT_EQ(fighter, nullptr) << "a fighter outlived the battle";
    }
};

TEST_P(seeded_fights, EndInAWinOrALossAndLeaveNothingBehind) {
    // The count is first taken after a whole fight, so what that fight leaves cached belongs to
    // the baseline. The later rounds of the same instance must return to exactly this number.
    std::optional<int> nodes;
    for (int round = GetParam(); round < GetParam() + ROUNDS_A_TEST; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_FALSE(fight(round).empty());
        if (!nodes) nodes = engine::display_object::live_count();
        EXPECT_EQ(engine::display_object::live_count(), *nodes);
    }
}

INSTANTIATE_TEST_SUITE_P(all, seeded_fights, testing::Range(0, ROUNDS, ROUNDS_A_TEST));

// From a fresh start, since a skeleton that is cached arrives sooner than one that is not.
TEST_F(seeded_fights, TheSameSeedGivesTheSameFight) {
    // Round 10 is an even one, so the monsters keep their normal strength; it runs at speed (10 +
    // 1) % 4 = 3 with pet hand 2.
    constexpr int ROUND = 10;
    const std::vector<int> first = fight(ROUND);
    EXPECT_GT(first.size(), 100U);
    game.reset();
    std::filesystem::remove_all(data_dir);
    std::filesystem::create_directories(data_dir);
    SetUp();
    EXPECT_EQ(fight(ROUND), first);
}

} // namespace
} // namespace packbound::obj
