/*
 * Finds the picture that stands for a reward. There are two sources: frames of the common atlas,
 * chosen by type and sometimes index, and picture addresses read from the data tables.
 * set_reward_pic decides which source a type uses and hands the result to the picture widget,
 * while the two texture getters serve callers that want a frame only.
 */
#include "game/obj/reward/logic/reward_manager.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/common_lib/image/image_manager.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/skill/data/local_data.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::obj {
namespace {

using frames = embed_image_common_name;

// The position in this array is the ingredient's reward index, so the order must match the data: 0
// is the stone, 2 the cube. Add new frames at the end.
constexpr const char* INGREDIENT_FRAMES[] = {frames::ingredient_stone, frames::ingredient_tear, frames::ingredient_cube,
                                             frames::ingredient_red_stone};

// The card's row is needed to tell a boss card from an ordinary one, so an index without a row
// gives null rather than the ordinary frame.
engine::texture* card_icon(int in_index) {
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_index);
    if (!card) return nullptr;
    return common_texture(card->type == logic::card::card_enum::TYPE_BOSS ? frames::reward_icon_card_boss
                                                                          : frames::reward_icon_card);
}

// Some tables offer the path as a method and others as a plain field. The choice is made at
// compile time for each table, and the branch that does not fit is never compiled.
template <class Table> std::string icon_path(int in_index) {
    const auto* const row = Table::getInstance().get_data_using_index(in_index);
    if (!row) return {};
    if constexpr (requires { row->icon_file_path(); })
        return row->icon_file_path();
    else
        return row->icon_file_path;
}

/// The address of a pet's, a skill's, a piece's or an item's picture; empty for other kinds and for a missing row.
std::string get_reward_pic_path(int in_type, int in_index, bool in_is_small_pic) {
    if (in_type == reward_enum::TYPE_SKILL) return icon_path<logic::skill::data::local_data>(in_index);
    if (in_type == reward_enum::TYPE_ITEM) return icon_path<item_table>(in_index);
    // Only pets have a separate small picture; the other kinds ignore in_is_small_pic.
    if (in_type == reward_enum::TYPE_PET) {
        if (const pet_data* const pet = pet_table::getInstance().get_data_using_index(in_index))
            return in_is_small_pic ? pet->file_small_path() : pet->file_path();
    } else if (in_type == reward_enum::TYPE_EQUIPMENT) {
        // Takes two lookups: the piece's row names a base row, and the base row holds the path. If
        // either is missing the address is empty.
        if (const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_index))
            return icon_path<logic::equipment::base_data::local_data>(row->base_index());
    }
    return {};
}

} // namespace

// Handles the kinds whose frame depends on the index or that are not in the in-game set, and
// leaves the rest to get_reward_icon_texture_ingame. Null means that the kind has no frame.
engine::texture* reward_manager::get_reward_icon_texture(int in_type, int in_index) const {
    switch (in_type) {
    case reward_enum::TYPE_CARD: return card_icon(in_index);
    case reward_enum::TYPE_DECK: return common_texture(frames::reward_icon_deck);
    case reward_enum::TYPE_SKILL: return common_texture(frames::reward_icon_skill);
    case reward_enum::TYPE_INGREDIENT:
        // Guards the array at both ends: with four frames, -1 and 4 both give null.
        return in_index >= 0 && in_index < std::ssize(INGREDIENT_FRAMES) ? common_texture(INGREDIENT_FRAMES[in_index])
                                                                         : nullptr;
    default: return get_reward_icon_texture_ingame(in_type);
    }
}

// Knows no index, so a boss card gets the ordinary card frame here.
engine::texture* reward_manager::get_reward_icon_texture_ingame(int in_type) const {
    switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX: return common_texture(frames::reward_icon_gold_box);
    case reward_enum::TYPE_RUBY: return common_texture(frames::reward_icon_ruby);
    case reward_enum::TYPE_CARD: return common_texture(frames::reward_icon_card);
    case reward_enum::TYPE_GOLD: return common_texture(frames::gold);
    case reward_enum::TYPE_STORY_NOTE: return common_texture(frames::reward_icon_story_note);
    case reward_enum::TYPE_KEY: return common_texture(frames::reward_icon_key);
    default: return nullptr;
    }
}

bool reward_manager::set_reward_pic(user_pic* in_pic, int in_type, int in_index, bool in_is_small_pic) const {
    if (!in_pic) return false;
    if (in_type == reward_enum::TYPE_PET || in_type == reward_enum::TYPE_SKILL ||
        in_type == reward_enum::TYPE_EQUIPMENT || in_type == reward_enum::TYPE_ITEM)
        return in_pic->set_pic_using_url({}, get_reward_pic_path(in_type, in_index, in_is_small_pic));
    // Kinds that count as gold are shown as the gold box, whatever their own frame would be.
    return in_pic->set_pic_using_texture(get_reward_icon_texture(
        reward_manager::is_gold_type(in_type) ? reward_enum::TYPE_GOLD_BOX : in_type, in_index));
}

} // namespace packbound::obj
