#pragma once

#include "engine/runtime/singleton.h"
#include "game/logic/card/card_enum.h"

namespace packbound::logic::card {

/// The chances of a pet card and of an equipment card in each kind of pick. The picks read them at every draw.
class card_prob_manager : public engine::singleton<card_prob_manager> {
public:
    double prob_pick_normal_pet = card_enum::PICK_NORMAL_PROB_PET;
    double prob_pick_normal_equipment = card_enum::PICK_NORMAL_PROB_EQUIPMENT;
    double prob_pick_3_pet = card_enum::PICK_3_PROB_PET;
    double prob_pick_3_equipment = card_enum::PICK_3_PROB_EQUIPMENT;
    /// For rolling the select offer.
    double prob_pick_select_pet = card_enum::PICK_SELECT_PROB_PET;
    double prob_pick_select_equipment = card_enum::PICK_SELECT_PROB_EQUIPMENT;
};

} // namespace packbound::logic::card
