#pragma once

#include "game/obj/monster/logic/data/local_data.h"
#include "game/stages/test/controller/select_list.h"

namespace packbound::stages::test::controller {

namespace monster_select {

using item = select::select_item;

/// Every monster of the table, in its order.
class list : public select::select_list<item> {
protected:
    void init() override {
        select_list::init();
        std::vector<unit_choice> monsters;
        select::add_choices<obj::monster_table>(monsters, controller_abstract::TYPE_MONSTER, {});
        make_list(std::move(monsters));
    }
};

} // namespace monster_select

} // namespace packbound::stages::test::controller
