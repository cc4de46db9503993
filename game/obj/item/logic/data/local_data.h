/*
 * Ties the shared table reader to the "item" rows, parsed as item_data, and gives the singleton
 * its short name item_table.
 */
#pragma once

#include "game/common_lib/data/table_reader.h"
#include "game/obj/item/logic/data/item_data.h"

namespace packbound::obj::item::logic::data {

/// The item table.
class local_data : public table_reader<item_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("item") {}
};

} // namespace packbound::obj::item::logic::data

namespace packbound::obj {
using item_table = item::logic::data::local_data;
}
