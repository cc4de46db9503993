/*
 * Carries out the abilities that a fighter's own timers set off: casting skills, healing,
 * summoning and raging. use_timed_ability is the one way in; it checks that the fighter holds the
 * ability and lives, draws its chance, and looks up the function for its index in TIMED_ABILITIES.
 * Those functions share a few helpers: casts find targets first and then go through cast_at, while
 * summons go into the list that battlefield names for the fighter. The functions with names of
 * their own at the end just supply an index.
 */
#include <algorithm>
#include <vector>

#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "game/logic/skill/data/skill_data.h"
#include "game/obj/game_obj/logic/data/local_data.h"
#include "game/obj/game_obj/ui/game_obj_list_abstract.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/unit/battlefield.h"
#include "game/obj/unit/data/ability_triggers.h"
#include "game/obj/unit/util/util_skill.h"

// The abilities that fire when a timer of their own ends. Each `use` below runs once the ability's chance has come up.
namespace packbound::obj::ability_triggers {
namespace {

using engine::to_int;

// Skills.

constexpr double DRAGON_RING_ALL_CHANCE = 0.3;
// Stands in when the ability's ratio cannot serve as a chance, as cast_sonata decides.
constexpr double DEFAULT_SONATA_CHANCE = 0.5;

/// How an ability casts its skill.
struct casting {
    /// In place of the skill's own.
    std::optional<int> target_type = std::nullopt;
    /// With a ratio, the ability fixes the effect: its own duration, this ratio, and the skill's status.
    std::optional<double> ratio = std::nullopt;
    // Counts only together with a ratio, because cast builds no effect without one.
    double probability = 1;
};

// Action type and team come from the skill's row, but the target type is the caller's, so that an
// ability can turn a skill for one target into one for all.
unit_vec find_targets(unit::unit& in_unit, const skill_data& in_skill, int in_target_type) {
    return util_skill::getInstance().find_target2(&in_unit, in_skill.index(), in_skill.action_type(), in_target_type,
                                                  in_skill.target_team());
}

// Finding nobody must not put the fighter's own skill on hold, as a cast without targets would.
bool cast_at(unit::unit& in_unit, int in_skill_index, const unit_vec& in_targets, bool in_need_notice,
             const optional_effect& in_effect) {
    return !in_targets.empty() && in_unit.use_skill_using_target(in_skill_index, in_targets, in_need_notice, in_effect);
}

bool cast(unit::unit& in_unit, const ability_stat_data& in_ability, const casting& in_how) {
    // An ability without a matching skill row does not fire; nothing has been started by then.
    const skill_data* skill = skill_row(ability_enum::convert_to_skill_index(in_ability.index()));
    if (!skill) return false;
    optional_effect effect;
    // Without a ratio the effect stays empty and the skill is cast with none from the ability.
    // With a ratio of 0.5 and a duration of 3, the effect carries 3, 0.5, the probability and the
    // skill's own status.
    if (in_how.ratio)
        effect = {static_cast<int>(skill->index()),
                  in_ability.duration(),
                  *in_how.ratio,
                  in_how.probability,
                  skill->buff_index(),
                  0};
    return cast_at(in_unit, skill->index(),
                   find_targets(in_unit, *skill, in_how.target_type.value_or(skill->target_type())), true, effect);
}

bool cast_plain(unit::unit& in_unit, const ability_stat_data& in_ability) { return cast(in_unit, in_ability, {}); }

// Overrides just the target type; as no ratio is given, no effect is passed along.
bool cast_on_all(unit::unit& in_unit, const ability_stat_data& in_ability) {
    return cast(in_unit, in_ability, {.target_type = skill_enum::TARGET_TYPE_ALL});
}

// Hands the ratio on unchanged, in contrast to cast_damage, which takes 1 off.
bool cast_status(unit::unit& in_unit, const ability_stat_data& in_ability) {
    return cast(in_unit, in_ability, {.ratio = in_ability.ratio()});
}

// The ability names the whole damage, the effect only what is added to a plain hit.
bool cast_damage(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // A record of 1.5 means one and a half times the damage, so 0.5 is passed as the addition.
    return cast(in_unit, in_ability, {.ratio = in_ability.ratio() - 1});
}

bool cast_sonata(unit::unit& in_unit, const ability_stat_data& in_ability) {
    const double ratio = in_ability.ratio();
    // The ratio doubles as the probability when it lies strictly between 0 and 1: 0.3 gives 0.3,
    // whereas 0 or 1 gives 0.5.
    return cast(in_unit, in_ability,
                {.ratio = ratio, .probability = ratio > 0 && ratio < 1 ? ratio : DEFAULT_SONATA_CHANCE});
}

bool cast_bubble_prison(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // The effect carries the record's own probability here, where cast_status leaves it at 1.
    return cast(in_unit, in_ability, {.ratio = in_ability.ratio(), .probability = in_ability.probability()});
}

bool cast_haste(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // The values are matched to the fields of casting by position: target type, ratio,
    // probability. Reordering that struct would change what this passes.
    return cast(in_unit, in_ability, {skill_enum::TARGET_TYPE_ALL, in_ability.ratio(), in_ability.probability()});
}

// The ring's draw for all targets comes once the skill is known to exist.
bool cast_dragons_claw(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // Does not go through cast, since the target type depends on the ring. The draw is made only
    // for a fighter that holds the ring: below 0.3 the claw goes for all, otherwise for one.
    const skill_data* skill = skill_row(ability_enum::convert_to_skill_index(in_ability.index()));
    if (!skill) return false;
    const bool is_all = table_access::flag(in_unit.ability_data(), ability_enum::TYPE_DRAGON_RING) &&
                        engine::random() < DRAGON_RING_ALL_CHANCE;
    return cast_at(in_unit, skill->index(),
                   find_targets(in_unit, *skill, is_all ? skill_enum::TARGET_TYPE_ALL : skill_enum::TARGET_TYPE_ONE),
                   true, std::nullopt);
}

// The skill is named directly instead of being converted from the ability. The probability travels
// in the effect because use_timed_ability makes no draw for this ability. The last field is a
// share of the attack: 200 at a ratio of 0.25 gives 50.
bool cast_bleeding(unit::unit& in_unit, const ability_stat_data& in_ability) {
    const skill_data* skill = skill_row(skill_enum::INDEX_BLEEDING);
    if (!skill) return false;
    const skill_effect_data effect{
        static_cast<int>(skill->index()), in_ability.duration(),    in_ability.ratio(),
        in_ability.probability(),         buff_enum::TYPE_BLEEDING, in_unit.stat().attack() * in_ability.ratio()};
    return cast_at(in_unit, skill->index(), find_targets(in_unit, *skill, skill_enum::TARGET_TYPE_ALL), false, effect);
}

// Heals.

bool heal_self(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // The fighter is its own only target, so no search is needed and cast_at always has someone to
    // heal.
    return cast_at(in_unit, skill_enum::INDEX_HEAL, {&in_unit}, true, heal_effect(in_ability.ratio()));
}

bool heal_team(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // The search is made as for the ordinary heal, over the whole own team, but the skill then
    // cast is INDEX_HEAL_WOOD. The two indices are not interchangeable here.
    const unit_vec team =
        util_skill::getInstance().find_target2(&in_unit, skill_enum::INDEX_HEAL, skill_enum::ACTION_TYPE_HEAL,
                                               skill_enum::TARGET_TYPE_ALL, skill_enum::TARGET_TEAM_MY);
    return cast_at(in_unit, skill_enum::INDEX_HEAL_WOOD, team, false,
                   skill_effect_data{skill_enum::INDEX_HEAL_WOOD, -1, in_ability.ratio(), 1, buff_enum::TYPE_HEAL, 0});
}

// Summons.

constexpr double SUMMON_DISTANCE = 100;
// The smallest x for a summon placed beside its summoner, so that one standing far left does not
// push it towards the edge.
constexpr double SUMMON_MIN_X = 100;
// A limit on the skeletons in the list, not on those made by one use.
constexpr int MAX_SKELETONS = 2;
constexpr double SIXTH_MINI_MARTIN_CHANCE = 0.4;
constexpr double PLANTED_BOMB_DAMAGE_RATIO = 2;

/// Where a mini martin appears: beside its summoner, and behind it.
struct mini_martin_spot {
    // Multiplied by -1 or 1 for the left or right side, while `behind` goes through y_behind and
    // so follows the summoner's team.
    double beside;
    double behind;
};
// Each pair stands wider and further back than the one before. Around a centre of 400 they come to
// x 270 and 530, then 200 and 600, then 130 and 670.
constexpr mini_martin_spot FIRST_PAIR{130, 100};
constexpr mini_martin_spot SECOND_PAIR{200, 150};
constexpr mini_martin_spot THIRD_PAIR{270, 200};

// The puff is asked for first and does not depend on whether the list then makes the item; the
// result speaks for the item alone.
bool summon_with_puff(game_obj_list_abstract& in_list, int in_index, double in_x, double in_y,
                      const summoner_stat& in_stat, const game_obj_additional_info& in_info = {}) {
    battlefield::make_effect(effect_enum::TYPE_DEAD, in_x, in_y);
    return in_list.make_item(in_index, in_x, in_y, in_stat.attack, in_stat.defence, in_stat.hp, in_info);
}

// A centre of 250 gives 150; a centre of 150 would give 50 and is raised to 100.
double x_beside(const unit::unit& in_unit) { return std::max(SUMMON_MIN_X, in_unit.center_x() - SUMMON_DISTANCE); }

bool summon_martin(unit::unit& in_unit, const ability_stat_data&) {
    game_obj_list_abstract* list = battlefield::objs_of(in_unit);
    const game_obj_data* martin = game_obj_table::getInstance().get_data_using_index(game_obj_enum::INDEX_MARTIN);
    // Both are checked before the old martin is removed, so a missing table row does not cost the
    // fighter the one it has.
    if (!list || !martin) return false;
    list->remove_item_using_index(martin->index(), false);
    // Half the martin's width is taken off the origin: 400 with a width of 120 gives 340, and 130
    // would give 70 but is held at 100.
    const double x = std::max(SUMMON_MIN_X, in_unit.origin_x() - martin->base_stat().offset_width * 0.5);
    const summoner_stat own = summoner_stat::of(in_unit);
    return list->make_item(martin->index(), x, in_unit.y(), own.attack, own.defence, own.hp);
}

// Counts as fired once there is a list, whatever make_item answers. Two appear at the least;
// TYPE_MARTIN_MINI_ADD brings two more and TYPE_MARTIN_MINI_ADD2 one or two, and each of these
// works without the other.
bool summon_mini_martins(unit::unit& in_unit, const ability_stat_data&) {
    game_obj_list_abstract* list = battlefield::objs_of(in_unit);
    if (!list) return false;
    const summoner_stat own = summoner_stat::of(in_unit);
    const auto summon = [&](const mini_martin_spot& in_spot, double in_side) {
        list->make_item(game_obj_enum::INDEX_MARTIN_MINI, in_unit.center_x() + in_side * in_spot.beside,
                        y_behind(in_unit, in_spot.behind), own.attack, own.defence, own.hp);
    };
    summon(FIRST_PAIR, -1);
    summon(FIRST_PAIR, 1);
    if (table_access::record(in_unit.ability_data(), ability_enum::TYPE_MARTIN_MINI_ADD)) {
        summon(SECOND_PAIR, -1);
        summon(SECOND_PAIR, 1);
    }
    // Of the last pair the left one comes only sometimes, and is drawn for first; the right one always comes.
    if (table_access::record(in_unit.ability_data(), ability_enum::TYPE_MARTIN_MINI_ADD2)) {
        if (engine::random() < SIXTH_MINI_MARTIN_CHANCE) summon(THIRD_PAIR, -1);
        summon(THIRD_PAIR, 1);
    }
    return true;
}

bool summon_skeletons(unit::unit& in_unit, const ability_stat_data&) {
    game_obj_list_abstract* list = battlefield::objs_of(in_unit);
    if (!list) return false;
    summoner_stat stat = summoner_stat::of(in_unit);
    // Only the defence is improved: 50 with an added ratio of 0.2 becomes 60. Attack and hit
    // points stay as taken from the summoner.
    stat.defence = to_int(engine::round(stat.defence + stat.defence * in_unit.ability_data().skeleton_def_add_ratio()));
    // Skeletons already in the list are counted against the limit. With one there, a single new
    // one is made, on the left; with two, the loop does not run and the ability reports that it
    // did not fire.
    const int missing = MAX_SKELETONS - list->get_item_count(game_obj_enum::INDEX_SKELETON);
    for (int made = 0; made < missing; ++made) {
        const double x = in_unit.center_x() + (made == 0 ? -SUMMON_DISTANCE : SUMMON_DISTANCE);
        // The negative distance puts them in front: for a summoner of the player's side at y 900
        // they appear at 800.
        summon_with_puff(*list, game_obj_enum::INDEX_SKELETON, x, y_behind(in_unit, -SUMMON_DISTANCE), stat);
    }
    return missing > 0;
}

bool summon_ghost(unit::unit& in_unit, const ability_stat_data& in_ability) {
    game_obj_list_abstract* list = battlefield::objs_of(in_unit);
    // The ability's duration goes to the ghost itself. No earlier ghost is removed here, as is
    // done for the martin and judice.
    return list && summon_with_puff(*list, game_obj_enum::INDEX_GHOST_VARID, x_beside(in_unit), in_unit.y(),
                                    summoner_stat::of(in_unit), {.duration = in_ability.duration()});
}

bool summon_judice(unit::unit& in_unit, const ability_stat_data& in_ability) {
    game_obj_list_abstract* list = battlefield::objs_of(in_unit);
    if (!list) return false;
    // The earlier one goes first, so a new use replaces it.
    list->remove_item_using_index(game_obj_enum::INDEX_JUDICE, true);
    const summoner_stat own = summoner_stat::of(in_unit);
    const double ratio = in_ability.ratio();
    // All three values are scaled by the ability's ratio: an attack of 100 at 0.5 becomes 50.
    return summon_with_puff(*list, game_obj_enum::INDEX_JUDICE, x_beside(in_unit), in_unit.y(),
                            {to_int(own.attack * ratio), to_int(own.defence * ratio), to_int(own.hp * ratio)});
}

// One bomb lines up with the fighter, while two or three take fixed columns. Any other count gives
// no columns, and plant_bombs then reports that nothing fired.
std::vector<double> get_bomb_columns(const unit::unit& in_unit, int in_count) {
    switch (in_count) {
    case 1: return {in_unit.center_x()};
    case 2: return {250, 550};
    case 3: return {190, 390, 590};
    default: return {};
    }
}

// Only the player's side plants bombs: they go among the monsters, on the first monster's row.
bool plant_bombs(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // The first monster sets the row for all the bombs; with no monster there is nothing to plant
    // them by.
    const monster::monster* first = battlefield::monsters() ? battlefield::monsters()->get_item(0) : nullptr;
    if (is_monster(in_unit) || !first || !battlefield::enemy_objs()) return false;
    // For this ability the ratio holds the number of bombs.
    const std::vector<double> columns = get_bomb_columns(in_unit, to_int(in_ability.ratio()));
    const summoner_stat own = summoner_stat::of(in_unit);
    for (const double x : columns) {
        // The row lies behind the monsters: a first monster at y 300 puts the bombs at 230. They
        // go into the enemy list but have the strength of the fighter who planted them.
        battlefield::enemy_objs()->make_item(game_obj_enum::INDEX_BOMB_AUTO_EXPLODE, x, first->y() - BOMB_DISTANCE,
                                             own.attack, own.defence, own.hp,
                                             {.damage_add_ratio = PLANTED_BOMB_DAMAGE_RATIO});
    }
    return !columns.empty();
}

// Rages.

bool rage(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // Works on whichever unit it is given, which lets enrage_skeletons use it for summons with
    // their summoner's record.
    return start_usual_berserker_mode(in_unit, in_ability.duration(), in_ability.ratio());
}

bool rage_in_speed(unit::unit& in_unit, const ability_stat_data& in_ability) {
    // The ratio goes into the third argument alone; the second and fourth stay 0.
    return in_unit.elly_berserker_mode_start(in_ability.duration(), 0, in_ability.ratio(), 0);
}

bool enrage_skeletons(unit::unit& in_unit, const ability_stat_data& in_ability) {
    game_obj_list_abstract* list = battlefield::objs_of(in_unit);
    if (!list) return false;
    // The |= below evaluates its right side each time, so a skeleton that rages does not keep the
    // others from being tried.
    bool did_rage = false;
    for_each_unit(*list, [&](unit::unit& in_obj) {
        if (in_obj.index() == game_obj_enum::INDEX_SKELETON || in_obj.index() == game_obj_enum::INDEX_SKELETON_ARCHER)
            did_rage |= rage(in_obj, in_ability);
    });
    return did_rage;
}

// In the order in which the fighter arms their timers. The silhouette skill has no timer, so it is not here.
constexpr timed_ability TIMED_ABILITIES[] = {
    {ability_enum::TYPE_BOMB_APPEAR, plant_bombs},
    {ability_enum::TYPE_SKELETON_BERSERKER_MODE, enrage_skeletons},
    {ability_enum::TYPE_SKILL_PINK_FLARE, cast_damage},
    {ability_enum::TYPE_SKILL_FIREBALL, cast_damage},
    {ability_enum::TYPE_SKILL_TIME_STOP_ALL, cast_status},
    {ability_enum::TYPE_VARID_GHOST_APPEAR, summon_ghost},
    {ability_enum::TYPE_SKELETON_APPEAR, summon_skeletons},
    {ability_enum::TYPE_SKILL_TIME_SLOW, cast_status},
    {ability_enum::TYPE_SKILL_DRAGON_FIRE_VARID, cast_plain},
    {ability_enum::TYPE_SKILL_DRAGONS_CLAW, cast_dragons_claw},
    {ability_enum::TYPE_SKILL_DRAGONS_CLAW_ALL, cast_on_all},
    {ability_enum::TYPE_SKILL_SWORD_JUDGE_ALL, cast_on_all},
    {ability_enum::TYPE_BERSERKER_MODE, rage},
    {ability_enum::TYPE_MARTIN_MINI_APPEAR, summon_mini_martins},
    {ability_enum::TYPE_MARTIN_APPEAR, summon_martin},
    {ability_enum::TYPE_SKILL_SONATA, cast_sonata},
    {ability_enum::TYPE_SKILL_BLEEDING, cast_bleeding},
    {ability_enum::TYPE_SKILL_HEAL_WOOD, heal_team},
    {ability_enum::TYPE_HEAL_SELF_COOLTIME, heal_self},
    {ability_enum::TYPE_HEAL_SELF_COOLTIME2, heal_self},
    {ability_enum::TYPE_JUDICE_APPEAR, summon_judice},
    {ability_enum::TYPE_ELLY_BERSERKER_MODE, rage_in_speed},
    {ability_enum::TYPE_SKILL_BUBBLE_PRISON, cast_bubble_prison},
    {ability_enum::TYPE_SKILL_ATTACK_SPEED_UP_ALL, cast_haste},
};

/// The ability fires without a draw. Bleeding leaves its chance to each target.
bool is_certain(const unit_ability_data& in_abilities, int in_index) {
    // Holding the ring or TYPE_MARTIN_MINI_ADD makes a different ability certain. For the claw
    // this settles only that it is cast; cast_dragons_claw still draws whether it strikes all.
    return in_index == ability_enum::TYPE_SKILL_BLEEDING ||
           (in_index == ability_enum::TYPE_SKILL_DRAGONS_CLAW &&
            table_access::flag(in_abilities, ability_enum::TYPE_DRAGON_RING)) ||
           (in_index == ability_enum::TYPE_MARTIN_MINI_APPEAR &&
            table_access::record(in_abilities, ability_enum::TYPE_MARTIN_MINI_ADD));
}

} // namespace

// The array has static storage, so the span stays valid for as long as the program runs.
std::span<const timed_ability> timed_abilities() { return TIMED_ABILITIES; }

bool use_timed_ability(unit::unit& in_unit, int in_ability_index) {
    const unit_ability_data& abilities = in_unit.ability_data();
    const ability_stat_data* held = table_access::record(abilities, in_ability_index);
    // Comes before the draw, so a dead fighter or one without the ability uses up no random
    // number.
    if (!held || in_unit.is_dead()) return false;
    if (!is_certain(abilities, in_ability_index) && !held->is_enable_use(1, false)) return false;
    const ability_stat_data ability = *held; // its effects may rebuild the fighter's abilities
    // An ability that is held but has no row here ends in false, even though its chance was drawn.
    for (const timed_ability& row : TIMED_ABILITIES) {
        if (row.index == in_ability_index) return row.use(in_unit, ability);
    }
    return false;
}

// This and the functions below add no checks of their own. Holding the ability, being alive and
// the draw are all settled in use_timed_ability, so each may be called at any time and may well
// answer false.
bool use_ability_skill_dragons_claw_all(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_DRAGONS_CLAW_ALL);
}
bool use_ability_skill_sword_judge_all(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_SWORD_JUDGE_ALL);
}
bool use_ability_berserker_mode(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_BERSERKER_MODE);
}
bool use_ability_martin_mini_appear(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_MARTIN_MINI_APPEAR);
}
bool use_ability_skill_sonata(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_SONATA);
}
// Uses TYPE_SKILL_BLEEDING, which aims at all targets; the bleeding that rides on an ordinary
// attack is TYPE_BLEEDING_A_UNIT in use_ability_attack.
bool use_ability_skill_bleeding_all(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_BLEEDING);
}
bool use_ability_skill_heal_wood(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_HEAL_WOOD);
}
// Strikes a single target unless the ring's draw widens it, while
// use_ability_skill_dragons_claw_all goes for all of them each time.
bool use_ability_skill_dragons_claw(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_DRAGONS_CLAW);
}
bool use_ability_martin_appear(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_MARTIN_APPEAR);
}
bool use_ability_heal_self_cooltime(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_HEAL_SELF_COOLTIME);
}
bool use_ability_skill_dragon_fire_varid(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_DRAGON_FIRE_VARID);
}
bool use_ability_skill_time_slow(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_TIME_SLOW);
}
bool use_ability_skeleton_appear(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKELETON_APPEAR);
}
bool use_ability_varid_ghost_appear(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_VARID_GHOST_APPEAR);
}
bool use_ability_skill_time_stop_all(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_TIME_STOP_ALL);
}
// Separate from TYPE_FIREBALL, which is drawn on an ordinary attack; a fighter may hold either or
// both.
bool use_ability_skill_fireball(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_FIREBALL);
}
bool use_ability_skill_pink_plare(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_PINK_FLARE);
}
bool use_ability_skeleton_berserker_mode(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKELETON_BERSERKER_MODE);
}
bool use_ability_bomb_appear(unit::unit& in_unit) { return use_timed_ability(in_unit, ability_enum::TYPE_BOMB_APPEAR); }
// A second record with a row of its own but the same heal_self, so a fighter holding both heals by
// two separate durations, chances and ratios.
bool use_ability_heal_self_cooltime2(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_HEAL_SELF_COOLTIME2);
}
bool use_ability_judice_appear(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_JUDICE_APPEAR);
}
bool use_ability_elly_berserker_mode(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_ELLY_BERSERKER_MODE);
}
bool use_ability_skill_bubble_prison(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_BUBBLE_PRISON);
}
bool use_ability_skill_attack_speed_up_all(unit::unit& in_unit) {
    return use_timed_ability(in_unit, ability_enum::TYPE_SKILL_ATTACK_SPEED_UP_ALL);
}

} // namespace packbound::obj::ability_triggers
