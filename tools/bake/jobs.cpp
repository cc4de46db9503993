/*
 * Gathers the jobs of all four content folders into one list before any of them runs, so that
 * clashing outputs and leftover files can be judged across the whole content.
 */
#include "tools/bake/jobs.h"

namespace bake {

oven_tally bake_content(const fs::path& in_content, const oven_settings& in_settings, report& in_report) {
    if (!fs::is_directory(in_content)) fail(in_content.string() + " is not a folder");
    std::vector<job> jobs;
    add_sound_jobs(in_content / "audio", jobs, in_report); // the slowest start first
    add_art_jobs(in_content / "art", jobs, in_report);
    add_table_jobs(in_content / "tables", jobs, in_report);
    add_text_jobs(in_content / "text", jobs, in_report);
    return run_jobs(jobs, in_settings, in_report);
}

} // namespace bake
