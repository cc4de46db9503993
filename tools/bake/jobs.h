#pragma once

#include "tools/bake/oven.h"

namespace bake {

// Each reads one folder of the content, reports what is broken and adds jobs for the rest.
void add_table_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report);
void add_text_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report);
void add_sound_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report);
void add_art_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report);

/// Bakes a whole content folder.
oven_tally bake_content(const fs::path& in_content, const oven_settings& in_settings, report& in_report);

} // namespace bake
