/*
 * Fills the sandbox's monster list from the monster table by handing one fill function to the
 * shared list template.
 */
#pragma once

#include "game/obj/monster/logic/data/local_data.h"
#include "game/stages/test/controller/select_list.h"

namespace packbound::stages::test::controller::monster_select {

using item = select::select_item;

inline void add_monsters(std::vector<unit_choice>& out_choices) {
    // The empty prefix leaves each name as the table gives it.
    select::add_choices<obj::monster_table>(out_choices, controller_abstract::TYPE_MONSTER, {});
}

/// Every monster of the table, in its order.
class list : public select::select_list<add_monsters> {
public:
    using select_list::select_list;
};

} // namespace packbound::stages::test::controller::monster_select
