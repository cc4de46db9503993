#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/json.h"
#include "tests/support/engine_test.h"

/// The baked tables, loaded by the game's readers and also laid out cell by cell so that a fault can be placed.
class content_test : public engine_test {
protected:
    struct cell {
        std::string_view table;
        int row_position;
        const engine::json* row;
        std::string key;

        const engine::json& value() const { return (*row)[key]; }
        int number() const { return value().as_int(); }
        /// The cell of the same slot: "r2_i" beside "r2_t" for the suffix "i".
        cell beside(std::string_view in_suffix) const;
        /// Table, row, key and value.
        std::string place() const;
    };

    content_test();

    const std::vector<engine::json>& rows(std::string_view in_table) const;
    /// Every cell under a key, in which '#' stands for a number. "stage_data" means all four difficulties.
    std::vector<cell> cells(std::string_view in_table, std::string_view in_key) const;
    /// Those of them that are not empty, as a negative number is.
    std::vector<cell> filled_cells(std::string_view in_table, std::string_view in_key) const;
    std::set<int> numbers(std::string_view in_table, std::string_view in_key) const;

    /// Whether the game finds that row. A table that its mode reads on demand answers from its document.
    bool has_row(std::string_view in_table, int in_index) const;
    /// The row with that index, or null.
    const engine::json& row(std::string_view in_table, int in_index) const;

    std::map<std::string_view, engine::json> documents;
};
