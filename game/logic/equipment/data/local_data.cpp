/*
 * Answers queries on the equipment table by design, type and grade. Switched-off rows are taken
 * out in prepare_rows, so the queries need no test for them. A piece's type is held by its design,
 * not by its own row, so the query by type also reads the design table.
 */
#include "game/logic/equipment/data/local_data.h"

#include "game/logic/equipment/base_data/local_data.h"

namespace packbound::logic::equipment::data {

namespace {
/// The grade of a row that is switched off.
constexpr int DISABLED_GRADE = -1;
} // namespace

void local_data::prepare_rows(std::vector<equipment_data>& in_rows) {
    std::erase_if(in_rows, [](const equipment_data& in_row) { return in_row.grade() == DISABLED_GRADE; });
}

const equipment_data* local_data::get_data_using_base_index(int in_base_index) const {
    return find([in_base_index](const equipment_data& in_row) { return in_row.base_index() == in_base_index; });
}

std::optional<std::vector<const equipment_data*>> local_data::get_data_vec_using_base_index(int in_base_index) const {
    // Keeps two cases apart: nullopt for a question that cannot be answered, and an empty list for
    // a design that has no rows.
    if (in_base_index < 0 || data().empty()) return std::nullopt;
    return filter([in_base_index](const equipment_data& in_row) { return in_row.base_index() == in_base_index; });
}

std::optional<std::vector<const equipment_data*>>
local_data::get_data_vec_using_type_and_grade(unsigned in_type, unsigned in_grade) const {
    if (data().empty()) return std::nullopt;
    return filter([in_type, in_grade](const equipment_data& in_row) {
        // Comparing the grade first spares rows of other grades the search for their design.
        if (static_cast<unsigned>(in_row.grade()) != in_grade) return false;
        const auto* base = base_data::local_data::getInstance().get_data_using_index(in_row.base_index());
        // A row whose design is not in the table is left out and does not fail the query.
        return base && static_cast<unsigned>(base->type()) == in_type;
    });
}

} // namespace packbound::logic::equipment::data
