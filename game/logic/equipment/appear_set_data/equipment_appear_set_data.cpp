/*
 * Reads a table row into a compact list of possible drops and rolls for at most one of them. The
 * positions that random_index answers are those that get_data_using_index takes.
 */
#include "game/logic/equipment/appear_set_data/equipment_appear_set_data.h"

#include <numeric>

#include "game/logic/util/chance.h"
#include "game/logic/util/lists.h"
#include "game/logic/util/text_format.h"
#include "game/obj/reward/logic/reward_enum.h"

namespace packbound::logic::equipment::appear_set_data {

namespace {
constexpr int DROP_COLUMNS = 5;
}

bool equipment_appear_set_data::load(const engine::json& in_row) {
    index_ = static_cast<unsigned>(in_row["i"].as_int());
    for (int number = 1; number <= DROP_COLUMNS; ++number) {
        const int equipment_index = in_row[fill_text("o{0}_i", number)].as_int(-1);
        const double ratio = in_row[fill_text("o{0}_r", number)].as_number();
        // A column without a piece or without a chance leaves no gap: with only columns 1 and 3
        // filled, the drop of column 3 sits at position 1.
        if (equipment_index >= 0 && ratio > 0)
            reward_vec_.push_back({obj::reward_enum::TYPE_EQUIPMENT, equipment_index, 1, ratio});
    }
    return true;
}

const obj::reward_data* equipment_appear_set_data::get_data_using_index(int in_position) const {
    return lists::at(reward_vec_, in_position);
}

int equipment_appear_set_data::random_index() const {
    std::vector<int> untried(reward_vec_.size());
    std::iota(untried.begin(), untried.end(), 0);
    while (!untried.empty()) {
        const int position = chance::take(untried);
        // Each drop is rolled afresh, so the ratios need not add up to 1; two drops of 0.5 both
        // miss about one time in four, which ends in -1.
        if (engine::random() <= reward_vec_[position].ratio()) return position;
    }
    return -1;
}

} // namespace packbound::logic::equipment::appear_set_data
