#pragma once

#include <algorithm>
#include <vector>

#include "game/common_lib/data/table_reader.h"
#include "game/logic/shop/shop_enum.h"

namespace packbound::logic::shop::shop_item_data {

namespace detail {
inline unsigned as_unsigned(const engine::json& in_field) { return static_cast<unsigned>(in_field.as_int()); }
} // namespace detail

/// One row of the price table.
struct shop_item_data {
    unsigned type = shop_enum::TYPE_NONE;
    unsigned category = 0;
    unsigned pay_type = 0;
    double cost = 0;
    /// How much one purchase gives.
    unsigned value = 0;

    static shop_item_data from_json(const engine::json& in_row) {
        using detail::as_unsigned;
        return {as_unsigned(in_row["t"]), as_unsigned(in_row["cg"]), as_unsigned(in_row["c_t"]),
                in_row["c"].as_number(), as_unsigned(in_row["v"])};
    }
};

/// The price table.
class local_data : public table_reader<shop_item_data>, public engine::singleton<local_data> {
public:
    local_data() : table_reader("shop_item_data") {}

    /// Of two rows for the same goods the later one holds.
    const shop_item_data* get_item(unsigned in_goods_type) const {
        const auto found = std::find_if(data().rbegin(), data().rend(),
                                        [&](const auto& in_row) { return in_row.type == in_goods_type; });
        return found == data().rend() ? nullptr : &*found;
    }
};

} // namespace packbound::logic::shop::shop_item_data
