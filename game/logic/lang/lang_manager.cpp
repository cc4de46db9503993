/*
 * Loads one language document and finds texts by id in two steps: positions_ turns an id into a
 * record's place, and table_ holds the texts by place. Names are matched to ids while loading, so
 * the records may stand in any order.
 */
#include "game/logic/lang/lang_manager.h"

#include <unordered_map>

#include "engine/runtime/json.h"
#include "game/common_lib/data/embed_data.h"
#include "game/logic/log/log.h"
#include "lang_enum_names.h"

namespace packbound {
namespace {

constexpr int NO_ID = -1;

// The map is built once, on the first call, and its keys view the strings in NAMES.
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

// An unknown name gives TEXT_COUNT, still a valid index because the constructor adds one slot.
int lang_enum::idx_using_str(std::string_view in_name) {
    const int id = find_id(in_name);
    return id == NO_ID ? lang_enum::TEXT_COUNT : id;
}

lang_manager::lang_manager() : positions_(lang_enum::TEXT_COUNT + 1, 0) {}

bool lang_manager::set_lang(unsigned in_lang_type) {
    // Set before the range check, so lang_type() reports the request even when no document belongs
    // to it.
    lang_type_ = in_lang_type;
    if (in_lang_type < lang_enum::LANG_ENG || in_lang_type > lang_enum::LANG_CN) return true;
    // Must keep the order of the language ids from LANG_ENG to LANG_CN, as the offset picks the
    // entry.
    static constexpr std::string_view DOCUMENTS[] = {"lang_eng", "lang_jp", "lang_tw", "lang_cn"};
    const std::string_view name = DOCUMENTS[in_lang_type - lang_enum::LANG_ENG];
    std::string error;
    const auto document = engine::json::parse(embed_data::text(name), &error);
    if (!document) {
        logic::log::log::getInstance().print_trace("lang_manager", "onLoadedFile error : " + error);
        return true;
    }

    table_.emplace();
    const std::vector<engine::json>& records = document->elements();
    for (unsigned position = 0; position < records.size(); ++position) {
        const engine::json& record = records[position];
        // Null records get an entry too, so places stay aligned: with record 1 null, record 2 is
        // still found at 2.
        table_->emplace_back();
        if (record.is_null()) continue;
        const engine::json& text = record[KEY_STR];
        if (text.is_string()) table_->back() = text.as_string();
        const int id = find_id(record[KEY_INDEX].as_string());
        if (id != NO_ID) positions_[id] = position;
    }
    return true;
}

const std::string& lang_manager::get_text(unsigned in_id) const {
    static const std::string EMPTY;
    if (!table_ || in_id >= positions_.size()) return EMPTY;
    const unsigned position = positions_[in_id];
    // Covers a place past the end of a shorter document and a record without a text.
    if (position >= table_->size() || !(*table_)[position]) return EMPTY;
    return *(*table_)[position];
}

} // namespace packbound
