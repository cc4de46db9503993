/*
 * Lists a disassembly's counts by type, leaving out what was not gained.
 */
#include "game/logic/blacksmith/disassemble/disassemble_result_data.h"

#include "game/logic/ingredient/ingredient_enum.h"

namespace packbound::logic::blacksmith::disassemble {

using namespace ingredient::ingredient_enum;

std::vector<blacksmith_type_value_data> disassemble_result_data::item_vec() const {
    std::vector<blacksmith_type_value_data> items{
        {TYPE_A, count_type_a}, {TYPE_B, count_type_b}, {TYPE_C, count_type_c}, {TYPE_D, count_type_d}};
    // Erasing keeps the order of the rest: counts 0, 2, 0, 5 leave B with 2, then D with 5.
    std::erase_if(items, [](const blacksmith_type_value_data& in_item) { return in_item.count() <= 0; });
    return items;
}

} // namespace packbound::logic::blacksmith::disassemble
