#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

using words = std::vector<std::string>;

/// A place in a source file.
struct location {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// A fault that already knows where it stands. Any other exception gets its place from `at`.
class source_error : public std::runtime_error {
public:
    source_error(const location& in_where, const std::string& in_cause)
        : std::runtime_error(in_where.text() + ": " + in_cause) {}
};

[[noreturn]] void fail(const std::string& in_cause);

/// Runs the step and blames its failure on that place.
template <class Step> auto at(const location& in_where, Step&& in_step) {
    try {
        return in_step();
    } catch (const source_error&) {
        throw;
    } catch (const std::exception& error) {
        throw source_error(in_where, error.what());
    }
}

/// Collects the faults of a bake from all threads, each once.
class report {
public:
    /// Runs the step; a failure is noted and answered with false.
    template <class Step> bool attempt(const location& in_where, Step&& in_step) {
        try {
            at(in_where, in_step);
            return true;
        } catch (const source_error& error) {
            const std::lock_guard lock(mutex_);
            faults_.insert(error.what());
            return false;
        }
    }

    const std::set<std::string>& faults() const { return faults_; }

private:
    std::mutex mutex_;
    std::set<std::string> faults_;
};

struct source_line {
    location where;
    std::string text;
};

std::string read_file(const fs::path& in_path);
/// Replaces the file in one step, making its folder if need be.
void write_file(const fs::path& in_path, std::string_view in_bytes);
/// The files with that extension anywhere below the folder, sorted.
std::vector<fs::path> find_files(const fs::path& in_folder, std::string_view in_extension);
/// The lines that are neither blank nor comments.
std::vector<source_line> read_lines(const fs::path& in_path);

/// Where the word that starts at `in_start` ends: at a blank or one of `in_stops` outside quotes and brackets.
std::size_t word_end(std::string_view in_text, std::size_t in_start, std::string_view in_stops = "");
words split_words(std::string_view in_text);
words split(std::string_view in_text, char in_separator);
std::string unquote(std::string_view in_word);

struct assignment {
    std::string key;
    std::string value;
};
/// Reads `key=value`.
std::optional<assignment> as_assignment(std::string_view in_word);
std::optional<double> as_number(std::string_view in_word);
double to_number(std::string_view in_word);
/// The shortest plain form, to four decimals.
std::string number_text(double in_value);
std::string json_string(std::string_view in_text);
/// A JSON array with one element a line.
std::string json_array(const words& in_elements);
/// The UTF-8 byte-order mark that some shipped documents begin with.
inline const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace bake
