#pragma once

#include "tools/bake/source.h"

#include <cstdint>
#include <functional>

namespace bake {

/// A running hash of everything that decides a baked file's bytes.
class digest {
public:
    void add(std::string_view in_bytes);
    void add(double in_value);
    std::string text() const;

private:
    void mix(std::uint64_t in_value);

    /// Raised whenever the baker itself starts to make other bytes from the same sources.
    static constexpr std::uint64_t BAKER_VERSION = 1;
    std::uint64_t state_ = 0xcbf29ce484222325 + BAKER_VERSION;
};

/// The slow half of a job, and the hash by which its result is remembered.
struct recipe {
    digest inputs;
    std::function<std::vector<std::string>()> make; ///< the bytes of each output, in order
};

/// A few files that are baked together. `prepare` is the quick half: it reads the sources.
struct job {
    location where;
    words outputs;
    std::function<recipe()> prepare;
};

/// A job whose one file is already known.
job ready_job(const location& in_where, const std::string& in_output, std::string in_bytes);

/// Whether the path contains one of the words; no words select everything.
bool is_selected(std::string_view in_path, const words& in_selection);

struct oven_settings {
    fs::path assets;
    fs::path cache; ///< empty for none
    words selection;
};

struct oven_tally {
    int made = 0;
    int cached = 0;
    int unchanged = 0;
};

/// Brings the assets folder up to date with the jobs, on all cores, and removes what no job makes any more.
oven_tally run_jobs(const std::vector<job>& in_jobs, const oven_settings& in_settings, report& in_report);

} // namespace bake
