#pragma once

#include <array>
#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/deck/data/deck_data.h"
#include "game/logic/deck/deck_enum.h"

namespace packbound::logic::deck::data {

/// The deck table, without the rows that have no card.
class local_data : public table_reader<deck_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("deck") {}

    /// The decks of a type in the order in which they become available; null for a type that is none.
    const std::vector<const deck_data*>* get_data_vec_using_type(int in_type) const;
    const deck_data* get_data_include_card(int in_card_index) const;
    const deck_data* get_data_include_reward(int in_reward_type, int in_reward_index) const;

private:
    /// Types 0 to 5, from `deck_enum::TYPE_ITEM` to `deck_enum::TYPE_SHORT_SWORD`.
    static constexpr int TYPE_COUNT = deck_enum::TYPE_SHORT_SWORD + 1;

    void start_rows() override;
    bool reads_row_by_row() const override { return true; }
    bool keeps_row(const deck_data& in_row) const override;
    void file_row(const deck_data& in_row) override;
    void file_rows(const std::vector<deck_data>& in_rows) override;

    std::array<std::vector<const deck_data*>, TYPE_COUNT> by_type_;
};

} // namespace packbound::logic::deck::data
