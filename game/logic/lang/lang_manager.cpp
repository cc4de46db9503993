#include "game/logic/lang/lang_manager.h"

#include <unordered_map>

#include "engine/runtime/json.h"
#include "engine/runtime/log.h"
#include "game/common_lib/data/embed_data.h"
#include "game/logic/log/log.h"
#include "lang_enum_names.h"

namespace packbound {
namespace {

constexpr int NO_ID = -1;

int find_id(std::string_view in_name) {
    static const auto IDS = [] {
        std::unordered_map<std::string_view, int> ids;
        for (int id = 0; id < lang_enum::TEXT_COUNT; ++id) ids.emplace(lang_enum::NAMES[id], id);
        return ids;
    }();
    const auto found = IDS.find(in_name);
    return found == IDS.end() ? NO_ID : found->second;
}

} // namespace

int lang_enum::idx_using_str(std::string_view in_name) {
    const int id = find_id(in_name);
    if (id != NO_ID) return id;
    engine::report_problem("unknown text id: " + std::string(in_name));
    return lang_enum::TEXT_COUNT;
}

bool lang_manager::set_lang(unsigned in_lang_type) {
    lang_type_ = in_lang_type;
    if (in_lang_type < lang_enum::LANG_ENG || in_lang_type > lang_enum::LANG_CN) return true;
    static constexpr std::string_view DOCUMENTS[] = {"lang_eng", "lang_jp", "lang_tw", "lang_cn"};
    const std::string_view name = DOCUMENTS[in_lang_type - lang_enum::LANG_ENG];
    std::string error;
    const auto document = engine::json::parse(embed_data::text(name), &error);
    if (!document) {
        logic::log::log::getInstance().print_trace("lang_manager", "onLoadedFile error : " + error);
        return true;
    }

    texts_.assign(lang_enum::TEXT_COUNT, {});
    for (const engine::json& record : document->elements()) {
        const int id = find_id(record[lang_manager::KEY_INDEX].as_string());
        // A record without a text still names its id, which then reads empty.
        if (id != NO_ID) texts_[id] = {record[KEY_STR].as_string(), true};
    }
    // An id that the file does not name, and a name that is no id, stand for the file's first record.
    const std::vector<engine::json>& records = document->elements();
    missing_.text = records.empty() ? std::string() : records.front()[KEY_STR].as_string();
    for (entry& text : texts_) {
        if (!text.is_written) text.text = missing_.text;
    }
    return true;
}

const std::string& lang_manager::get_text(unsigned in_id) const {
    static const std::string EMPTY;
    // The number one past the ids is where a name that is no id leads; a number beyond it has no text at all.
    if (in_id == static_cast<unsigned>(lang_enum::TEXT_COUNT)) return missing_.text;
    if (in_id >= texts_.size()) return EMPTY;
    if (!texts_[in_id].is_written) engine::report_problem("missing text: " + std::string(lang_enum::NAMES[in_id]));
    return texts_[in_id].text;
}

} // namespace packbound
