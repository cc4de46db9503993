#pragma once

#include <string>

#include "engine/runtime/json.h"

namespace packbound::obj {

/// One row of the item table. Its name and description are kept as the names of their texts and read in the current
/// language.
class item_data {
public:
    unsigned index = 0;
    unsigned type = 0;
    std::string name() const;
    std::string desc() const;
    /// -1 when the item is not for sale.
    int cost_type = -1;
    /// The price at hero level 1, and what each further level adds.
    double cost_min = 0;
    double cost_add = 0;
    int cooltime = 0;
    double ratio = 0;
    std::string icon_file_path;

    void load(const engine::json& in_row);

private:
    std::string name_id_;
    std::string desc_id_;
};

} // namespace packbound::obj
