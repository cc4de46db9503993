/*
 * Reads the command line and either bakes a content folder or writes one overview picture. Faults
 * in single sources are gathered in a report and printed at the end, while an exception stops the
 * run at once. The exit status is 2 for arguments that make no sense, 1 after any error and 0
 * otherwise.
 */
#include "tools/bake/art/sheets.h"
#include "tools/bake/jobs.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr const char* USAGE = R"(usage: packbound_bake CONTENT ASSETS [WORD...]
       packbound_bake CONTENT --sheet|--strip OUT.png [zoom=N] WORD...
       packbound_bake CONTENT --draw OUT.png [zoom=N] DRAWING...
)";

const std::map<std::string, bake::sheet_kind> SHEET_OPTIONS{
    {"--sheet", bake::sheet_kind::contact}, {"--strip", bake::sheet_kind::strip}, {"--draw", bake::sheet_kind::sketch}};

/// False when the arguments make no sense.
bool run(const bake::words& in_arguments, bake::report& in_report) {
    if (in_arguments.size() < 2) return false;
    const bake::fs::path content = in_arguments[0];
    if (const auto option = SHEET_OPTIONS.find(in_arguments[1]); option != SHEET_OPTIONS.end()) {
        if (in_arguments.size() < 4) return false;
        const bake::words wanted(in_arguments.begin() + 3, in_arguments.end());
        // The picture is drawn in full before the file is written, so a drawing that throws leaves
        // an older file alone.
        bake::write_file(in_arguments[2], bake::draw_sheet(content / "art", option->second, wanted, in_report));
        return true;
    }
    // Comes after the lookup above, so that a mistyped option is not taken for the assets folder.
    if (in_arguments[1].starts_with('-')) return false;
    const char* cache = std::getenv("PACKBOUND_BAKE_CACHE");
    // Without the variable the cache path is empty, which makes the oven write straight into the
    // assets.
    const bake::oven_settings settings{
        in_arguments[1], cache != nullptr ? cache : "", {in_arguments.begin() + 2, in_arguments.end()}};
    const bake::oven_tally tally = bake::bake_content(content, settings, in_report);
    std::printf("%d baked, %d from the cache, %d unchanged\n", tally.made, tally.cached, tally.unchanged);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    bake::report faults;
    int status = 0;
    try {
        if (!run({argv + 1, argv + argc}, faults)) {
            std::fputs(USAGE, stderr);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        status = 1;
    }
    // Also reached after an exception, so faults reported before it are still shown.
    for (const std::string& fault : faults.faults()) std::fprintf(stderr, "error: %s\n", fault.c_str());
    return faults.faults().empty() ? status : 1;
}
