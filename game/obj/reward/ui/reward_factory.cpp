#include "game/obj/reward/ui/reward_factory.h"

#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/item/reward_items.h"

namespace packbound::obj {
namespace {

/// The reward as a kind keeps it: its type, the index where the kind has one, and its amount.
reward_data kept(const reward_data& in_reward, int in_index, double in_value) {
    return {in_reward.type(), in_index, in_value, in_reward.ratio(), in_reward.additional_data()};
}

} // namespace

engine::ref<reward_abstract> reward_factory::make(reward_list* in_owner, int in_type, int in_index, double in_value,
                                                  engine::ref<engine::object> in_additional_data) const {
    const reward_data reward{in_type, in_index, in_value, 1, std::move(in_additional_data)};
    const int index = reward.index();
    switch (reward.type()) {
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_RUBY: return engine::make<reward_goods>(in_owner, reward);
    case reward_enum::TYPE_EQUIPMENT_CARD: return engine::make<reward_equipment_card>(in_owner, kept(reward, index, 1));
    case reward_enum::TYPE_GOLD: return engine::make<reward_coin>(in_owner, kept(reward, 0, reward.value()));
    case reward_enum::TYPE_EQUIPMENT: return engine::make<reward_equipment>(in_owner, kept(reward, -1, 1));
    case reward_enum::TYPE_ITEM_CARD: return engine::make<reward_item_card>(in_owner, kept(reward, 0, 1));
    case reward_enum::TYPE_REBIRTH_PIECE: return engine::make<reward_rebirth_piece>(in_owner, kept(reward, index, 1));
    case reward_enum::TYPE_INGREDIENT: return engine::make<reward_ingredient>(in_owner, kept(reward, index, 1));
    case reward_enum::TYPE_CUBE: return engine::make<reward_cube>(in_owner, kept(reward, index, 1));
    default: return engine::make<reward_img>(in_owner, reward);
    }
}

} // namespace packbound::obj
