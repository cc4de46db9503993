/*
 * Loads the baked tables twice over for each test: as plain documents to search, and through the
 * game's own readers. The queries build on one another: numbers() narrows filled_cells(), which
 * narrows cells(), while row() searches rows(). Cells point into the documents, so these must stay
 * unchanged while a cell is in use.
 */
#include "tests/content/content_test.h"

#include <cctype>

#include "game/app/registries.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/registry.h"
#include "tests/support/embed_names.h"

using namespace packbound;

namespace {

// A run of digits becomes a single '#', so "r12_i" and "r2_i" both turn into "r#_i".
std::string with_numbers_hidden(std::string_view in_key) {
    std::string pattern;
    for (const char letter : in_key) {
        if (std::isdigit(letter) == 0) {
            pattern += letter;
        } else if (!pattern.ends_with('#')) {
            pattern += '#';
        }
    }
    return pattern;
}

} // namespace

content_test::cell content_test::cell::beside(std::string_view in_suffix) const {
    // A key without an underscore is replaced whole: rfind() gives npos, and adding 1 wraps it to
    // 0.
    return {table, row_position, row, key.substr(0, key.rfind('_') + 1).append(in_suffix)};
}

std::string content_test::cell::place() const {
    return std::string(table) + ", row " + std::to_string(row_position) + ", " + key + " = " + value().dump();
}

content_test::content_test() {
    const auto read = [this](std::string_view in_name) {
        // A document that cannot be decoded is kept as an empty one.
        documents[in_name] = decode_document(in_name).value_or(engine::json());
    };
    for (const std::string_view name : EMBED_DOCUMENTS) {
        if (!name.starts_with("lang_")) read(name);
    }
    // The loop below walks the registry, so the tables must be registered first.
    app::register_tables();
    for (const auto& [name, reader] : registry::getInstance().tables) EXPECT_TRUE(reader->load_data()) << name;
}

const std::vector<engine::json>& content_test::rows(std::string_view in_table) const {
    // An unknown table name throws std::out_of_range.
    return documents.at(in_table).elements();
}

std::vector<content_test::cell> content_test::cells(std::string_view in_table, std::string_view in_key) const {
    std::vector<cell> found;
    for (const auto& [name, document] : documents) {
        if (in_table == "stage_data" ? !name.starts_with(in_table) : name != in_table) continue;
        for (int position = 0; position < document.size(); ++position) {
            for (const engine::json::member& member : document[position].members()) {
                if (with_numbers_hidden(member.key) != in_key) continue;
                found.push_back({name, position, &document[position], member.key});
            }
        }
    }
    // Without this, a mistyped key would let a test pass over nothing.
    EXPECT_FALSE(found.empty()) << in_table << " has no key " << in_key;
    return found;
}

std::vector<content_test::cell> content_test::filled_cells(std::string_view in_table, std::string_view in_key) const {
    std::vector<cell> found = cells(in_table, in_key);
    // Zero counts as filled.
    std::erase_if(found, [](const cell& in_cell) { return in_cell.number() < 0; });
    return found;
}

std::set<int> content_test::numbers(std::string_view in_table, std::string_view in_key) const {
    std::set<int> found;
    for (const cell& each : filled_cells(in_table, in_key)) found.insert(each.number());
    return found;
}

bool content_test::has_row(std::string_view in_table, int in_index) const {
    const auto& readers = registry::getInstance().tables;
    // The reader's answer comes first; the document is asked only when no reader is registered.
    const auto reader = readers.find(in_table);
    return reader != readers.end() ? reader->second->has_row(in_index) : !row(in_table, in_index).is_null();
}

const engine::json& content_test::row(std::string_view in_table, int in_index) const {
    // Static, so that the returned reference outlives the call.
    static const engine::json none;
    for (const engine::json& each : rows(in_table)) {
        if (each["i"].as_int(-1) == in_index) return each;
    }
    return none;
}
