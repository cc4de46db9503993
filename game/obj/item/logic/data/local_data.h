#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/obj/item/logic/data/item_data.h"

namespace packbound::obj {

/// The item table.
class item_table : public table_reader<item_data>, public engine::singleton<item_table> {
public:
    item_table() : table_reader("item") {}
};

} // namespace packbound::obj
