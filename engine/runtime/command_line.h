#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A program's `--name value` options.
class command_line {
public:
    // `in_names` are the options that exist, without their dashes. `--help` always does.
    command_line(int in_count, const char* const* in_words, const std::vector<std::string_view>& in_names);

    // What was wrong with the words; empty when nothing was.
    const std::string& error() const { return error_; }
    bool wants_help() const { return wants_help_; }
    bool has(const std::string& in_name) const { return values_.contains(in_name); }
    std::string value(const std::string& in_name, const std::string& in_default = {}) const;

private:
    std::map<std::string, std::string> values_;
    std::string error_;
    bool wants_help_ = false;
};

struct screen_size {
    int width = 0;
    int height = 0;
};

// Reads "768x1365"; nothing for any other form, or for a size that no portrait screen has.
std::optional<screen_size> parse_screen_size(std::string_view in_text);

} // namespace engine
