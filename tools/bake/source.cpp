#include "tools/bake/source.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>

namespace bake {

void fail(const std::string& in_cause) { throw std::runtime_error(in_cause); }

std::string read_file(const fs::path& in_path) {
    std::ifstream file(in_path, std::ios::binary);
    if (!file) fail("cannot read " + in_path.string());
    std::string bytes(fs::file_size(in_path), '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void write_file(const fs::path& in_path, std::string_view in_bytes) {
    if (in_path.has_parent_path()) fs::create_directories(in_path.parent_path());
    const fs::path draft = in_path.string() + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(in_bytes.data(), std::ssize(in_bytes));
    file.close();
    if (!file) fail("cannot write " + in_path.string());
    fs::rename(draft, in_path);
}

std::vector<fs::path> find_files(const fs::path& in_folder, std::string_view in_extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(in_folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(in_folder)) {
        if (entry.path().extension() == in_extension) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<source_line> read_lines(const fs::path& in_path) {
    std::vector<source_line> lines;
    int number = 0;
    for (std::string& text : split(read_file(in_path), '\n')) {
        ++number;
        if (text.ends_with('\r')) text.pop_back();
        const std::size_t first = text.find_first_not_of(" \t");
        if (first != std::string::npos && text[first] != '#') {
            lines.push_back({{in_path.string(), number}, std::move(text)});
        }
    }
    return lines;
}

std::size_t word_end(std::string_view in_text, std::size_t in_start, std::string_view in_stops) {
    int depth = 0;
    bool quoted = false;
    std::size_t end = in_start;
    for (; end < in_text.size(); ++end) {
        const char c = in_text[end];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            end += c == '\\' ? 1 : 0;
        else if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (depth == 0 && (c == ' ' || c == '\t' || in_stops.find(c) != std::string_view::npos))
            break;
    }
    if (quoted) fail("a quote is not closed");
    if (depth != 0) fail("brackets do not match");
    return end;
}

words split_words(std::string_view in_text) {
    words found;
    std::size_t start = 0;
    while ((start = in_text.find_first_not_of(" \t", start)) != std::string_view::npos) {
        const std::size_t end = word_end(in_text, start);
        found.emplace_back(in_text.substr(start, end - start));
        start = end;
    }
    return found;
}

words split(std::string_view in_text, char in_separator) {
    words found;
    for (std::size_t start = 0; start <= in_text.size();) {
        const std::size_t end = std::min(in_text.find(in_separator, start), in_text.size());
        found.emplace_back(in_text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

std::string unquote(std::string_view in_word) {
    const bool quoted = in_word.size() >= 2 && in_word.front() == '"' && in_word.back() == '"';
    return std::string(quoted ? in_word.substr(1, in_word.size() - 2) : in_word);
}

std::optional<assignment> as_assignment(std::string_view in_word) {
    const auto is_name = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
    const auto end = std::find_if_not(in_word.begin(), in_word.end(), is_name);
    if (end == in_word.begin() || end == in_word.end() || *end != '=') return std::nullopt;
    return assignment{{in_word.begin(), end}, {end + 1, in_word.end()}};
}

std::optional<double> as_number(std::string_view in_word) {
    double value = 0;
    const char* end = in_word.data() + in_word.size();
    const auto result = std::from_chars(in_word.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

double to_number(std::string_view in_word) {
    const auto value = as_number(in_word);
    if (!value) fail("'" + std::string(in_word) + "' is not a number");
    return *value;
}

std::string number_text(double in_value) {
    char digits[64];
    const double rounded = std::round(in_value * 1e4) / 1e4 + 0.0; // adding zero turns -0 into 0
    const auto result = std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed);
    if (result.ec != std::errc() || !std::isfinite(rounded)) fail("a number is out of range");
    return {digits, result.ptr};
}

std::string json_string(std::string_view in_text) {
    std::string quoted = "\"";
    for (const char c : in_text) {
        if (c == '\n')
            quoted += "\\n";
        else if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else
            quoted += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    }
    return quoted + '"';
}

std::string json_array(const words& in_elements) {
    std::string text = "[";
    for (const std::string& element : in_elements) text += (text.size() > 1 ? ",\n" : "") + element;
    return text + "]\n";
}

} // namespace bake
