/*
 * Runs jobs on several threads and redoes only those whose inputs have changed. Each job is
 * prepared to get a hash of its inputs, which is compared with the ledger, then looked up in the
 * optional cache, and only then made. The ledger and the tally are shared under a mutex, while
 * file locks keep other processes away from the same assets or cache entry. Once all threads have
 * ended, outdated files are removed and the ledger is written.
 */
#include "tools/bake/oven.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <map>
#include <thread>

namespace bake {
namespace {

constexpr const char* LEDGER_NAME = ".baked";

/// Keeps other bakers, in any process, out of the same work until it is done.
class file_lock {
public:
    explicit file_lock(const fs::path& in_path) : handle_(open(in_path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        if (handle_ < 0) fail("cannot write " + in_path.string());
        // Waits until the lock is free. Closing the handle gives it up, and the lock file itself
        // stays on disk.
        flock(handle_, LOCK_EX);
    }
    ~file_lock() { close(handle_); }
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;

private:
    int handle_;
};

void link_or_copy(const fs::path& in_from, const fs::path& in_to) {
    fs::create_directories(in_to.parent_path());
    // A link cannot replace an existing file. Removing the old one, rather than writing into it,
    // also spares a cache entry that shares its contents through a link.
    fs::remove(in_to);
    std::error_code error;
    fs::create_hard_link(in_from, in_to, error);
    // Links fail between file systems, for example, and a copy serves then.
    if (error) fs::copy_file(in_from, in_to);
}

/// One run over the jobs. The ledger remembers from which hash each file of the assets folder was made.
class oven {
public:
    explicit oven(const oven_settings& in_settings) : settings_(in_settings) {
        if (!fs::exists(settings_.assets / LEDGER_NAME)) return;
        for (const source_line& line : read_lines(settings_.assets / LEDGER_NAME)) {
            // Only the first blank divides hash from path, so a path may contain blanks itself.
            const std::size_t blank = line.text.find(' ');
            ledger_[line.text.substr(blank + 1)] = line.text.substr(0, blank);
        }
    }

    // The mutex is not held while files are made, so jobs can run side by side. A job that throws
    // never reaches the ledger update and is tried again next time.
    void run(const job& in_job) {
        const recipe prepared = in_job.prepare();
        const std::string hash = prepared.inputs.text();
        int oven_tally::*outcome = &oven_tally::unchanged;
        if (!is_current(in_job, hash)) {
            outcome = produce(in_job, prepared, hash) ? &oven_tally::made : &oven_tally::cached;
        }
        const std::lock_guard lock(mutex_);
        ++(tally_.*outcome);
        for (const std::string& output : in_job.outputs) ledger_[output] = hash;
    }

    // Touches only files that the ledger knows, so others in the folder stay. It takes no lock and
    // must wait until the workers are done.
    void remove_all_but(const std::map<std::string, location>& in_outputs) {
        std::erase_if(ledger_, [&](const auto& entry) {
            if (in_outputs.contains(entry.first)) return false;
            fs::remove(settings_.assets / entry.first);
            return true;
        });
    }

    oven_tally finish() const {
        std::string text;
        for (const auto& [output, hash] : ledger_) text += hash + " " + output + "\n";
        write_file(settings_.assets / LEDGER_NAME, text);
        return tally_;
    }

private:
    // One missing or outdated output is enough to redo the whole job, so a file deleted by hand
    // comes back.
    bool is_current(const job& in_job, const std::string& in_hash) {
        const std::lock_guard lock(mutex_);
        return std::all_of(in_job.outputs.begin(), in_job.outputs.end(), [&](const std::string& output) {
            const auto entry = ledger_.find(output);
            return entry != ledger_.end() && entry->second == in_hash && fs::exists(settings_.assets / output);
        });
    }

    /// Puts the job's files in place; false when the cache had them.
    bool produce(const job& in_job, const recipe& in_recipe, const std::string& in_hash) const {
        std::vector<fs::path> targets;
        for (const std::string& output : in_job.outputs) targets.push_back(settings_.assets / output);
        if (settings_.cache.empty()) {
            make(in_recipe, targets);
            return true;
        }
        // The first two digits name the subfolder, so hash `3fa9...` has its first file at
        // `3f/3fa9...-0`.
        const fs::path folder = settings_.cache / in_hash.substr(0, 2);
        fs::create_directories(folder);
        std::vector<fs::path> stored;
        for (std::size_t i = 0; i < targets.size(); ++i) stored.push_back(folder / (in_hash + "-" + std::to_string(i)));

        const file_lock lock(folder / (in_hash + ".lock"));
        // Files are stored in order, so a last one that exists means that those before it were
        // written. Asking under the lock lets a second baker find what the first has just made.
        const bool missing = !fs::exists(stored.back());
        if (missing) make(in_recipe, stored);
        for (std::size_t i = 0; i < targets.size(); ++i) link_or_copy(stored[i], targets[i]);
        return missing;
    }

