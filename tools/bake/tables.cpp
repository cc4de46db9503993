#include "tools/bake/jobs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace {

/// The tables that ship with a UTF-8 byte-order mark ahead of their text, as the game's readers expect of them.
constexpr std::string_view MARKED_TABLES[] = {
    "ability",       "card",    "deck",        "dungeon_cube", "dungeon_special", "dungeon", "equipment_base",
    "equipment_sub", "fullset", "game_object", "item",         "monster",         "pet",     "skill"};

void check_table(const fs::path& in_path, const std::string& in_text) {
    try {
        if (!nlohmann::json::parse(in_text).is_array()) fail("a table is an array of records");
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view before = std::string_view(in_text).substr(0, error.byte - 1);
        const auto line = static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
        throw source_error({in_path.string(), line}, error.what());
    }
}

} // namespace

void add_table_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report) {
    for (const fs::path& path : find_files(in_folder, ".json")) {
        const location where{path.string(), 1};
        in_report.attempt(where, [&] {
            std::string text = read_file(path);
            check_table(path, text);
            if (std::ranges::find(MARKED_TABLES, path.stem().string()) != std::end(MARKED_TABLES))
                text.insert(0, BYTE_ORDER_MARK);
            out_jobs.push_back(ready_job(where, "data/" + path.filename().string(), std::move(text)));
        });
    }
}

} // namespace bake
