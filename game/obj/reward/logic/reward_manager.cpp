/*
 * Grants rewards and decides which of them a stage may offer. take_reward switches on the kind and
 * hands the reward to the singleton that keeps such things; equipment and cubes pass through
 * helpers that check the inventory first and roll a record if none was supplied. is_enable_take
 * changes nothing: it lets the repeatable kinds through, turns down decks and skills by what the
 * player has, and leaves the rest to a search of the stage's floor range.
 */
#include "game/obj/reward/logic/reward_manager.h"

#include <algorithm>

#include "engine/runtime/numbers.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/cube/cube_card/cube_card_info_manager.h"
#include "game/logic/cube/cube_manager.h"
#include "game/logic/cube/data/local_data.h"
#include "game/logic/cube/info/cube_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/logic/log/log_enum.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stage_data/info/stage_data_info_manager.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/user/user_data.h"
#include "game/logic/util/chance.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::obj {

using logic::card::info::card_info_manager;
using logic::cube::cube_manager;
using logic::cube::cube_card::cube_card_info_manager;
using logic::cube::info::cube_info_manager;
using logic::deck::deck_manager;
using logic::deck::info::deck_info_manager;
using logic::equipment::equipment_manager;
using logic::equipment::equipment_card::equipment_card_info_manager;
using logic::equipment::info::equipment_info_manager;
using logic::ingredient::ingredient_info_manager;
using logic::skill::skill_manager;
using logic::skill::info::skill_info_manager;
using logic::stage_data::stage_data_manager;
using logic::stage_data::info::stage_data_info_manager;
using logic::stat_obj::stat_obj_manager;
using logic::story_note::story_note_data_manager;
using logic::user::user_data;
using deck_table = logic::deck::data::local_data;
using equipment_table = logic::equipment::data::local_data;
using cube_table = logic::cube::data::local_data;

namespace {

// Draws one index from the candidates and passes on the result of taking it. The empty check
// stands before the draw, so with no candidates the answer is false and nothing is picked from an
// empty list.
bool take_random_pet() {
    auto& pets = pet_manager::getInstance();
    const std::vector<int> candidates = pick_enable_pet_indexes();
    return !candidates.empty() && pets.take(chance::any_of(candidates));
}

/// A deck drops only while the player can come by it in no other way.
bool is_deck_closed(int in_index) {
    const auto* row = deck_table::getInstance().get_data_using_index(in_index);
    // An index without a row does not count as closed, so is_enable_take goes on to the range
    // search for it.
    if (!row) return false;
    auto& decks = deck_info_manager::getInstance();
    // One of the three is enough to close a deck. It stays open only while it is incomplete, has
    // no item in the manager and its row is still locked.
    return decks.is_complete(in_index) || decks.get_item(in_index) || !deck_manager::getInstance().is_locked(row);
}

} // namespace

bool reward_manager::take_reward(int in_type, int in_index, double in_value, engine::object* in_additional) {
    // The whole number serves the kinds that are counted, such as items, ingredients and cards.
    // Gold, rubies and keys are given the unconverted value.
    const int count = engine::to_int(in_value);
    switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX:
        user_data::getInstance().gold_add(in_value, logic::log::log_enum::GOODS_REASON_GOLD_BOX_TAKE);
        return true;
    case reward_enum::TYPE_RUBY:
        user_data::getInstance().ruby_add(in_value, logic::log::log_enum::GOODS_REASON_RUBY_TAKE);
        return true;
    case reward_enum::TYPE_KEY: return user_data::getInstance().key_add(in_value, "take");
    case reward_enum::TYPE_CARD:
        return card_info_manager::getInstance().add_item(in_index, -1, 0, true, true) != nullptr;
    case reward_enum::TYPE_DECK: return deck_manager::getInstance().take(in_index, false);
    case reward_enum::TYPE_PET: return pet_manager::getInstance().take(in_index);
    // The index plays no part for this kind, since the pet is drawn at random.
    case reward_enum::TYPE_PET_CARD: return take_random_pet();
    case reward_enum::TYPE_SKILL: return skill_manager::getInstance().take(in_index);
    case reward_enum::TYPE_ITEM: return item_manager::getInstance().take_item(in_index, count, true);
    // Only the count is handed on here, while equipment cards and cube cards also need the index.
    case reward_enum::TYPE_ITEM_CARD: return item_manager::getInstance().take_card(count);
    case reward_enum::TYPE_STORY_NOTE:
        story_note_data_manager::getInstance().push_data(in_index, true, true);
        return true;
    case reward_enum::TYPE_INGREDIENT:
        return ingredient_info_manager::getInstance().take_item(in_index, count, true, true);
    case reward_enum::TYPE_EQUIPMENT:
        // The cast gives null both for no attachment and for an object of another class. In either
        // case the helper rolls a new piece from the index.
        return take_reward_equipment(in_index, dynamic_cast<equipment_info*>(in_additional));
    case reward_enum::TYPE_EQUIPMENT_USING_BASE_INDEX: {
        // A base without rows grants nothing, before the inventory is looked at.
        const int equipment_index =
            equipment_manager::getInstance().get_random_equipment_index_using_base_index(in_index);
        // The base index only leads to a row, so the piece is rolled anew and an attachment is
        // ignored for this kind.
        return equipment_index != -1 && take_reward_equipment(equipment_index, nullptr);
    }
    case reward_enum::TYPE_EQUIPMENT_CARD: return equipment_card_info_manager::getInstance().take_card(in_index, count);
    case reward_enum::TYPE_CUBE: return take_reward_cube(in_index, dynamic_cast<cube_info*>(in_additional));
    case reward_enum::TYPE_CUBE_CARD: return cube_card_info_manager::getInstance().take_card(in_index, count);
    // Kinds without a case end here ungranted: TYPE_GOLD, TYPE_EQUIPMENT_SET, TYPE_REBIRTH_PIECE
    // and TYPE_DECK_RANDOM, as well as unknown or negative numbers.
    default: return false;
    }
}