    static void make(const recipe& in_recipe, const std::vector<fs::path>& in_paths) {
        const std::vector<std::string> files = in_recipe.make();
        for (std::size_t i = 0; i < files.size(); ++i) {
            // Only neighbours are compared: for contents A, A, B, A the second file is a link and
            // the fourth is written anew.
            if (i > 0 && files[i] == files[i - 1])
                link_or_copy(in_paths[i - 1], in_paths[i]);
            else
                write_file(in_paths[i], files[i]);
        }
    }

    const oven_settings& settings_;
    std::mutex mutex_;
    std::map<std::string, std::string> ledger_;
    oven_tally tally_;
};

} // namespace

void digest::mix(std::uint64_t in_value) {
    state_ = (state_ ^ in_value) * 0x9e3779b97f4a7c15;
    // Multiplying carries bits only upwards, so the high ones are folded back into the low.
    state_ ^= state_ >> 29;
}

void digest::add(std::string_view in_bytes) {
    for (const char c : in_bytes) mix(static_cast<unsigned char>(c));
    // The length marks where a piece ends, so "ab", "c" and "a", "bc" give different hashes.
    mix(in_bytes.size());
}

// Swaps the two halves, since simple numbers have only zeros in the low one: 1.0 is 3FF00000
// 00000000 and becomes 00000000 3FF00000.
void digest::add(double in_value) { mix(std::rotl(std::bit_cast<std::uint64_t>(in_value), 32)); }

std::string digest::text() const {
    std::string hex;
    // Writes all 16 digits, highest first and with leading zeros, so hashes have one length.
    for (int shift = 60; shift >= 0; shift -= 4) hex += "0123456789abcdef"[(state_ >> shift) & 15];
    return hex;
}

// For contents that are already complete: the bytes serve as both input and output, and the recipe
// keeps its own copy.
job ready_job(const location& in_where, const std::string& in_output, std::string in_bytes) {
    return {in_where, {in_output}, [bytes = std::move(in_bytes)] {
                recipe result{{}, [bytes] { return std::vector{bytes}; }};
                result.inputs.add(bytes);
                return result;
            }};
}

bool is_selected(std::string_view in_path, const words& in_selection) {
    return in_selection.empty() || std::any_of(in_selection.begin(), in_selection.end(), [&](const std::string& word) {
               return in_path.find(word) != std::string_view::npos;
           });
}

oven_tally run_jobs(const std::vector<job>& in_jobs, const oven_settings& in_settings, report& in_report) {
    std::map<std::string, location> outputs;
    std::vector<const job*> wanted;
    // Outputs of unselected jobs are recorded too, or a partial run would delete their files. When
    // two jobs claim one output, the later is reported and dropped. Selection looks only at a
    // job's first output.
    for (const job& each : in_jobs) {
        const bool unique = in_report.attempt(each.where, [&] {
            for (const std::string& output : each.outputs) {
                const auto [earlier, is_new] = outputs.emplace(output, each.where);
                if (!is_new) fail(output + " is already made at " + earlier->second.text());
            }
        });
        if (unique && is_selected(each.outputs.front(), in_settings.selection)) wanted.push_back(&each);
    }

    fs::create_directories(in_settings.assets);
    // Taken before the oven reads the ledger and held until finish has written it, so two runs
    // cannot mix their entries.
    const file_lock lock(in_settings.assets / ".lock");
    oven baking(in_settings);
    std::atomic<std::size_t> next = 0;
    // The number of processors may be reported as 0, and at least one worker is needed.
    std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            // The atomic counter hands each index to one worker. Jobs run inside attempt because
            // an exception that left a thread would end the process.
            for (std::size_t i = next++; i < wanted.size(); i = next++) {
                in_report.attempt(wanted[i]->where, [&] { baking.run(*wanted[i]); });
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    // A broken source may hide jobs, whose last good files should stay.
    if (in_report.faults().empty()) baking.remove_all_but(outputs);
    // Written even after faults, so the jobs that succeeded count as done next time.
    return baking.finish();
}

} // namespace bake
