#pragma once

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/stages/test/controller/select_list.h"

namespace packbound::stages::test::controller::character_select {

using item = select::select_item;

inline void add_team(std::vector<unit_choice>& out_choices) {
    select::add_choices<logic::dress::full_set::data::local_data>(out_choices, controller_abstract::TYPE_HERO,
                                                                  "영웅 - ");
    select::add_choices<obj::pet_table>(out_choices, controller_abstract::TYPE_PET, "용병 - ");
}

/// Every costume set for the hero, then every pet, each in its table's order.
class list : public select::select_list<add_team> {
public:
    using select_list::select_list;
};

} // namespace packbound::stages::test::controller::character_select
