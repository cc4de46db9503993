/*
 * Declares the record that the card table's reader hands out by pointer: load takes a row's JSON,
 * the short column keys stand beside the fields, and callers pick rows by type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/json.h"

namespace packbound::logic::card::data {

/// One row of the card table.
struct card_data {
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_NAME = "n";
    static constexpr const char* KEY_NAME_SUB_TYPE = "n_s_t";
    static constexpr const char* KEY_TYPE = "g";

    std::uint32_t index = 0;
    std::string name_id;
    int name_sub_type = 0;
    int type = 0;
    std::string filename_big;
    std::string filename_small;

    void load(const engine::json& in_row);
    std::string name() const;
};

} // namespace packbound::logic::card::data
