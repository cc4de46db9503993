/*
 * Brings a save to a named point of play by going through the game's own managers. `write_profile`
 * finds the row in `PROFILES`, and `write` runs the steps in an order that matters: the campaign
 * comes before the decks it pays for, worn gear before the spare pieces that fill the remaining
 * places, and the sync after everything else. Spare pieces and rings are drawn by chance, so two
 * runs of one profile can differ in them. `open_stage` stands apart and only marks stages as
 * cleared.
 */
#include "tools/drive/profiles.h"

#include <array>

#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/boss_dungeon/boss_dungeon_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_fix_grade_info/equipment_fix_grade_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/chance.h"
#include "game/logic/warehouse/warehouse_manager.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/tutorial/logic/tutorial_data_manager.h"

namespace packbound::drive {

namespace {

using namespace logic;
using dress::full_set::full_set_info_manager;
using equipment::equipment_enum;
using equipment::equipment_kind;
using equipment::equipment_manager;
using equipment::info::equipment_info_manager;
using obj::pet_info_manager;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;
using stage_data::stage_data_manager;

constexpr int HERO = 0;
// The first stage gives this deck and the second its card; it pays the first pet.
constexpr int FIRST_DECK = 0;
constexpr int FIRST_CARD = 0;

// Level, pets, places, gold and ruby are totals to reach, so the steps add only what is lacking
// after the earlier ones. Supplies are amounts handed out on top.
struct profile {
    std::string_view name;
    // The stages cleared, by difficulty.
    std::array<int, stage_data::LEVEL_COUNT> cleared;
    // Applies to the hero and to each pet alike.
    int level;
    int pets;
    double gold;
    double ruby;
    // Equipment rows in the order of PIECE_TYPES, or -1, and their reinforcement level.
    std::array<int, equipment_kind::PIECE_TYPES.size()> hero_gear;
    int gear_level;
    // The grade of the pets' rings, and the best among the spare pieces.
    int grade;
    // The grade of the cube that each pet wears, or -1.
    int cube_grade;
    // The places of the inventory that are taken in the end.
    int places;
    // Counts only the decks taken from the table by `collect_decks`; the first deck and the boss
    // deck come on top.
    int decks;
    // How many of each item, pick card and ingredient.
    int supplies;
    int bridge_floor;
    // Rebirths behind the player, each won on the floor the bridge stands on now.
    int bridge_rebirths = 0;
};

// A row whose level is `MAX_LEVEL` also gets the veteran records, which here is "late" alone.
constexpr profile PROFILES[] = {
    {.name = "early",
     .cleared = {9, 0, 0, 0},
     .level = 5,
     .pets = 2,
     .gold = 302'000,
     .ruby = 200,
     .hero_gear = {3, 52, 104, -1},
     .gear_level = 1,
     .grade = equipment_enum::GRADE_D,
     .cube_grade = -1,
     .places = 10,
     .decks = 0,
     .supplies = 1,
     .bridge_floor = 1},
    {.name = "mid",
     .cleared = {60, 0, 0, 0},
     .level = 20,
     .pets = 8,
     .gold = 450'000,
     .ruby = 600,
     .hero_gear = {40, 84, 122, -1},
     .gear_level = 2,
     .grade = equipment_enum::GRADE_C,
     .cube_grade = cube::cube_enum::GRADE_NORMAL,
     .places = 75,
     .decks = 8,
     .supplies = 5,
     .bridge_floor = 12},
    {.name = "late",
     .cleared = {100, 100, 100, 119},
     .level = obj::unit_enum::MAX_LEVEL,
     .pets = 24,
     .gold = 9'000'000,
     .ruby = 8'000,
     .hero_gear = {equipment_enum::INDEX_WEAPON_BLOOD, equipment_enum::INDEX_SHIELD_BLOOD,
                   equipment_enum::INDEX_RING_BLOOD, equipment_enum::INDEX_ARMOR_BLOOD},
     .gear_level = 5,
     .grade = equipment_enum::GRADE_A_61,
     .cube_grade = cube::cube_enum::GRADE_A_51,
     .places = 115,
     .decks = 16,
     .supplies = 20,
     .bridge_floor = 200,
     .bridge_rebirths = 1},
};

// Returns the inventory index of the new piece, not its table row; `raise_hero` treats a negative
// result as no piece.
int add_piece(int in_equipment_index) {
    return equipment_info_manager::getInstance().add_item_using_data_index(in_equipment_index, -1, 0, true, false);
}

// Needs a type and grade for which the manager has a list of rows, as the result is dereferenced
// directly. `give_ring` handles a missing list itself.
int add_any_piece(int in_type, int in_grade) {
    return add_piece(chance::choose(*equipment_manager::getInstance().get_pick_enable_vec(in_type, in_grade))->index());
}

void finish_tutorials() {
    using tutorial::tutorial_enum;
    auto& done = tutorial::tutorial_data_manager::getInstance();
    // Covers the whole run of types from the intro to the pet change, both ends included; the
    // three below are marked one by one.
    for (unsigned type = tutorial_enum::TYPE_INTRO; type <= tutorial_enum::TYPE_PET_CHANGE; ++type)
        done.push_data(type, true, true);
    for (const unsigned type : {tutorial_enum::TYPE_INFINITE_BRIDGE, tutorial_enum::TYPE_REVIEW,
                                tutorial_enum::TYPE_KORRO_VERSION_REWARD_TAKE})
        done.push_data(type, true, true);
}

// Takes what the stage is sure to give.
void clear_stage(int in_level, int in_stage) {
    auto& progress = stage_data_manager::getInstance();
    auto& records = stage_data::info::stage_data_info_manager::getInstance();
    auto& rewards = obj::reward_manager::getInstance();
    // A stage whose reward index has no row gives nothing, but it is still marked as cleared
    // below.
    if (const auto* row = stage_reward::local_data::getInstance().get_data_using_index(
            progress.get_data_using_level(in_level, in_stage)->reward_index())) {
        // Only rewards with a ratio of 1 or more are taken, so luck plays no part: one of 0.5 is
        // passed over. The conditions run in order, so a reward is taken only if the stage may
        // still give it, and recorded only if the taking succeeded.
        for (const obj::reward_data& reward : row->reward_data()) {
            if (reward.ratio() >= 1 && rewards.is_enable_take(in_level, in_stage, reward) &&
                rewards.take_reward(reward.type(), reward.index(), reward.value(), reward.additional_data()))
                records.take_reward(in_level, in_stage, reward.type(), reward.index(),
                                    static_cast<int>(reward.value()));
        }
    }
    // As no boss stage, so that it can be played again at once.
    records.clear_stage(in_level, in_stage, false, false);
    // The clear is noted twice, in the stage records above and in the progress manager here.
    progress.clear_challenge_stage(in_level, in_stage);
}

void play_campaign(const profile& in_profile) {
    auto& progress = stage_data_manager::getInstance();
    // Ends at the first difficulty without cleared stages, so a later one would be ignored after a
    // zero. "early" plays 9 stages of the first difficulty; "late" plays 100 + 100 + 100 + 119 =
    // 419 over all four.
    for (int level = 0; level < std::ssize(in_profile.cleared) && in_profile.cleared[level] > 0; ++level) {
        // The difficulty is made current before its stages are cleared, and its records are saved
        // once all of them are done.
        progress.current_level_set(level, false);
        for (int stage = 1; stage <= in_profile.cleared[level]; ++stage) clear_stage(level, stage);
        stage_data::info::stage_data_info_manager::getInstance().save_to_client(level);
        progress.set_current_stage_when_clear_this_time();
    }
    // The first two scenes are marked by hand, then whatever is due, one at a time. The loop ends
    // only because a scene marked as seen is no longer due.
    auto& seen = story::story_data_manager::getInstance();
    seen.push_data(story::story_enum::INDEX_SCENE1, true, true);
    seen.push_data(story::story_enum::INDEX_SCENE2, true, true);
    while (const story::story_data* scene = story::find_due_scene()) seen.push_data(scene->index(), true, true);
}

// Leaves each deck one card short of the one before, so that every state of filling occurs.
void collect_decks(int in_count) {
    auto& decks = deck::deck_manager::getInstance();
    // The card goes into the first deck before the deck's reward is collected. Both deck and card
    // come from the first two stages, so `play_campaign` has to run first.
    decks.equip_card(FIRST_DECK, FIRST_CARD, -1);
    decks.receive_reward(FIRST_DECK, false);
    decks.take_boss_deck();

    int taken = 0;
    for (const deck::data::deck_data& row : deck::data::local_data::getInstance().data()) {
        if (taken == in_count) break;
        // Locked decks and those that cannot be taken do not count towards the number wanted.
        if (decks.is_locked(&row) || !decks.take(row.index(), false)) continue;
        // The shortfall grows by one with each deck taken and wraps after an empty one. With decks
        // of 3 places, the first five get 3, 2, 1, 0 and 3 cards.
        const int placed = row.card_count() - taken++ % (row.card_count() + 1);
        // Each card is added to the inventory first, so that there is one to put into the deck.
        for (int slot = 0; slot < placed; ++slot) {
            card::info::card_info_manager::getInstance().add_item(row.card_index_vec()[slot], -1, 0, true, false);
            decks.equip_card(row.index(), row.card_index_vec()[slot], -1);
        }
    }
}

// Gives the total experience at which a level starts: 0 for level 1, and four steps along the
// curve for level 5.
double exp_of_level(int in_level) {
    // Hero and pets climb the same curve.
    const obj::unit_base_stat& curve = obj::pet_table::getInstance().data().front().base_stat();
    double exp = 0;
    // `next_exp` replaces the running value and is not added to it, since it is already a total
    // counted from the start.
    for (int level = 1; level < in_level; ++level) exp = unit_level::calc_level_data(curve, exp).next_exp();
    return exp;
}

void raise_hero(const profile& in_profile) {
    auto& sets = full_set_info_manager::getInstance();
    // Adds only the difference, because the campaign may have paid some already: with a target of
    // 500 and 120 earned, 380 is added.
    sets.add_exp(HERO, exp_of_level(in_profile.level) - sets.get_exp(HERO), 0, false);

    auto& skills = skill::skill_manager::getInstance();
    const skill::data::skill_data* best_attack = nullptr;
    // A skill is taken when its level is at most six tenths of the profile's: up to 12 at level
    // 20, and up to 3 at level 5. Rows with a negative cost type are passed over.
    for (const skill::data::skill_data& row : skill::data::local_data::getInstance().data()) {
        // The newest skills are left for the shop to offer.
        if (row.cost_type() < 0 || row.enable_level() > in_profile.level * 0.6 || !skills.take(row.index())) continue;
        // Keeps the attack skill with the highest required level among those actually taken; on a
        // tie the earlier row stays.
        if (row.type() == skill::skill_enum::TYPE_ATTACK &&
            (!best_attack || row.enable_level() > best_attack->enable_level()))
            best_attack = &row;
    }
    if (best_attack) skills.set_equip(1, HERO, best_attack->index(), true, true, false);

    for (std::size_t at = 0; at < equipment_kind::PIECE_TYPES.size(); ++at) {
        const int index = add_piece(in_profile.hero_gear[at]);
        // A gear entry of -1 ends here, which leaves that slot as it was.
        if (index < 0) continue;
        // Armor is worn without a reinforcement level; the other pieces get theirs before they are
        // put on.
        if (equipment_kind::PIECE_TYPES[at] != equipment_enum::TYPE_ARMOR)
            equipment_info_manager::getInstance().get_item_using_inventory_index(index)->lv(in_profile.gear_level);
        equipment_manager::getInstance().set_equip(equipment_kind::PIECE_TYPES[at], UNIT_TYPE_HERO, HERO, index, true,
                                                   false);
    }
}

// Stops at the first ring of that grade which the pet may wear there.
void give_ring(int in_pet_index, int in_slot, int in_grade) {
    auto& gear = equipment_manager::getInstance();
    // A grade without a list of rows becomes an empty one, and the pet then goes without a ring.
    for (auto rows = gear.get_pick_enable_vec(equipment_enum::TYPE_ACCESSORY, in_grade)
                         .value_or(equipment::util::util_pick::rows());
         !rows.empty();) {
        // `take` has to remove the row it returns, since nothing else shortens the list and ends
        // the loop.
        const int index = add_piece(chance::take(rows)->index());
        if (gear.set_equip(in_slot, UNIT_TYPE_PET, in_pet_index, index, true, false)) return;
        // A ring the pet cannot wear is removed again, so failed tries leave nothing in the bag.
        equipment_info_manager::getInstance().remove_item(index, true);
    }
}

void raise_pets(const profile& in_profile) {
    auto& pets = pet_info_manager::getInstance();
    // Goes through the table until the total is reached. Pets already owned count: with 2 wanted
    // and the first paid by the first deck, one more is taken.
    for (const obj::pet_data& row : obj::pet_table::getInstance().data())
        if (pets.data_length() < in_profile.pets) obj::pet_manager::getInstance().take(row.index());

    auto& cubes = cube::cube_manager::getInstance();
    for (const obj::pet_info* pet : pets.data()) {
        pets.add_exp(pet->index(), exp_of_level(in_profile.level) - pet->exp(), true);
        if (in_profile.cube_grade < 0) continue;
        // A pet's cube rows follow one another by grade from its normal one, so the grade serves
        // as an offset: base row 40 and grade 2 give row 42.
        const int row = cubes.get_cube_pet_data(pet->index())->index_cube_grade_normal + in_profile.cube_grade;
        cubes.set_equip(pet->index(),
                        cube::info::cube_info_manager::getInstance().add_item_using_data_index(row, -1, 0, true, false),
                        true, false);
    }
    // Only pets in use get rings; a negative entry is an empty place in the team.
    for (const int pet : pets.use_index_data()) {
        if (pet < 0) continue;
        give_ring(pet, equipment_enum::TYPE_ACCESSORY, in_profile.grade);
        if (in_profile.level >= obj::pet_enum::ACCESSORY2_EQIUP_ENABLE_LV)
            give_ring(pet, equipment_enum::TYPE_ACCESSORY2, in_profile.grade);
    }
}

void fill_bag(const profile& in_profile) {
    // Holds the grades that spare pieces may have, up to and including the profile's. They are
    // ranked by `grade_compare` and not by their numbers.
    std::vector<int> grades;
    for (const int grade :
         {equipment_enum::GRADE_D, equipment_enum::GRADE_C, equipment_enum::GRADE_C_61, equipment_enum::GRADE_B,
          equipment_enum::GRADE_B_61, equipment_enum::GRADE_A, equipment_enum::GRADE_A_61})
        if (equipment_enum::grade_compare(grade, in_profile.grade) != equipment_enum::GRADE_COMPARE_RESULT_LEFT_HIGH)
            grades.push_back(grade);

    if (in_profile.cube_grade >= 0) {
        // One spare cube for every four pets, with the grades going round from 0 to the profile's:
        // 8 pets give 2 cubes, and 24 give 6.
        for (int spare = 0; spare < in_profile.pets / 4; ++spare) {
            const auto rows =
                cube::cube_manager::getInstance().get_pick_enable_vec(spare % (in_profile.cube_grade + 1));
            cube::info::cube_info_manager::getInstance().add_item_using_data_index(chance::choose(*rows)->index(), -1,
                                                                                   0, true, false);
        }
    }
    constexpr std::array SPARE_TYPES{equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD,
                                     equipment_enum::TYPE_ACCESSORY};
    // Counting starts from what the inventory already holds, so the loop fills up to the wanted
    // total and adds nothing if that is reached. The count also rotates the type: at 70 objects,
    // 70 % 3 = 1 gives a shield.
    for (int spare = stat_obj::stat_obj_manager::getInstance().inventory_obj_count(); spare < in_profile.places;
         ++spare)
        add_any_piece(SPARE_TYPES[spare % SPARE_TYPES.size()], chance::any_of(grades));
}

void stock_up(const profile& in_profile) {
    using item_enum = obj::item_enum;
    auto& user = user::user_data::getInstance();
    // Sets the balance by adding the difference, whatever the earlier steps earned or spent:
    // holding 30,000 with a target of 450,000 adds 420,000.
    user.gold_add(in_profile.gold - user.gold(), "");
    user.ruby_add(in_profile.ruby - user.ruby(), "");
    auto& items = obj::item_manager::getInstance();
    items.take_item(item_enum::TYPE_HP_POTION, in_profile.supplies, false);
    // A new player has not come by any of the rest.
    if (in_profile.supplies <= 1) return;

    user.key_add(in_profile.supplies, "");
    for (const int item :
         {item_enum::TYPE_MP_POTION, item_enum::TYPE_REVIVAL_STONE, item_enum::TYPE_RECOVER_STATUS,
          item_enum::TYPE_INVINCIBLE, item_enum::TYPE_REINFORCEMENT_SAFE, item_enum::TYPE_REINFORCEMENT_PROB_ADD})
        items.take_item(item, in_profile.supplies, false);
    // Relies on the card types being numbered from 0 without gaps; the loops over cube grades and
    // ingredient types below do the same.
    for (int card = 0; card <= equipment::equipment_card::equipment_card_enum::TYPE_ACCESSORY_PREMIUM; ++card)
        equipment::equipment_card::equipment_card_info_manager::getInstance().take_card(card, in_profile.supplies);
    for (int grade = 0; grade <= in_profile.cube_grade; ++grade)
        cube::cube_card::cube_card_info_manager::getInstance().take_card(grade, in_profile.supplies);
    for (int type = 0; type <= ingredient::ingredient_enum::TYPE_B; ++type)
        ingredient::ingredient_info_manager::getInstance().take_item(type, in_profile.supplies, true, true);
}

// What only a player who has been through everything has.
void add_veteran_records() {
    constexpr int REBIRTH_PIECES = 16;
    constexpr int USED_REBIRTH_PIECES = 6;
    constexpr int REINFORCEMENT_POINTS = 6200;

    auto& stored = warehouse::warehouse_manager::getInstance();
    // Each piece enters the bag and leaves it at once for the warehouse, so the places filled by
    // `fill_bag` stay as they were.
    for (const int type : {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY})
        stored.move_to_warehouse(add_any_piece(type, equipment_enum::GRADE_A));
    stored.move_to_warehouse(add_piece(equipment_enum::INDEX_ARMOR_WOOD_DEFAULT));
    // Unlike the pieces above, these remain in the bag.
    for (const int row : {equipment_enum::INDEX_CROONG_HAMMER_GRADE_C, equipment_enum::INDEX_CROONG_HAMMER_GRADE_A,
                          equipment_enum::INDEX_BILLY_SHORT_SWORD_GRADE_B})
        add_piece(row);
    blacksmith::reinforcement::reinforcement_info_manager::getInstance().add_point(REINFORCEMENT_POINTS);
    equipment::equipment_fix_grade_info_manager::getInstance().add_count(equipment_enum::GRADE_TYPE_PREMIUM,
                                                                         equipment_enum::TYPE_WEAPON);
    boss_dungeon::boss_dungeon_manager::getInstance().dungeon_clear();

    for (int number = 0; number < REBIRTH_PIECES; ++number) {
        using namespace rebirth_piece;
        // The remainder is always below `TYPE_MULTI`, so the pieces go round the single-stat types
        // and none is a multi piece.
        const int type = number % rebirth_piece_enum::TYPE_MULTI;
        // Points run from 1 to 5 and start again; at four per point, the stats pushed below run
        // from 4 to 20.
        const auto piece = engine::make<rebirth_piece_info>(-1, type, 1 + number % 5);
        piece->push_stat(rebirth_piece_enum::convert_to_stat_index(type), 4 * piece->point());
        rebirth_piece_info_manager::getInstance().add(piece);
        // Pieces 0 to 5 are put to use, the even ones on the hero and the odd ones on the pet in
        // the first place of the team. The other ten stay unused.
        if (number >= USED_REBIRTH_PIECES) continue;
        const bool is_for_hero = number % 2 == 0;
        rebirth_piece_manager::getInstance().use_piece(piece->index(), is_for_hero ? UNIT_TYPE_HERO : UNIT_TYPE_PET,
                                                       is_for_hero ? HERO
                                                                   : pet_info_manager::getInstance().get_use_index(0));
    }
}

void write(const profile& in_profile) {
    full_set_info_manager::getInstance().add_normal();
    finish_tutorials();
    play_campaign(in_profile);
    collect_decks(in_profile.decks);
    raise_hero(in_profile);
    raise_pets(in_profile);
    fill_bag(in_profile);
    stock_up(in_profile);
    if (in_profile.level == obj::unit_enum::MAX_LEVEL) add_veteran_records();
    auto& bridge = infinite_bridge::infinite_bridge_info_manager::getInstance();
    // Each rebirth is made from the profile's floor. The floor is set once more after the loop, so
    // the end state does not depend on where a rebirth leaves the bridge.
    for (int rebirth = 0; rebirth < in_profile.bridge_rebirths; ++rebirth) {
        bridge.current_stage(in_profile.bridge_floor);
        bridge.revival(in_profile.bridge_floor);
    }
    bridge.current_stage(in_profile.bridge_floor);
    sync_saves();
}

} // namespace

// Clears everything before the given stage but not the stage itself: level 1, stage 3 clears all
// of level 0 and then stages 1 and 2 of level 1.
void open_stage(int in_level, int in_stage) {
    auto& progress = stage_data_manager::getInstance();
    for (int level = 0; level <= in_level; ++level) {
        // A level ends where the table has no further stage, so levels may differ in length. If
        // the wanted stage does not exist, its whole level is cleared.
        for (int stage = 1; progress.get_data_using_level(level, stage); ++stage) {
            if (level == in_level && stage == in_stage) return;
            if (!progress.is_clear(level, stage)) progress.clear_challenge_stage(level, stage);
        }
    }
}

// The name has to match exactly; an unknown one returns false before anything in the save is
// touched.
bool write_profile(std::string_view in_name) {
    for (const profile& candidate : PROFILES) {
        if (candidate.name != in_name) continue;
        write(candidate);
        return true;
    }
    return false;
}

} // namespace packbound::drive
