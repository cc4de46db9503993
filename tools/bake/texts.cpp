#include "tools/bake/jobs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>

namespace bake {
namespace {

constexpr std::array LANGUAGE_FILES{"lang_eng", "lang_jp", "lang_tw", "lang_cn"};

struct written_text {
    location where;
    words languages; ///< empty until the text is written
};

words split_fields(const std::string& in_line) {
    words fields(1);
    for (std::size_t i = 0; i < in_line.size(); ++i) {
        if (in_line[i] == '|') {
            fields.emplace_back();
        } else if (in_line[i] == '\\' && i + 1 < in_line.size()) {
            const char escaped = in_line[++i];
            fields.back() += escaped == 'n' ? '\n' : escaped;
        } else {
            fields.back() += in_line[i];
        }
    }
    return fields;
}

std::set<char> markers_of(const std::string& in_text) {
    std::set<char> markers;
    for (std::size_t i = 0; i + 2 < in_text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(in_text[i + 1])) != 0;
        if (in_text[i] == '{' && digit && in_text[i + 2] == '}') markers.insert(in_text[i + 1]);
    }
    return markers;
}

void read_text(const source_line& in_line, std::map<std::string, written_text>& out_texts) {
    words fields = split_fields(in_line.text);
    const std::string id = fields.front();
    fields.erase(fields.begin());
    const auto entry = out_texts.find(id);
    if (entry == out_texts.end()) fail("'" + id + "' is not in ids.list");
    if (!entry->second.languages.empty()) fail(id + " is already written at " + entry->second.where.text());
    if (fields.size() != LANGUAGE_FILES.size()) {
        fail(id + " has " + std::to_string(fields.size()) + " languages instead of 4");
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty()) fail(id + " lacks its text for " + LANGUAGE_FILES[i]);
        if (fields[i] == "~") fields[i].clear();
        if (fields[i] == "=" && i > 0) fields[i] = fields[i - 1];
        if (markers_of(fields[i]) != markers_of(fields[0])) {
            fail(id + " has other {n} markers in " + LANGUAGE_FILES[i] + " than in English");
        }
    }
    entry->second = {in_line.where, fields};
}

bool is_particle(const source_line& in_id) { return in_id.text.starts_with("TXT_NAME_SUB_"); }

} // namespace

void add_text_jobs(const fs::path& in_folder, std::vector<job>& out_jobs, report& in_report) {
    const fs::path list = in_folder / "ids.list";
    if (!fs::exists(list)) return;
    const std::vector<source_line> ids = read_lines(list);
    std::map<std::string, written_text> texts;
    for (const source_line& id : ids) texts[id.text];
    for (const fs::path& path : find_files(in_folder, ".txt")) {
        for (const source_line& line : read_lines(path)) in_report.attempt(line.where, [&] { read_text(line, texts); });
    }

    // The files open with the particles that follow a name, then hold the rest in the list's order; a text that
    // names no record reads the first of them.
    std::vector<source_line> file_order;
    std::ranges::copy_if(ids, std::back_inserter(file_order), is_particle);
    std::ranges::copy_if(ids, std::back_inserter(file_order),
                         [](const source_line& in_id) { return !is_particle(in_id); });
    for (std::size_t language = 0; language < LANGUAGE_FILES.size(); ++language) {
        words records;
        for (const source_line& id : file_order) {
            const words& written = texts[id.text].languages;
            const std::string text = written.empty() ? "" : ",\"s\":" + json_string(written[language]);
            records.push_back("{\"i\":" + json_string(id.text) + text + "}");
        }
        const std::string output = std::string("data/") + LANGUAGE_FILES[language] + ".json";
        // The languages other than English ship with a byte-order mark.
        out_jobs.push_back(
            ready_job({list.string(), 1}, output, (language == 0 ? "" : BYTE_ORDER_MARK) + json_array(records)));
    }
}

} // namespace bake
