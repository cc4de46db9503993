#include "game/obj/reward/ui/reward_icons.h"

#include "game/common_lib/image/image_manager.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::obj {
namespace {

using namespace reward_enum;

constexpr const char* INGREDIENT_FRAMES[] = {"ingredient/stone", "ingredient/tear", "ingredient/cube",
                                             "ingredient/red_stone"};

engine::texture* card_icon(int in_index) {
    const auto* const card = logic::card::data::local_data::getInstance().get_data_using_index(in_index);
    if (!card) return nullptr;
    return common_texture(card->type == logic::card::card_enum::TYPE_BOSS ? "reward_icon/card_boss"
                                                                          : "reward_icon/card");
}

} // namespace

engine::texture* get_reward_icon_texture(int in_type, int in_index) {
    switch (in_type) {
    case TYPE_CARD: return card_icon(in_index);
    case TYPE_DECK: return common_texture("reward_icon/deck");
    case TYPE_SKILL: return common_texture("reward_icon/skill");
    case TYPE_INGREDIENT:
        return in_index >= 0 && in_index < std::ssize(INGREDIENT_FRAMES) ? common_texture(INGREDIENT_FRAMES[in_index])
                                                                         : nullptr;
    default: return get_reward_icon_texture_ingame(in_type);
    }
}

engine::texture* get_reward_icon_texture_ingame(int in_type) {
    switch (in_type) {
    case TYPE_GOLD_BOX: return common_texture("reward_icon/gold_box");
    case TYPE_RUBY: return common_texture("reward_icon/ruby");
    case TYPE_CARD: return common_texture("reward_icon/card");
    case TYPE_GOLD: return common_texture("gold");
    case TYPE_STORY_NOTE: return common_texture("reward_icon/story_note");
    case TYPE_KEY: return common_texture("reward_icon/key");
    default: return nullptr;
    }
}

} // namespace packbound::obj
