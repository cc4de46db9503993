/*
 * Picks the class of drop for a reward type and passes on only the arguments that class uses. An
 * index or amount that a kind does not use is replaced by a fixed one.
 */
#include "game/obj/reward/ui/reward_factory.h"

#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/item/reward_items.h"

namespace packbound::obj {

engine::ref<reward_abstract> reward_factory::make(reward_list* in_owner, int in_type, int in_index, double in_value,
                                                  engine::ref<engine::object> in_additional_data) const {
    // Each kind keeps the type, the index where it has one, and the amount that it shows.
    switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_RUBY: return engine::make<reward_goods>(in_owner, in_type, in_index, in_value);
    // The amount is fixed at 1: an in_value of 5 still makes a drop of one card.
    case reward_enum::TYPE_EQUIPMENT_CARD: return engine::make<reward_equipment_card>(in_owner, in_type, in_index, 1);
    case reward_enum::TYPE_GOLD: return engine::make<reward_coin>(in_owner, in_type, 0, in_value);
    case reward_enum::TYPE_EQUIPMENT:
        // The caller's index is dropped for -1; the piece itself travels in the additional data.
        return engine::make<reward_equipment>(in_owner, in_type, -1, 1, std::move(in_additional_data));
    case reward_enum::TYPE_ITEM_CARD: return engine::make<reward_item_card>(in_owner, in_type, 0, 1);
    case reward_enum::TYPE_REBIRTH_PIECE:
        return engine::make<reward_rebirth_piece>(in_owner, in_type, in_index, 1, std::move(in_additional_data));
    case reward_enum::TYPE_INGREDIENT: return engine::make<reward_ingredient>(in_owner, in_type, in_index, 1);
    case reward_enum::TYPE_CUBE:
        return engine::make<reward_cube>(in_owner, in_type, in_index, 1, std::move(in_additional_data));
    // A type without a case is not refused here. The caller finds out from is_init_ok whether the
    // drop has a picture.
    default: return engine::make<reward_img>(in_owner, in_type, in_index, in_value);
    }
}

} // namespace packbound::obj
