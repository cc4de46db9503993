#include "tools/bake/jobs.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {
namespace {

std::string json_value(const std::string& in_word) {
    if (in_word.empty()) fail("a value is empty");
    if (in_word.front() == '"' || in_word.front() == '[') return nlohmann::json::parse(in_word).dump();
    if (in_word == "true" || in_word == "false") return in_word;
    if (!as_number(in_word)) return json_string(in_word);
    return nlohmann::json::accept(in_word) ? in_word : nlohmann::json(to_number(in_word)).dump();
}

/// Turns the lines of one table into JSON objects.
class table_reader {
public:
    explicit table_reader(const std::string& in_header) {
        for (const std::string& word : split_words(in_header)) {
            const auto with_default = as_assignment(word);
            keys_.push_back(with_default ? with_default->key : word);
            defaults_.push_back(with_default ? json_value(with_default->value) : "");
        }
        previous_.resize(keys_.size());
    }

    std::string read_record(const std::string& in_line) {
        words values = defaults_;
        std::size_t position = 0;
        for (const std::string& word : split_words(in_line)) {
            const auto named = as_assignment(word);
            const std::size_t column = named ? column_of(named->key) : position++;
            if (column >= keys_.size()) fail("more values than keys");
            const std::string& value = named ? named->value : word;
            if (value != ".") values[column] = value == "^" ? previous_[column] : json_value(value);
        }
        std::string record;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (values[i].empty()) fail("no value for '" + keys_[i] + "'");
            record += (i == 0 ? "{" : ",") + json_string(keys_[i]) + ":" + values[i];
        }
        previous_ = values;
        return record + "}";
    }

private:
    std::size_t column_of(const std::string& in_key) const {
        const auto found = std::find(keys_.begin(), keys_.end(), in_key);
        if (found == keys_.end()) fail("the table has no key '" + in_key + "'");
        return static_cast<std::size_t>(found - keys_.begin());
    }

    words keys_;
    words defaults_;
    words previous_;
};

std::string read_table(const fs::path& in_path) {
    const std::vector<source_line> lines = read_lines(in_path);
    if (lines.empty()) fail("no line of keys");
    table_reader reader = at(lines[0].where, [&] { return table_reader(lines[0].text); });
    words records;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        records.push_back(at(lines[i].where, [&] { return reader.read_record(lines[i].text); }));
    }
    return json_array(records);
}

std::string read_json(const fs::path& in_path) {
    std::string text = read_file(in_path);
    if (!nlohmann::json::parse(text).is_array()) fail("a table is an array of records");
    return text;
}

} // namespace

void add_table_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report) {
    for (const auto& [extension, read] : {std::pair{".table", &read_table}, std::pair{".json", &read_json}}) {
        for (const fs::path& path : find_files(in_folder, extension)) {
            const location where{path.string(), 1};
            in_report.attempt(where, [&, reader = read] {
                out_jobs.push_back(ready_job(where, "data/" + path.stem().string() + ".json", reader(path)));
            });
        }
    }
}

} // namespace bake
