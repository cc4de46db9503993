/*
 * Checks the objects summoned onto the field for either side: towers, ghosts, slimes, bombs,
 * skeletons and a decoy. Each is made through its side's list from the summoner's attack, defence
 * and hit points plus optional extras, and then fought in frames. The player's list and the
 * enemy's list share one interface but treat the same kind differently, so several tests run a
 * kind on both sides. The rest covers the list itself: numbering, placing, removal and clearing,
 * and how an object gets its skeleton, body and states.
 */
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/logic/ability/ability_enum.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/equipment_sub/equipment_sub_list.h"
#include "game/obj/game_obj/logic/game_obj_enum.h"
#include "game/obj/game_obj/monster/logic/state/game_obj_monster_states.h"
#include "game/obj/game_obj/monster/ui/game_obj_monster.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/body.h"
#include "game/obj/hero/hero.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_enum.h"
#include "game/obj/monster/ui/body.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/pet/ui/body.h"
#include "tests/support/ability_table_probe.h"
#include "tests/support/fight_test.h"
#include "tests/support/unit_probe.h"

#include <typeinfo>

namespace packbound::obj {
namespace {

class field_objects : public fight_test {
protected:
    // Makes one object and returns it. A new object is appended, so it is the last of the list's
    // data; the pointer is not an owning one and must not be used once the object has left the
    // list. The default summoner has 100 attack, 10 defence and 1000 hit points.
    static unit::unit* summon(game_obj_list_abstract* in_list, int in_index, engine::point in_place,
                              summoner_stat in_stat = {100, 10, 1000}, const game_obj_additional_info& in_info = {}) {
        EXPECT_TRUE(
            in_list->make_item(in_index, in_place.x, in_place.y, in_stat.attack, in_stat.defence, in_stat.hp, in_info));
        return in_list->data().back();
    }
};

TEST_F(field_objects, take_their_stats_from_the_summoner) {
    start_fight();
    // The tower gets a share of what its summoner has: 7 attack become 4 and 10 defence become 7,
    // both whole numbers.
    const unit::unit* const tower = summon(my_objs, game_obj_enum::INDEX_AKADI_OBJ_RIGHT, {100, 900}, {7, 10, 15});
    EXPECT_EQ(tower->stat().attack(), 4);
    EXPECT_EQ(tower->stat().defence(), 7);
    // The mini's values do not follow the summoner: handed no attack and 500 hit points, it still
    // has 10 attack and a single hit point.
    const unit::unit* const mini = summon(my_objs, game_obj_enum::INDEX_MARTIN_MINI, {200, 900}, {0, 0, 500});
    EXPECT_EQ(mini->stat().attack(), 10);
    EXPECT_EQ(mini->hp(), 1);
}

// Runs each kind twice, first for the player against a dummy, then for the enemy against the hero.
// INDEX_MARTIN is the decoy, the one kind that must leave its opponent at full hit points.
TEST_F(field_objects, every_fighting_kind_hurts_the_other_side_and_the_decoy_does_not) {
    for (const int kind :
         {game_obj_enum::INDEX_AKADI_OBJ_LEFT, game_obj_enum::INDEX_GHOST, game_obj_enum::INDEX_SLIME,
          game_obj_enum::INDEX_MARTIN_MINI, game_obj_enum::INDEX_MARTIN, game_obj_enum::INDEX_SKELETON,
          game_obj_enum::INDEX_SKELETON_ARCHER, game_obj_enum::INDEX_GHOST_VARID, game_obj_enum::INDEX_JUDICE}) {
        SCOPED_TRACE(kind);
        start_fight();
        // An idle hero does not hurt the dummy, so any loss of hit points comes from the summoned
        // object.
        leader->set_idle();
        const unit::unit* const dummy = add_dummy();
        summon(my_objs, kind, {300, 700}, {100, 10, 1000}, {.duration = 20});
        // fight_until answers whether the condition came true in time. For a fighting kind that
        // must happen within 12 seconds; for the decoy the whole time has to run out.
        EXPECT_EQ(fight_until([&] { return !dummy->is_max_hp(); }, 12), kind != game_obj_enum::INDEX_MARTIN);

        start_fight();
        leader->set_idle();
        // The hero is placed within the enemy object's reach of travel and left idle, so that the
        // object has to come to him.
        leader->set_position(384, 700);
        const unit::unit* const enemy = summon(enemy_objs, kind, {300, 400});
        EXPECT_EQ(fight_until([&] { return !leader->is_max_hp(); }, 12), kind != game_obj_enum::INDEX_MARTIN);
        // Varid's ghost and the judice are plain enemy objects on that side.
        if (kind == game_obj_enum::INDEX_GHOST_VARID || kind == game_obj_enum::INDEX_JUDICE)
            EXPECT_EQ(typeid(*enemy), typeid(game_obj_monster));
    }
}

TEST_F(field_objects, a_slime_shocks_and_an_archer_hits_harder_only_as_handed_over_and_only_for_the_player) {
    start_fight();
    // The two shocks differ in their last value alone, the duration. With 0 the slime gets no
    // shock record at all; with 3 it gets one that carries the 3.
    const ability_stat_data no_time{ability_enum::TYPE_SLIME_SHOCK_ATTACK_INFO, 0.1, 0.5, -1, 0};
    const ability_stat_data three_seconds{ability_enum::TYPE_SLIME_SHOCK_ATTACK_INFO, 0.1, 0.5, -1, 3};
    EXPECT_FALSE(obj::ability_table_probe::record(
        summon(my_objs, game_obj_enum::INDEX_SLIME, {100, 800}, {100, 10, 1000}, {.shock = no_time})->ability_data(),
        ability_enum::TYPE_SHOCK));
    unit::unit* const slime =
        summon(my_objs, game_obj_enum::INDEX_SLIME_RED, {200, 800}, {100, 10, 1000}, {.shock = three_seconds});
    ASSERT_TRUE(obj::ability_table_probe::record(slime->ability_data(), ability_enum::TYPE_SHOCK));
    EXPECT_EQ(obj::ability_table_probe::record(slime->ability_data(), ability_enum::TYPE_SHOCK)->duration(), 3);
    // The same three seconds handed to an enemy slime leave no record, so the side decides as well
    // as the duration.
    EXPECT_FALSE(obj::ability_table_probe::record(
        summon(enemy_objs, game_obj_enum::INDEX_SLIME, {200, 300}, {100, 10, 1000}, {.shock = three_seconds})
            ->ability_data(),
        ability_enum::TYPE_SHOCK));

    // On the player's side the bonus handed over is held between 0 and 1: -0.3 becomes 0, 0.25
    // stays and 2 becomes 1. The enemy's archer gets 0 even from a valid 0.25.
    const struct {
        game_obj_list_abstract* list;
        double handed;
        double bonus;
    } archers[] = {{my_objs, -0.3, 0}, {my_objs, 0.25, 0.25}, {my_objs, 2, 1}, {enemy_objs, 0.25, 0}};
    for (const auto& archer : archers) {
        SCOPED_TRACE(archer.handed);
        const unit::unit* const made = summon(archer.list, game_obj_enum::INDEX_SKELETON_ARCHER, {300, 600},
                                              {100, 10, 1000}, {.damage_add_ratio = archer.handed});
        EXPECT_DOUBLE_EQ(obj::ability_table_probe::number(made->ability_data(), ability_enum::TYPE_ATTACK_DAMAGE_ADD),
                         archer.bonus);
    }
}

TEST_F(field_objects, a_bomb_goes_off_by_itself_and_sets_off_its_neighbour) {
    start_fight();
    leader->set_idle();
    const unit::unit* const dummy = add_dummy(100);
    // The plain bomb stands between the dummy and the bomb that goes off by itself, 150 from each,
    // so the second blast depends on the first.
    summon(enemy_objs, game_obj_enum::INDEX_BOMB, {dummy->x() + 150, dummy->y()});
    summon(enemy_objs, game_obj_enum::INDEX_BOMB_AUTO_EXPLODE, {dummy->x() + 300, dummy->y()});
    // Nothing may happen in the first 0.4 seconds; by 0.8 both bombs are gone. The dummy counts
    // one hit and not two, so just one of the two blasts reaches it.
    fight(0.4);
    EXPECT_TRUE(dummy->is_max_hp());
    fight(0.4);
    EXPECT_EQ(hits_on(dummy), 1);
    EXPECT_FALSE(enemy_objs->is_exist());
}

TEST_F(field_objects, an_enemy_slime_makes_every_pet_forget_its_target_even_when_the_pets_sit_out) {
    // The pet has to be owned and put into a slot before the fight starts, as the start is what
    // brings the pets onto the field.
    take_pet(pet_enum::INDEX_ARINA);
    pet_info_manager::getInstance().set_use_pet(0, pet_enum::INDEX_ARINA);
    start_fight();
    leader->set_idle();
    idle_pets();
    const unit::unit* const dummy = add_dummy();
    // Pets that sit out take no part in the fight, yet they too must drop their target when the
    // slime appears.
    pets->is_battle_enabled(false);
    // With an empty list both loops over the pets would pass without checking anything.
    ASSERT_FALSE(pets->items().empty());
    // The targets are set by hand on idle fighters, so the -1 read below, which stands for no
    // target, has to come from the slime's arrival.
    for (const auto& member : pets->items()) member->set_attack_target(dummy);
    leader->set_attack_target(dummy);
    summon(enemy_objs, game_obj_enum::INDEX_SLIME, {300, 400});
    fight(0.1);
    for (const auto& member : pets->items()) EXPECT_EQ(member->data().target_id, -1);
    EXPECT_EQ(leader->data().target_id, -1);
}

// Follows the player's list through its whole life: placing, removal by kind, clearing, deaths in
// a fight and a kind without a table row. The listener stays on throughout, so the final check of
// the reports also proves that the earlier removals were silent.
TEST_F(field_objects, are_numbered_anew_after_a_clear_kept_on_screen_and_leave_one_a_frame) {
    start_fight();
    leader->set_idle();
    std::vector<int> reported;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_GAME_OBJ_DEAD, owner(),
                                                   [&](int in_index) { reported.push_back(in_index); });
    // The y handed over is held to the screen: -50 becomes 0 and 99999 becomes the screen's
    // height.
    EXPECT_EQ(summon(my_objs, game_obj_enum::INDEX_SLIME, {100, -50})->y(), 0);
    EXPECT_EQ(summon(my_objs, game_obj_enum::INDEX_SLIME, {700, 99999})->y(), enums::HEIGHT());
    // Numbers start at 1001, so the second object has 1002.
    EXPECT_EQ(my_objs->data().back()->id(), 1002);
    summon(my_objs, game_obj_enum::INDEX_GHOST, {300, 800});
    // Removing a kind leaves the others and tells nobody.
    EXPECT_TRUE(my_objs->remove_item_using_index(game_obj_enum::INDEX_SLIME, false));
    // One call takes off both slimes and leaves the ghost.
    EXPECT_EQ(std::ssize(my_objs->data()), 1);
    // No slime is left now, yet the answer is still true because the ghost keeps the list from
    // being empty. After the clear below the same call answers false.
    EXPECT_TRUE(my_objs->remove_item_using_index(game_obj_enum::INDEX_SLIME, false));