bool reward_manager::take_reward_equipment(int in_equipment_index, equipment_info* in_rolled) {
    // The check comes before both paths, so a full inventory refuses a piece that is already
    // rolled too, and no new piece is made in vain.
    if (stat_obj_manager::getInstance().check_inventory_max(false)) return false;
    if (in_rolled) return equipment_manager::getInstance().take(in_rolled);
    // A piece is rolled only from a row of the table.
    const engine::ref<equipment_info> piece = equipment_info_manager::getInstance().make_info_using_data(
        equipment_table::getInstance().get_data_using_index(in_equipment_index));
    // The local reference keeps the new piece alive during the call. A null piece grants nothing.
    return piece && equipment_manager::getInstance().take(piece.get());
}

// Works like take_reward_equipment and asks the same inventory check, so a full inventory stops
// cubes and equipment alike.
bool reward_manager::take_reward_cube(int in_cube_index, cube_info* in_rolled) {
    if (stat_obj_manager::getInstance().check_inventory_max(false)) return false;
    if (in_rolled) return cube_manager::getInstance().take(in_rolled);
    const engine::ref<cube_info> cube = cube_info_manager::getInstance().make_info_using_data(
        cube_table::getInstance().get_data_using_index(in_cube_index));
    return cube && cube_manager::getInstance().take(cube.get());
}

bool reward_manager::is_enable_take(int in_level, int in_stage, const reward_data& in_reward) const {
    // This must come first: a repeatable kind would otherwise be turned down once a stage of the
    // range had given it. Rubies are not among these kinds and go on to the range search.
    if (is_enable_duplicate_type(in_reward.type())) return true;
    if (in_reward.type() == reward_enum::TYPE_DECK && is_deck_closed(in_reward.index())) return false;
    // A skill that already has an entry is turned down whatever the range has given, because a
    // stage outside the range may have been its source.
    if (in_reward.type() == reward_enum::TYPE_SKILL && skill_info_manager::getInstance().get_item(in_reward.index()))
        return false;
    // Other kinds, such as pets, items and cubes, have no test of their own and depend on this
    // search alone.
    return !is_exist_reward_in_range(in_level, in_stage, in_reward);
}

bool reward_manager::is_exist_reward_in_range(int in_level, int in_stage, const reward_data& in_reward) const {
    // The floor's first and last stage are both derived from in_stage, so all stages of one floor
    // share the same answer for a given reward.
    const auto rows = stage_data_manager::getInstance().get_stage_data_vec_using_range(
        in_level, stage_data_manager::get_stage_lv_floor_start(in_stage),
        stage_data_manager::get_stage_lv_floor_end(in_stage));
    // Without rows nothing counts as given, so is_enable_take lets the reward through.
    if (!rows) return false;
    // Stops at the first stage that has given the reward. Only the type and index are compared;
    // the value and ratio play no part, so 5 and 50 of the same item count as the same reward.
    return std::any_of(rows->begin(), rows->end(), [&](const logic::stage_data::data::stage_data* in_row) {
        return stage_data_info_manager::getInstance().is_exist_reward(in_level, in_row->stage(), in_reward.type(),
                                                                      in_reward.index());
    });
}

} // namespace packbound::obj
