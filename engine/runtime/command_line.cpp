/*
 * Turns the words of a command line into named values, and a text such as "768x1365" into a screen
 * size. The constructor does all the parsing; the queries only read what it stored. Parsing stops
 * at the first faulty word, so options before it keep their values and those after it are missing.
 */
#include "engine/runtime/command_line.h"

#include "engine/runtime/numbers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int SHORTEST_SIDE = 240;
constexpr int LONGEST_SIDE = 4096;

} // namespace

command_line::command_line(int in_count, const char* const* in_words, const std::vector<std::string_view>& in_names) {
    for (int at = 1; at < in_count && error_.empty(); ++at) {
        const std::string word = in_words[at];
        if (word == "--help")
            wants_help_ = true;
        else if (!word.starts_with("--") ||
                 std::find(in_names.begin(), in_names.end(), word.substr(2)) == in_names.end())
            error_ = "unknown option " + word;
        else if (++at == in_count)
            error_ = word + " needs a value";
        else
            values_[word.substr(2)] = in_words[at];
    }
}

std::string command_line::value(const std::string& in_name, const std::string& in_default) const {
    return has(in_name) ? values_.at(in_name) : in_default;
}

std::optional<screen_size> parse_screen_size(std::string_view in_text) {
    const std::size_t cross = in_text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const screen_size size{to_int(parse_number(in_text.substr(0, cross))),
                           to_int(parse_number(in_text.substr(cross + 1)))};
    // As height must be at least width, both sides end up between 240 and 4096: 768x1365 passes,
    // 1365x768 does not.
    if (size.width < SHORTEST_SIDE || size.height < size.width || size.height > LONGEST_SIDE) return std::nullopt;
    return size;
}

} // namespace engine
