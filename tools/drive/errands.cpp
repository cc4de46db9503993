#include "tools/drive/errands.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/user/user_data.h"
#include "game/obj/hero/logic/hero_manager.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/unit/stat/stat_enum.h"

#include <algorithm>

namespace packbound::drive {
namespace {

using namespace logic;
using namespace equipment::equipment_enum;
using deck::deck_manager;
using deck::data::deck_data;
using deck::info::deck_info_manager;
using equipment::equipment_manager;
using equipment::info::equipment_info;
using obj::pet_info_manager;
using obj::unit_enum::UNIT_TYPE_HERO;
using obj::unit_enum::UNIT_TYPE_PET;

// No pick is bought with less than this, so that a deck can always be paid for.
constexpr double GOLD_FOR_PICKS = 50'000;
constexpr int FREE_PLACES = 20;
// What one of each stat is worth in points of attack, by stat index.
constexpr double STAT_WORTH[] = {1, 1, 0.15, 200, 200, 100, 0, 0.1};
constexpr double OPTION_WORTH = 10;

const deck_data* deck_row(int in_deck) { return deck::data::local_data::getInstance().get_data_using_index(in_deck); }

// Those owned and those on sale, but for the blacksmith's tools.
std::vector<const deck_data*> wanted_decks() {
    std::vector<const deck_data*> rows = deck_manager::getInstance().get_shop_item_vec();
    std::erase_if(rows, [](const deck_data* in_row) {
        return deck_manager::getInstance().is_locked(in_row) || in_row->type == deck::deck_enum::TYPE_HAMMER ||
               in_row->type == deck::deck_enum::TYPE_SHORT_SWORD;
    });
    for (const auto& owned : deck_info_manager::getInstance().dic()) rows.insert(rows.begin(), deck_row(owned.first));
    return rows;
}

bool has_cards_for(const deck_data* in_row) {
    return deck_manager::getInstance().get_progress_ratio_using_data(in_row, true) >= 1;
}

void collect_cards(hands& in_hands) {
    const auto gold = [] { return user::user_data::getInstance().gold(); };
    const auto needs_a_pick = [](const deck_data* in_row) {
        return in_row->type != deck::deck_enum::TYPE_BOSS && in_row->is_sale() && !has_cards_for(in_row);
    };
    if (gold() >= GOLD_FOR_PICKS && std::ranges::any_of(wanted_decks(), needs_a_pick)) in_hands.pick_card();

    for (const deck_data* row : wanted_decks()) {
        if (!has_cards_for(row)) continue;
        if (deck_info_manager::getInstance().get_item(row->index) ||
            (gold() >= row->cost_value && in_hands.buy_deck(row->index)))
            in_hands.complete_deck(row->index);
    }
}

double strength(const obj::pet_info* in_pet) {
    const obj::unit_stat stat = *in_pet->base_stat();
    return stat.attack() + stat.defence() + stat.hp * STAT_WORTH[obj::stat_enum::INDEX_HP];
}

void choose_pets(hands& in_hands) {
    auto& pets = pet_info_manager::getInstance();
    for (const obj::pet_info* pet : pets.data()) {
        if (pets.is_using_pet(pet->index())) continue;
        const auto strength_of = [&](int in_pet) { return in_pet < 0 ? 0 : strength(pets.get_item(in_pet)); };
        const auto& team = pets.use_index_data();
        const auto weakest = std::ranges::min_element(team, {}, strength_of);
        if (strength(pet) > strength_of(*weakest))
            in_hands.field_pet(static_cast<int>(weakest - team.begin()), pet->index());
    }
    for (int slot = 0; slot < std::ssize(pets.sub_use_index_data()); ++slot) {
        if (pets.get_sub_use_index(slot) < 0 && pets.not_using_pet_index() >= 0)
            in_hands.reserve_pet(slot, pets.not_using_pet_index());
    }
}

double worth(const equipment_info* in_piece) {
    if (!in_piece) return 0;
    double sum = OPTION_WORTH * in_piece->ability_size();
    for (const obj::stat_data& stat : in_piece->stat_vec())
        sum += STAT_WORTH[stat.index] * in_piece->get_stat_include_reinforcement_using_index(stat.index)->value;
    return sum;
}

std::vector<equipment_info*> spare_pieces(int in_type) {
    auto pieces = equipment::info::equipment_info_manager::getInstance().get_item_vec(in_type);
    std::erase_if(pieces, [](const equipment_info* in_piece) {
        return equipment_manager::getInstance().is_equipped_using_info(in_piece) ||
               is_croong_hammer(in_piece->equipment_index()) || is_billy_short_sword(in_piece->equipment_index());
    });
    std::ranges::stable_sort(pieces, std::greater(), worth);
    return pieces;
}

void improve(hands& in_hands, const gear_slot& in_place, int in_level) {
    const auto& gear = equipment_manager::getInstance();
    const double worn = worth(gear.get_equipped_info(in_place.slot, in_place.unit_type, in_place.unit_index));
    for (const equipment_info* piece : spare_pieces(piece_type_of_slot(in_place.slot))) {
        if (worth(piece) <= worn) return;
        if (gear.is_enable_equip(in_place.unit_type, in_place.unit_index, in_level, piece->inventory_index(),
                                 in_place.slot, true) != EQUIP_RESULT_OK)
            continue;
        in_hands.wear(in_place, piece->inventory_index());
        return;
    }
}

void dress_team(hands& in_hands) {
    const int hero = dress::full_set::full_set_manager::getInstance().current_full_set_index();
    for (const int slot : PIECE_TYPES)
        improve(in_hands, {UNIT_TYPE_HERO, hero, slot}, obj::hero_manager::getInstance().level());
    const auto& pets = pet_info_manager::getInstance();
    for (const int slot : {TYPE_ACCESSORY, TYPE_ACCESSORY2}) {
        for (const int pet : pets.use_index_data())
            if (pet >= 0) improve(in_hands, {UNIT_TYPE_PET, pet, slot}, pets.get_level(pet));
    }
}

void clear_out_bag(hands& in_hands) {
    while (!stat_obj::stat_obj_manager::getInstance().has_room_for(FREE_PLACES)) {
        const std::vector<equipment_info*> spare = spare_pieces(TYPE_ALL);
        if (spare.empty() || !in_hands.sell(spare.back()->inventory_index())) return;
    }
}

} // namespace

bool rule_hands::pick_card() { return card::card_manager::getInstance().pick_normal() >= 0; }

bool rule_hands::buy_deck(int in_deck) { return deck_manager::getInstance().buy(in_deck); }

bool rule_hands::complete_deck(int in_deck) {
    for (const int card : deck_row(in_deck)->card_index_vec) deck_manager::getInstance().equip_card(in_deck, card);
    return deck_manager::getInstance().receive_reward(in_deck, false);
}

bool rule_hands::wear(const gear_slot& in_place, int in_inventory_index) {
    return equipment_manager::getInstance().set_equip(in_place.slot, in_place.unit_type, in_place.unit_index,
                                                      in_inventory_index, true, false);
}

bool rule_hands::sell(int in_inventory_index) { return equipment_manager::getInstance().sell(in_inventory_index) > 0; }

bool rule_hands::field_pet(int in_slot, int in_pet) {
    return pet_info_manager::getInstance().set_use_pet(in_slot, in_pet);
}

bool rule_hands::reserve_pet(int in_slot, int in_pet) {
    return pet_info_manager::getInstance().set_sub_use_pet(in_slot, in_pet);
}

void run_errands(hands& in_hands) {
    collect_cards(in_hands);
    choose_pets(in_hands);
    dress_team(in_hands);
    clear_out_bag(in_hands);
}

} // namespace packbound::drive