    my_objs->clear_items(false);
    EXPECT_FALSE(my_objs->remove_item_using_index(game_obj_enum::INDEX_SLIME, false));
    unit::unit* const first = summon(my_objs, game_obj_enum::INDEX_SLIME, {100, 800});
    // Clearing the items starts the numbering over: this is 1001 again and not 1004.
    EXPECT_EQ(first->id(), 1001);
    summon(my_objs, game_obj_enum::INDEX_BOMB, {300, 800});
    summon(my_objs, game_obj_enum::INDEX_SLIME, {500, 800});
    // Dying does not take an object off the list. Both dead ones are still there until a frame
    // runs, so the count of slimes stays 2.
    first->dead();
    my_objs->data()[1]->dead();
    EXPECT_EQ(my_objs->get_item_count(game_obj_enum::INDEX_SLIME), 2);
    // Each frame removes one dead object, in list order: first the slime, then the bomb. With two
    // deaths at once the list goes from 3 to 2 to 1, and the reports come in that same order.
    step();
    EXPECT_EQ(std::ssize(my_objs->data()), 2);
    step();
    EXPECT_EQ(std::ssize(my_objs->data()), 1);
    EXPECT_EQ(reported, (std::vector{game_obj_enum::INDEX_SLIME, game_obj_enum::INDEX_BOMB}));

