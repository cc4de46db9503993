#include "game/logic/deck/data/local_data.h"

#include <algorithm>
#include <tuple>

#include "game/logic/deck/deck_enum.h"

namespace packbound::logic::deck::data {

const std::vector<const deck_data*>* local_data::get_data_vec_using_type(int in_type) const {
    if (in_type < 0 || in_type >= TYPE_COUNT) return nullptr;
    return &by_type_[in_type];
}

const deck_data* local_data::get_data_include_card(int in_card_index) const {
    return find([&](const deck_data& in_row) { return in_row.is_include_card(in_card_index); });
}

const deck_data* local_data::get_data_include_reward(int in_reward_type, int in_reward_index) const {
    return find([&](const deck_data& in_row) {
        return in_row.reward_type() == in_reward_type && in_row.reward_index() == in_reward_index;
    });
}

void local_data::start_rows() {
    // Each pass starts the six lists afresh with the map, so a second reading lists every deck once.
    for (auto& rows : by_type_) rows.clear();
}

bool local_data::keeps_row(const deck_data& in_row) const {
    // A deck without a card enters neither the map nor a list.
    return !in_row.card_index_vec().empty();
}

void local_data::file_row(const deck_data& in_row) {
    // A kept row joins its type's list once it stands in the map; a row of another type stands in the map only.
    if (in_row.type() >= 0 && in_row.type() < TYPE_COUNT) by_type_[in_row.type()].push_back(&in_row);
}

void local_data::file_rows(const std::vector<deck_data>& /*in_rows*/) {
    // Each list in the order in which its decks become available.
    const auto order = [](const deck_data* in_row) {
        return std::tuple{in_row->appear_level(), in_row->appear_stage_level(), in_row->type_order()};
    };
    for (auto& rows : by_type_) {
        if (rows.empty()) continue;
        std::stable_sort(rows.begin(), rows.end(),
                         [&](auto* in_left, auto* in_right) { return order(in_left) < order(in_right); });
    }
}

} // namespace packbound::logic::deck::data
