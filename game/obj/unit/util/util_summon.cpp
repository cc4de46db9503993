/*
 * Puts field objects on the summoner's own side through the list that objs_of returns. That list
 * can be null, so the functions that add or look for objects test it before using it. Archers and
 * ghosts are cleared, given their stats and then placed by flank, while slimes start from the
 * thrower's hand by way of landing_spot. Towers are the exception that adds to what stands, within
 * a limit.
 */
#include "game/obj/unit/util/util_summon.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/enums.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/data/ability_triggers.h"

namespace packbound::obj::util_summon {
namespace {

/// Between a summoner and its summons, and from one of them to the next.
constexpr double SPACING = 100;

constexpr int TOWER_LIMIT = 4;
constexpr int RAISED_TOWER_LIMIT = 6;
constexpr double TOWER_MARGIN = 50;
constexpr double LEFT_SILHOUETTE_CHANCE = 0.4;

constexpr int RED_SLIME_COUNT = 3;
constexpr double RED_SLIME_SPACING = 40;
constexpr double ENEMY_RED_SLIME_ATTACK_FACTOR = 1.2;
constexpr engine::point ENEMY_THROW{20, 35};

int rounded(double in_value) { return engine::to_int(engine::round(in_value)); }

/// Summons at so many spacings beside the summoner, in the order given, each with a puff.
void flank(const unit::unit& in_summoner, int in_index, double in_y, const std::vector<double>& in_steps,
           const summoner_stat& in_stat, const game_obj_additional_info& in_info) {
    // A summoner centred at 300 with steps -1, 1 and -2 gets summons at 200, 400 and 100. The list
    // is used here without a test, so the caller must have made sure that it exists.
    for (const double steps : in_steps) {
        const double x = in_summoner.center_x() + steps * SPACING;
        battlefield::make_effect(effect_enum::TYPE_DEAD, x, in_y);
        battlefield::objs_of(in_summoner)
            ->make_item(in_index, x, in_y, in_stat.attack, in_stat.defence, in_stat.hp, in_info);
    }
}

/// A pet's ghosts look like the hero or, after his fall, like the teammate who stands furthest to the front.
const unit::unit* choose_ghost_look(const unit::unit& in_summoner) {
    // A monster's ghosts take its own look. For a pet the living hero comes first, then the mate
    // of lowest range, the earlier one on a tie. A pet without mates lends its own look, and null
    // means that no pets are there at all.
    if (is_monster(in_summoner)) return &in_summoner;
    if (const hero::hero* leader = battlefield::get_hero(); leader && !leader->is_dead()) return leader;
    if (!battlefield::pets() || !battlefield::pets()->is_exist()) return nullptr;
    const unit::unit* front = nullptr;
    for (const pet::pet* mate : battlefield::pets()->items()) {
        if (mate != &in_summoner && (!front || mate->range() < front->range())) front = mate;
    }
    return front ? front : &in_summoner;
}

/// The hero is told apart by his type alone.
int look_index(const unit::unit& in_look) {
    return in_look.unit_type() == unit_enum::UNIT_TYPE_HERO ? 0 : in_look.index();
}

bool is_living_slime(const unit::unit& in_obj) { return is_slime_obj(in_obj.index()) && !in_obj.is_dead(); }

engine::point landing_spot(const unit::unit& in_summoner, engine::point in_hand) {
    // An enemy's throw lands off the hand by a fixed amount: a hand at (500, 200) gives (520,
    // 235). A pet's lands at the hand itself.
    return is_monster(in_summoner) ? engine::point{in_hand.x + ENEMY_THROW.x, in_hand.y + ENEMY_THROW.y} : in_hand;
}

game_obj_additional_info slime_info(const unit::unit& in_summoner) {
    const ability_stat_data* shock = in_summoner.ability_data().ability_slime_shock_attack_info();
    // The shock data is copied into the info, so the slime does not depend on the summoner's
    // ability data afterwards. Without the ability the field stays empty.
    return {.shock = shock ? std::optional(*shock) : std::nullopt};
}

// An enemy's red slimes get 1.2 times its attack, 50 becoming 60, with defence and hp unchanged. A
// pet's gain the ability ratio on attack and defence but not on hp: a ratio of 0.1 turns 50 into
// 55.
summoner_stat red_slime_stat(const unit::unit& in_summoner) {
    const summoner_stat own = summoner_stat::of(in_summoner);
    if (is_monster(in_summoner))
        return {engine::to_int(in_summoner.stat().attack() * ENEMY_RED_SLIME_ATTACK_FACTOR), own.defence, own.hp};
    const double factor = 1 + in_summoner.ability_data().slime_red_stat_add_ratio();
    return {rounded(own.attack * factor), rounded(own.defence * factor), own.hp};
}

} // namespace

void build_towers(const unit::unit& in_summoner) {
    game_obj_list_abstract* list = battlefield::objs_of(in_summoner);
    if (!list) return;
    const double bonus = in_summoner.ability_data().akadi_skill_tower_add_and_atk_add();
    summoner_stat stat = summoner_stat::of(in_summoner);
    stat.attack = engine::to_int(stat.attack + stat.attack * bonus);

    int right = list->get_item_count(game_obj_enum::INDEX_AKADI_OBJ_RIGHT);
    int left = list->get_item_count(game_obj_enum::INDEX_AKADI_OBJ_LEFT);
    // Both counts are captured by reference, so each tower built moves the next one outward and
    // counts towards the limit at once. The first on the right stands at +100, the second at +200;
    // the left mirrors this, and the clamp keeps them 50 inside the field's edges. With three
    // standing and no bonus, a cast adds the right tower and then stops at four.
    const auto build = [&](bool in_is_right) {
        if (right + left >= (bonus > 0 ? RAISED_TOWER_LIMIT : TOWER_LIMIT)) return;
        const double x = in_summoner.x() + (in_is_right ? ++right : -++left) * SPACING;
        list->make_item(in_is_right ? game_obj_enum::INDEX_AKADI_OBJ_RIGHT : game_obj_enum::INDEX_AKADI_OBJ_LEFT,
                        std::clamp(x, TOWER_MARGIN, enums::WIDTH() - TOWER_MARGIN), in_summoner.y(), stat.attack,
                        stat.defence, stat.hp);
    };
    build(true);
    build(false);
    // The bonus tower goes to the side with fewer, or to the left on a tie. From an empty field
    // the first cast ends with one on the right and two on the left, the second with three on each
    // side, which is the raised limit.
    if (bonus > 0) build(right < left);
}

void raise_archers(const unit::unit& in_summoner) {
    game_obj_list_abstract* list = battlefield::objs_of(in_summoner);
    if (!list) return;
    list->remove_item_using_index(game_obj_enum::INDEX_SKELETON_ARCHER, false);
    const unit_ability_data& abilities = in_summoner.ability_data();
    const int extra = abilities.skeleton_archer_count_add();
    std::vector<double> steps{-1, 1};
    // Two archers are the base. One extra adds the far left, two add the far right as well, and a
    // higher count adds no more.
    if (extra >= 1) steps.push_back(-2);
    if (extra >= 2) steps.push_back(2);
    flank(in_summoner, game_obj_enum::INDEX_SKELETON_ARCHER, ability_triggers::y_behind(in_summoner, SPACING), steps,
          summoner_stat::of(in_summoner), {.damage_add_ratio = abilities.skeleton_archer_attack_damage_add_ratio()});
}

void call_ghosts(const unit::unit& in_summoner) {
    game_obj_list_abstract* list = battlefield::objs_of(in_summoner);
    if (!list) return;
    // The old ghosts go before a look is sought, so a call that finds no look still leaves the
    // field without ghosts.
    list->remove_item_using_index(game_obj_enum::INDEX_GHOST, false);
    const unit::unit* look = choose_ghost_look(in_summoner);
    if (!look) return;

    const unit_ability_data& abilities = in_summoner.ability_data();
    summoner_stat stat = summoner_stat::of(in_summoner);
    stat.defence = rounded(stat.defence * (1 + abilities.ghost_def_add_ratio()));
    // For attack the ratio is the whole factor, for defence it comes on top of 1: with 0.4 for
    // both, 100 attack becomes 40 and 100 defence 140. A monster's ghosts keep the attack from
    // summoner_stat.
    if (!is_monster(in_summoner)) stat.attack = rounded(stat.attack * abilities.ghost_atk_add_ratio());
    // The silhouette sometimes adds one on the left, drawn for first, and always one on the right.
    std::vector<double> steps{-1, 1};
    if (abilities.ability_skill_silhouette()) {
        if (engine::random() < LEFT_SILHOUETTE_CHANCE) steps.push_back(-2);
        steps.push_back(2);
    }
    flank(in_summoner, game_obj_enum::INDEX_GHOST, in_summoner.y(), steps, stat,
          {.look_unit_type = look->unit_type(), .look_unit_index = look_index(*look)});
}

bool has_living_slime(const unit::unit& in_summoner) {
    const game_obj_list_abstract* list = battlefield::objs_of(in_summoner);
    return list && find_unit(*list, is_living_slime);
}

bool throw_slime(const unit::unit& in_summoner, engine::point in_hand) {
    game_obj_list_abstract* list = battlefield::objs_of(in_summoner);
    // A living red slime blocks the throw too, as has_living_slime counts both kinds.
    if (!list || has_living_slime(in_summoner)) return false;
    summoner_stat stat = summoner_stat::of(in_summoner);
    if (is_monster(in_summoner)) stat.attack = in_summoner.stat().attack();
    const engine::point spot = landing_spot(in_summoner, in_hand);
    return list->make_item(game_obj_enum::INDEX_SLIME, spot.x, spot.y, stat.attack, stat.defence, stat.hp,
                           slime_info(in_summoner));
}

bool throw_red_slimes(const unit::unit& in_summoner, engine::point in_hand) {
    game_obj_list_abstract* list = battlefield::objs_of(in_summoner);
    if (!list) return false;
    // Clears both kinds, so unlike throw_slime this one goes ahead while slimes still live.
    list->remove_item_using_index(game_obj_enum::INDEX_SLIME, false);
    list->remove_item_using_index(game_obj_enum::INDEX_SLIME_RED, false);

    const engine::point spot = landing_spot(in_summoner, in_hand);
    // A pet's three land around the spot: for 300 they stand at 260, 300 and 340. An enemy's start
    // beyond it, so a spot of 320 gives 360, 400 and 440. Extra slimes carry the row on to the
    // right in both cases.
    const double first_x = spot.x + (is_monster(in_summoner) ? RED_SLIME_SPACING : -RED_SLIME_SPACING);
    const int count = RED_SLIME_COUNT + in_summoner.ability_data().slime_red_count_add();
    const summoner_stat red = red_slime_stat(in_summoner);
    for (int place = 0; place < count; ++place)
        list->make_item(game_obj_enum::INDEX_SLIME_RED, first_x + place * RED_SLIME_SPACING, spot.y, red.attack,
                        red.defence, red.hp, slime_info(in_summoner));
    battlefield::make_effect(effect_enum::TYPE_DEAD, spot.x, spot.y);
    return true;
}

} // namespace packbound::obj::util_summon
