/*
 * Builds reinforcement rows from JSON and finds the row for a grade and a target level.
 */
#include "game/logic/blacksmith/reinforcement/data/local_data.h"

#include "game/logic/equipment/equipment_enum.h"

namespace packbound::logic::blacksmith::reinforcement::data {

reinforcement_data reinforcement_data::from_json(const engine::json& in_row) {
    return {static_cast<unsigned>(in_row["gd"].as_int()), static_cast<unsigned>(in_row["l"].as_int()),
            in_row["g"].as_number(), in_row["a_r"].as_number(), in_row["a_p_r"].as_number()};
}

const reinforcement_data* local_data::get_data_using_grade_lv(int in_grade, int in_lv) const {
    // Variants of a grade share one letter and therefore one set of rows.
    const int letter = equipment::equipment_enum::get_total_grade(in_grade);
    // Negatives must go before the casts below, which would turn them into huge unsigned values.
    if (letter < 0 || in_lv < 0) return nullptr;
    return find([letter, in_lv](const reinforcement_data& in_row) {
        return in_row.grade() == static_cast<unsigned>(letter) && in_row.level() == static_cast<unsigned>(in_lv);
    });
}

} // namespace packbound::logic::blacksmith::reinforcement::data
