/*
 * Chooses what an automatic player does between two battles and has it done. Each step reads the
 * game's managers, settles on an action and passes it to the hands interface, so the choice stays
 * apart from the way it is carried out; rule_hands carries it out by calling the same managers.
 * The steps hand each other no data: a later step sees an earlier one's effect because it asks the
 * managers again. Gold is the shared limit, and the order in run_errands decides who may spend it
 * first.
 */
#include "tools/drive/errands.h"

#include "game//logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/card/card_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_enum.h"
#include "game/logic/rebirth_piece/rebirth_piece_info_manager.h"
#include "game/logic/rebirth_piece/rebirth_piece_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/unit_level/unit_level_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/lists.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/hero/logic/local_data.h"
#include "game/obj/hero/outfit.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/data/pet_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/unit/stat/stat_enum.h"
#include "game/ui/popups/level_up/unit_rows.h"

#include <algorithm>

namespace packbound::drive {
namespace {

using namespace logic;
using blacksmith::reinforcement::reinforcement_manager;
using deck::deck_manager;
using deck::data::deck_data;
using deck::info::deck_info_manager;
using equipment::equipment_enum;
using equipment::equipment_kind;
using equipment::equipment_manager;
using equipment::info::equipment_info;
using obj::pet_info_manager;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;
using rebirth_piece::rebirth_piece_info;
using ui::popups::level_up::unit_ref;

// No pick is bought with less than this, so that a deck can always be paid for.
constexpr double GOLD_FOR_PICKS = 50'000;
// With a maximum of 200, for example, clear_out_bag would begin to sell at 181 objects and stop at
// 180.
constexpr int FREE_PLACES = 20;
// What one of each stat is worth in points of attack, by stat index.
constexpr double STAT_WORTH[] = {1, 1, 0.15, 200, 200, 100, 0, 0.1};
// Counts once for each ability, whatever it does: three abilities weigh as much as 30 points of
// attack.
constexpr double OPTION_WORTH = 10;
// The forge is tried only at these odds or better, for a failure takes the piece back to level 1.
constexpr double LEAST_REINFORCEMENT_CHANCE = 0.5;

// Asked anew at each use, since any purchase made through the hands can change the sum between two
// checks.
double gold() { return user::user_data::getInstance().gold(); }

// The index must belong to a row of the table, for callers use the result without a check.
const deck_data* deck_row(int in_deck) { return deck::data::local_data::getInstance().get_data_using_index(in_deck); }

// Those owned and those on sale, but for the blacksmith's tools.
std::vector<const deck_data*> wanted_decks() {
    // A vector of its own, so erasing and inserting here does not touch the manager's list.
    std::vector<const deck_data*> rows = deck_manager::getInstance().get_shop_item_vec();
    std::erase_if(rows, [](const deck_data* in_row) {
        return deck_manager::getInstance().is_locked(in_row) || in_row->type() == deck::deck_enum::TYPE_HAMMER ||
               in_row->type() == deck::deck_enum::TYPE_SHORT_SWORD;
    });
    // Owned decks go to the front, so collect_cards completes them before it spends gold on decks
    // that are on sale.
    for (const auto& owned : deck_info_manager::getInstance().dic()) rows.insert(rows.begin(), deck_row(owned.first));
    return rows;
}

// A ratio of 0.8 is still too little; only 1 or more counts as having the cards.
bool has_cards_for(const deck_data* in_row) {
    return deck_manager::getInstance().get_progress_ratio_using_data(in_row, true) >= 1;
}

// Picks at most one card per run. The decks are listed again after the pick, so a card just drawn
// can complete a deck in the same run.
void collect_cards(hands& in_hands) {
    // Boss decks and decks not on sale give no reason to pick, yet the loop below still completes
    // them once their cards are there.
    const auto needs_a_pick = [](const deck_data* in_row) {
        return in_row->type() != deck::deck_enum::TYPE_BOSS && in_row->is_sale() && !has_cards_for(in_row);
    };
    if (gold() >= GOLD_FOR_PICKS && std::ranges::any_of(wanted_decks(), needs_a_pick)) in_hands.pick_card();

    for (const deck_data* row : wanted_decks()) {
        if (!has_cards_for(row)) continue;
        // An owned deck goes straight to completion. Any other must first be affordable and then
        // really bought, and a failed purchase skips complete_deck. Only the deck's own cost is
        // compared here, because GOLD_FOR_PICKS is held back for just this expense.
        if (deck_info_manager::getInstance().get_item(row->index()) ||
            (gold() >= row->cost_value() && in_hands.buy_deck(row->index())))
            in_hands.complete_deck(row->index());
    }
}

// Attack and defence count in full and hp by its weight; the other stats have no say in which pet
// is fielded.
double strength(const obj::pet_info* in_pet) {
    const obj::unit_stat stat = *in_pet->base_stat();
    return stat.attack() + stat.defence() + stat.hp * STAT_WORTH[obj::stat_enum::INDEX_HP];
}

// Offers each unfielded pet the weakest place in the team, which is looked up again each time
// because a swap changes it. With strengths 300, 500 and an empty place, a pet of 200 takes the
// empty place, and a pet of 400 coming next replaces that 200. A displaced pet needs no second
// try, since nobody left in the team is weaker.
void choose_pets(hands& in_hands) {
    auto& pets = pet_info_manager::getInstance();
    for (const obj::pet_info* pet : pets.data()) {
        if (pets.is_using_pet(pet->index())) continue;
        // A negative index marks an empty place. It counts as 0, so any pet with some strength
        // fills it.
        const auto strength_of = [&](int in_pet) { return in_pet < 0 ? 0 : strength(pets.get_item(in_pet)); };
        const auto& team = pets.use_index_data();
        const auto weakest = std::ranges::min_element(team, {}, strength_of);
        // Strictly greater, so a pet of equal strength does not push out the one already fielded.
        if (strength(pet) > strength_of(*weakest))
            in_hands.field_pet(static_cast<int>(weakest - team.begin()), pet->index());
    }
    // Runs after the team is settled, so that the reserve takes only what is left over. The unused
    // pet is asked for again at each slot because the last one may just have been placed; a
    // negative answer means that none remains.
    for (int slot = 0; slot < std::ssize(pets.sub_use_index_data()); ++slot) {
        if (pets.get_sub_use_index(slot) < 0 && pets.not_using_pet_index() >= 0)
            in_hands.reserve_pet(slot, pets.not_using_pet_index());
    }
}

// A missing piece is worth 0, so an empty slot loses to any piece of positive worth. For example,
// two abilities, 40 of the stat at index 0 and 0.5 of the stat at index 3 give 20 + 40 + 100 =
// 160.
double worth(const equipment_info* in_piece) {
    if (!in_piece) return 0;
    double sum = OPTION_WORTH * in_piece->ability_size();
    // The index must stay within the eight entries of STAT_WORTH; a further stat needs a weight of
    // its own there.
    for (const obj::stat_data& stat : lists::or_empty(in_piece->stat_vec()))
        sum += STAT_WORTH[stat.index()] * in_piece->get_stat_include_reinforcement_using_index(stat.index())->value();
    return sum;
}

// Lists what may be worn, used up or sold, strongest first: improve reads from the front, the
// forge and the sale from the back. Worn pieces and the blacksmith's tools are left out, which
// keeps those steps from spending them. The list is a snapshot, so callers build a new one after
// each change to the bag.
std::vector<equipment_info*> spare_pieces(int in_type) {
    const auto listed = equipment::info::equipment_info_manager::getInstance().get_item_vec(in_type);
    std::vector<equipment_info*> pieces(listed.begin(), listed.end());
    std::erase_if(pieces, [](const equipment_info* in_piece) {
        return equipment_manager::getInstance().is_equipped_using_info(in_piece) ||
               equipment_enum::is_croong_hammer(in_piece->equipment_index()) ||
               equipment_enum::is_billy_short_sword(in_piece->equipment_index());
    });
    // The name worth stands for a single function at this point, since the overload for rebirth
    // pieces is declared further down. Moving that one up would make this argument ambiguous.
    std::ranges::stable_sort(pieces, std::greater(), worth);
    return pieces;
}

// Puts on the strongest spare piece that beats the worn one and that the rules allow. If 160 is
// worn and the spares are 210, 170 and 150, a refused 210 leads to the 170, and the 150 is not
// considered.
void improve(hands& in_hands, const gear_slot& in_place, int in_level) {
    const auto& gear = equipment_manager::getInstance();
    const double worn = worth(gear.get_equipped_info(in_place.slot, in_place.unit_type, in_place.unit_index));
    for (const equipment_info* piece : spare_pieces(equipment_kind::piece_type_of_slot(in_place.slot))) {
        // The spares are sorted, so the first that is no better ends the search. A tie keeps the
        // worn piece and avoids pointless swaps.
        if (worth(piece) <= worn) return;
        // A refusal, for instance over the wearer's level, rules out this piece only, and a weaker
        // one may still pass.
        if (gear.is_enable_equip(in_place.unit_type, in_place.unit_index, in_level, piece->inventory_index(),
                                 in_place.slot, true) != equipment_enum::EQUIP_RESULT_OK)
            continue;
        in_hands.wear(in_place, piece->inventory_index());
        return;
    }
}

// Every place where the hero or a fielded pet wears a piece, with the wearer's level.
std::vector<std::pair<gear_slot, int>> team_places() {
    std::vector<std::pair<gear_slot, int>> places;
    // The hero's places are keyed by the current full set, where a pet's are keyed by the pet's
    // own index.
    const int hero = dress::full_set::full_set_manager::getInstance().current_full_set_index();
    for (const int slot : equipment_kind::PIECE_TYPES)
        places.push_back({{UNIT_TYPE_HERO, hero, slot}, obj::hero_manager::getInstance().level()});
    const auto& pets = pet_info_manager::getInstance();
    // Slots form the outer loop, so the first accessory place of every fielded pet comes before
    // the second place of any.
    for (const int slot : {equipment_enum::TYPE_ACCESSORY, equipment_enum::TYPE_ACCESSORY2}) {
        for (const int pet : pets.use_index_data())
            if (pet >= 0) places.push_back({{UNIT_TYPE_PET, pet, slot}, pets.get_level(pet)});
    }
    return places;
}

equipment_info* worn_in(const gear_slot& in_place) {
    return equipment_manager::getInstance().get_equipped_info(in_place.slot, in_place.unit_type, in_place.unit_index);
}

// The spares are listed anew for each place, so a piece the hero has just put on is no longer
// offered to a pet, while the piece it replaced is.
void dress_team(hands& in_hands) {
    for (const auto& [place, level] : team_places()) improve(in_hands, place, level);
}

// Spare pieces, the weakest first, go into the worn ones while the odds are fair and the cards' gold stays.
void reinforce_gear(hands& in_hands) {
    const auto& forge = reinforcement_manager::getInstance();
    for (const auto& [place, level] : team_places()) {
        // One material goes in per turn, then everything is read again, as an attempt can change
        // the worn piece, the gold and the spares. The loop ends when no spare qualifies or the
        // hands answer false.
        for (bool is_tried = true; is_tried;) {
            is_tried = false;
            equipment_info* worn = worn_in(place);
            // Leaves this place only, since the cost depends on the worn piece and the next may be
            // cheaper. At a cost of 3,000 the forge needs 53,000 gold.
            if (!worn || gold() < forge.get_cost(worn) + GOLD_FOR_PICKS) break;
            const std::vector<equipment_info*> spare = spare_pieces(equipment_enum::TYPE_ALL);
            // The search runs backwards from the weakest spare. A spare worth more than the worn
            // piece is not used up, as its wearer may be able to put it on later.
            const auto material = std::find_if(spare.rbegin(), spare.rend(), [&](const equipment_info* in_piece) {
                return worth(in_piece) <= worth(worn) && forge.is_reinforcement_enable(worn, in_piece) &&
                       forge.get_prob(worn, in_piece, false) >= LEAST_REINFORCEMENT_CHANCE;
            });
            if (material != spare.rend())
                is_tried = in_hands.reinforce(worn->inventory_index(), (*material)->inventory_index());
        }
    }
}

void clear_out_bag(hands& in_hands) {
    while (stat_obj::stat_obj_manager::getInstance().inventory_obj_count() + FREE_PLACES >
           stat_obj::stat_obj_enum::INVENTORY_COUNT_MAX) {
        const std::vector<equipment_info*> spare = spare_pieces(equipment_enum::TYPE_ALL);
        // Sells the weakest piece. Stopping on a refusal is needed, because the same piece would
        // be chosen again without end; with no spares left the bag simply stays fuller than
        // wanted.
        if (spare.empty() || !in_hands.sell(spare.back()->inventory_index())) return;
    }
}

// What one more level costs in gold, or nothing at the last level.
std::optional<double> level_price(unit_ref in_unit) {
    const obj::unit_base_stat* base = nullptr;
    double exp = 0;
    // Both branches only fetch the base stats and the experience so far, and the price is then
    // worked out the same way. The hero's experience belongs to the current outfit.
    if (in_unit.is_hero()) {
        const auto* hero = obj::hero_table::getInstance().get_data();
        const auto* set = obj::outfit::current_info();
        if (!hero || !set) return std::nullopt;
        base = &hero->base_stat;
        exp = set->exp();
    } else {
        const obj::pet_info* pet = pet_info_manager::getInstance().get_item(in_unit.pet_index());
        if (!pet) return std::nullopt;
        const obj::pet_data* const row = obj::pet_table::getInstance().get_data_using_index(pet->index());
        if (!row) return std::nullopt;
        base = &row->base_stat();
        exp = pet->exp();
    }
    const auto& levels = unit_level::unit_level_manager::getInstance();
    const unit_level::unit_level_data next = unit_level::calc_level_data(*base, exp);
    // A next threshold that is not above the present experience means there is no further level.
    // Otherwise only the gap is paid for: at 120 experience with the next level at 200, the price
    // is that of 80.
    if (next.next_exp() <= exp) return std::nullopt;
    return levels.calc_cost(next.next_exp() - exp);
}

int level_of(unit_ref in_unit) {
    return in_unit.is_hero() ? obj::hero_manager::getInstance().level()
                             : pet_info_manager::getInstance().get_level(in_unit.pet_index());
}

// The gold that the cards and the forge leave buys levels, always for the lowest of the team.
void buy_levels(hands& in_hands) {
    std::vector<unit_ref> team{unit_ref::hero()};
    for (const int pet : pet_info_manager::getInstance().use_index_data())
        if (pet >= 0) team.push_back(unit_ref::pet(pet));
    for (;;) {
        // Must come before the search below: it drops units with no further level, so the price of
        // the one chosen can be read without a check. Done every turn, as a purchase may have
        // reached the last level.
        std::erase_if(team, [](unit_ref in_unit) { return !level_price(in_unit); });
        const auto lowest = std::ranges::min_element(team, {}, level_of);
        // If the lowest unit cannot be paid for, buying stops altogether instead of passing to
        // another. On a tie the first in the team wins: levels 12, 9, 9 become 12, 10, 9 and then
        // 12, 10, 10.
        if (lowest == team.end() || gold() < *level_price(*lowest) + GOLD_FOR_PICKS ||
            !in_hands.level_up(lowest->pet_index()))
            return;
    }
}

double worth(const rebirth_piece_info* in_piece) {
    double sum = 0;
    for (const obj::stat_data& stat : in_piece->stat_vec()) sum += STAT_WORTH[stat.index()] * stat.value();
    return sum;
}

// The strongest pieces first, each on the first of the hero and the fielded pets that has the points left for it.
void use_rebirth_pieces(hands& in_hands) {
    std::vector<unit_ref> team{unit_ref::hero()};
    for (const int pet : pet_info_manager::getInstance().use_index_data())
        if (pet >= 0) team.push_back(unit_ref::pet(pet));
    // A list of its own, so that using a piece cannot disturb the loop if the manager's list
    // shrinks.
    std::vector<const rebirth_piece_info*> pieces;
    for (const rebirth_piece_info* piece : rebirth_piece::rebirth_piece_info_manager::getInstance().item_vec())
        pieces.push_back(piece);
    // The lambda picks the overload; the bare name worth would be ambiguous here.
    std::ranges::stable_sort(pieces, std::greater(),
                             [](const rebirth_piece_info* in_piece) { return worth(in_piece); });
    for (const rebirth_piece_info* piece : pieces) {
        // The points are asked for again with each piece, so earlier uses count. Reaching the
        // maximum exactly is allowed: if it were 10, a unit at 8 could take a piece of 2 but not
        // one of 3.
        const auto room = std::ranges::find_if(team, [&](unit_ref in_unit) {
            return ui::popups::level_up::rebirth_point(in_unit) + piece->point() <=
                   rebirth_piece::rebirth_piece_enum::MAX_REBITH_POINT;
        });
        // Goes on instead of stopping, since a weaker piece may need fewer points and still fit.
        if (room == team.end()) continue;
        const auto target = ui::popups::level_up::rebirth_target(*room);
        if (target) in_hands.use_rebirth_piece(piece->index(), target->first, target->second);
    }
}

} // namespace

// A negative result means that no card was drawn; 0 is a valid one.
bool rule_hands::pick_card() { return card::card_manager::getInstance().pick_normal() >= 0; }

bool rule_hands::buy_deck(int in_deck) { return deck_manager::getInstance().buy(in_deck); }

// The answers of the single placements are ignored, and only the reward decides whether the deck
// counts as completed.
bool rule_hands::complete_deck(int in_deck) {
    for (const int card : deck_row(in_deck)->card_index_vec())
        deck_manager::getInstance().equip_card(in_deck, card, -1);
    return deck_manager::getInstance().receive_reward(in_deck, false);
}

bool rule_hands::wear(const gear_slot& in_place, int in_inventory_index) {
    return equipment_manager::getInstance().set_equip(in_place.slot, in_place.unit_type, in_place.unit_index,
                                                      in_inventory_index, true, false);
}

bool rule_hands::reinforce(int in_main, int in_material) {
    auto& pieces = equipment::info::equipment_info_manager::getInstance();
    return reinforcement_manager::getInstance().reinforcement(pieces.get_item_using_inventory_index(in_main),
                                                              pieces.get_item_using_inventory_index(in_material), false,
                                                              false);
}

bool rule_hands::level_up(int in_pet_index) {
    return in_pet_index < 0 ? obj::hero_manager::getInstance().level_up()
                            : obj::pet_manager::getInstance().level_up(in_pet_index);
}

bool rule_hands::use_rebirth_piece(int in_piece, int in_unit_type, int in_unit_index) {
    return rebirth_piece::rebirth_piece_manager::getInstance().use_piece(in_piece, in_unit_type, in_unit_index);
}

// A sale that brings in nothing counts as not done, which ends the loop in clear_out_bag.
bool rule_hands::sell(int in_inventory_index) {
    return equipment_manager::getInstance().sell(in_inventory_index, true, true, true, true, true) > 0;
}

bool rule_hands::field_pet(int in_slot, int in_pet) {
    return pet_info_manager::getInstance().set_use_pet(in_slot, in_pet);
}

bool rule_hands::reserve_pet(int in_slot, int in_pet) {
    return pet_info_manager::getInstance().set_sub_use_pet(in_slot, in_pet);
}

// The order matters. Pets come before gear because only fielded pets have places to dress; gear
// comes before the forge so that the pieces kept are the ones improved; the forge comes before the
// sale so that spares can serve as material first; and levels come after the sale to use its gold.
void run_errands(hands& in_hands) {
    collect_cards(in_hands);
    choose_pets(in_hands);
    dress_team(in_hands);
    reinforce_gear(in_hands);
    clear_out_bag(in_hands);
    buy_levels(in_hands);
    use_rebirth_pieces(in_hands);
    // A level or a piece may open better gear.
    dress_team(in_hands);
}

} // namespace packbound::drive