    // A kind the table lacks is listed but never set up, and stays until the list is cleared.
    unit::unit* const unknown = summon(my_objs, 13, {300, 800});
    // Making it still answered true, as summon() expects, so a caller learns from did_init() and
    // not from the return value that it was not set up.
    EXPECT_FALSE(unknown->did_init());
    step();
    EXPECT_EQ(my_objs->get_item_count(13), 1);

    // A cleared list is done: it makes nothing more.
    EXPECT_TRUE(enemy_objs->clear());
    // clear() goes further than clear_items(): after the latter the player's list went on making
    // objects, while here a valid kind is refused.
    EXPECT_FALSE(enemy_objs->make_item(game_obj_enum::INDEX_SLIME, 100, 400, 100, 10, 1000));
    EXPECT_FALSE(enemy_objs->is_exist());
}

TEST_F(field_objects, one_whose_skeleton_is_already_held_is_reported_loaded_all_the_same) {
    start_fight();
    std::vector<unit::unit*> loaded;
    // The listener is added before the first object is made, since a cached skeleton can be
    // reported before make_item returns.
    my_objs->add_event_listener(unit_enum::EVENT_LOADED, owner(),
                                [&](unit::unit* in_obj) { loaded.push_back(in_obj); });
    unit::unit* const first = summon(my_objs, game_obj_enum::INDEX_SLIME, {100, 800});
    fight(1);
    // The second finds the first one's skeleton in the cache and may answer inside its own making.
    unit::unit* const second = summon(my_objs, game_obj_enum::INDEX_SLIME, {300, 800});
    fight(1);
    // Compares the whole sequence, so a second report for either object would fail just as an
    // absent one would.
    EXPECT_EQ(loaded, (std::vector{first, second}));
    EXPECT_TRUE(has_state(*second));
}

TEST_F(field_objects, a_ghost_without_the_row_of_its_look_stands_unbuilt) {
    start_fight();
    // Rebuilds the monster table from its own document without one row, so everything else about
    // the ghost stays as usual.
    const std::optional<engine::json> table = decode_document("monster");
    engine::json rows = engine::json::array();
    for (const engine::json& row : table->elements()) {
        if (row["i"].as_int() != monster_enum::INDEX_PET_ARINA) rows.push(row);
    }
    monster_table::getInstance().load_document(rows);
    // The look index of -1 names no look of its own, which makes this ghost depend on the row that
    // was taken out.
    const unit::unit* const ghost =
        summon(enemy_objs, game_obj_enum::INDEX_GHOST, {300, 400}, {100, 10, 1000}, {.look_unit_index = -1});
    fight(1);
    // The ghost was listed, but a second later it still has no state: without its row it is not
    // built, and it does not take another look in its place.
    EXPECT_FALSE(has_state(*ghost));
}

// A ghost's body goes by the unit type of the look it was given, whatever skeleton that look loads.
TEST_F(field_objects, a_ghost_takes_the_body_of_its_look_s_unit_type) {
    // One look handed to a ghost and the body expected for it. The same ghost kind is used in each
    // case, so the body can differ only through the side and the look.
    struct look_case {
        bool is_enemy;
        int unit_type;
        int unit_index;
        const char* body;
    };
    // Type 0 gives the hero's body, 1 a pet's and 2 a monster's. A type of -1 on the player's side
    // falls back to the pet's, and the last case uses the enemy's list with a monster's row.
    for (const look_case& in_case : {look_case{false, 0, 0, "hero"}, look_case{false, 1, pet_enum::INDEX_ARINA, "pet"},
                                     look_case{false, -1, -1, "pet"}, look_case{false, 2, -1, "monster"},
                                     look_case{true, 2, monster_enum::INDEX_PET_ARINA, "monster"}}) {
        SCOPED_TRACE(testing::Message() << in_case.is_enemy << " " << in_case.unit_type << " " << in_case.body);
        start_fight();
        const unit::unit* const ghost =
            summon(in_case.is_enemy ? enemy_objs : my_objs, game_obj_enum::INDEX_GHOST,
                   {300, in_case.is_enemy ? 400.0 : 800.0}, {100, 10, 1000},
                   {.look_unit_type = in_case.unit_type, .look_unit_index = in_case.unit_index});
        fight(1);
        // The body is read from the model, so the ghost must have been built first; a failure here
        // ends the test before that.
        ASSERT_TRUE(has_state(*ghost));
        const body_unit* const body = unit_probe::body(*model_of(*ghost));
        // Asks for the concrete body class in turn. A null body fails each cast and ends as
        // "other", so it shows up as a wrong kind and not as a crash.
        const std::string_view kind = dynamic_cast<const hero::hero::body*>(body)    ? "hero"
                                      : dynamic_cast<const pet::ui::body*>(body)     ? "pet"
                                      : dynamic_cast<const monster::ui::body*>(body) ? "monster"
                                                                                     : "other";
        EXPECT_EQ(kind, in_case.body);
    }
}

// Each side dresses its skeletons: the enemy's wears the monster it stands for, drawn on its own row's body box as
// the monster is drawn on its feet.
TEST_F(field_objects, an_enemy_skeleton_wears_its_monster_and_both_keep_their_row) {
    start_fight();
    const monster::monster* const skeleton = add_monster(monster_enum::INDEX_SKELETON, 500);
    const unit::unit* const mine = summon(my_objs, game_obj_enum::INDEX_SKELETON, {100, 800});
    const unit::unit* const theirs = summon(enemy_objs, game_obj_enum::INDEX_SKELETON, {300, 300});
    fight(1);
    ASSERT_TRUE(has_state(*mine));
    ASSERT_TRUE(has_state(*theirs));
    // The 76 is the width both skeletons get from their own row. The enemy's looks like the
    // monster but must not take over that monster's size.
    EXPECT_EQ(mine->width(), 76);
    EXPECT_EQ(theirs->width(), mine->width());
    EXPECT_EQ(theirs->height(), mine->height());
    // Reads where the first child of the model sits inside the model. As this is a local position,
    // the three fighters can stand in different places and still be compared.
    const auto drawing = [](const unit::unit* in_unit) {
        const engine::display_object* const clip = model_of(*in_unit)->children().front().get();
        return engine::point{clip->x(), clip->y()};
    };
    EXPECT_EQ(drawing(theirs).x, drawing(skeleton).x);
    EXPECT_EQ(drawing(theirs).y, drawing(skeleton).y);
}

// The decoy stands at its target without striking, so only a companion could hurt the hero.
TEST_F(field_objects, an_enemy_object_s_companion_waits_while_it_stands_at_its_target) {
    constexpr int TWIN_BOLTS = 6;
    start_fight();
    leader->set_idle();
    idle_pets();
    // Summoned right on the hero, the decoy is at its target from the start and should soon enter
    // its attack state.
    unit::unit* const decoy = summon(enemy_objs, game_obj_enum::INDEX_MARTIN, {leader->x(), leader->y()});
    fight_until([&] { return unit::is_in_state(*decoy, game_obj_enemy_team::state_attack::getInstance()); }, 2);
    // The result of the wait is not used, so the state is checked here. Otherwise the test could
    // go on with a decoy that is still walking and prove nothing about standing.
    ASSERT_TRUE(unit::is_in_state(*decoy, game_obj_enemy_team::state_attack::getInstance()));
    // With 100 attack a companion's shot would show, so a count of 0 cannot be put down to a decoy
    // without strength.
    decoy->stat().set_origin_attack(100);
    ASSERT_TRUE(decoy->equipment_sub_list()->add_item_using_index(TWIN_BOLTS));
    decoy->equipment_sub_list()->reset_cooltime();
    // Ten seconds span at least one firing period: on a hero who is moving or fighting the same
    // companion lands four hits in 13 seconds.
    fight(10);
    EXPECT_EQ(hits_on(leader.get()), 0);
}

TEST_F(field_objects, the_enemy_objects_states_leave_any_other_fighter_as_it_is) {
    start_fight();
    monster::monster* const stranger = add_monster(monster_enum::INDEX_SKELETON, 384, 300);
    const double y_before = stranger->y();
    // Puts a monster into a state written for the enemy's objects. The state must see that this is
    // not one of them and do nothing, so the monster keeps its place and has no target.
    enter_state(*stranger, &engine::instance<game_obj_enemy_team::state_move_short_range>());
    fight(1);
    EXPECT_EQ(stranger->y(), y_before) << "it takes no step";
    EXPECT_EQ(stranger->data().target_id, -1) << "nor a target";
}

} // namespace
} // namespace packbound::obj
