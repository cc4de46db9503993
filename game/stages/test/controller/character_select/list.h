#pragma once

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/stages/test/controller/select_list.h"

namespace packbound::stages::test::controller {

namespace character_select {

using item = select::select_item;

/// Every costume set for the hero, then every pet, each in its table's order.
class list : public select::select_list<item> {
protected:
    void init() override {
        select_list::init();
        std::vector<unit_choice> team;
        select::add_choices<logic::dress::full_set::data::local_data>(team, controller_abstract::TYPE_HERO, "영웅 - ");
        select::add_choices<obj::pet_table>(team, controller_abstract::TYPE_PET, "용병 - ");
        make_list(std::move(team));
    }
};

} // namespace character_select

} // namespace packbound::stages::test::controller
