/*
 * Reads a table from its embedded document: the text is parsed, the rows are handed to the derived
 * reader, and the outcome goes out as an event.
 */
#include "game/common_lib/data/table_reader.h"

#include "engine/runtime/timer.h"
#include "game/common_lib/data/embed_data.h"
#include "game/conf.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/log.h"

namespace packbound {

namespace {

std::optional<engine::json> parse_document(std::string_view in_text) {
    // A missing document arrives as empty text, so it counts as unparsed.
    if (in_text.empty()) return std::nullopt;
    return engine::json::parse(std::string(in_text));
}

} // namespace

std::optional<engine::json> decode_document(std::string_view in_name) {
    return parse_document(embed_data::text(in_name));
}

bool table_reader_base::load_data(int /*in_index*/) { return process_after_load(embed_data::text(table_name_), false); }

bool table_reader_base::process_after_load(std::string_view in_text, bool /*in_force_decrypt*/) {
    std::optional<engine::json> document = parse_document(in_text);
    if (!document || !load_document(*document)) {
        report_failure(document ? "a null row" : "the document does not parse");
        dispatch_event(EventIDManager::EVENT_LOAD_DATA_FAIL, engine::json::object());
        // True even on failure: callers learn the outcome from the event alone.
        return true;
    }
    // Set before the event, so listeners already see is_read() as true.
    is_read_ = true;
    if (answer_ == answer::later) {
        engine::set_timeout({this, [this] { dispatch_event(EventIDManager::EVENT_LOADED_DATA, engine::json()); }},
                            LATER_ANSWER_MS);
    } else {
        engine::json payload = engine::json::object();
        // The move must follow load_document, which reads the rows from this same document.
        payload.set("data", std::move(*document));
        dispatch_event(EventIDManager::EVENT_LOADED_DATA, payload);
    }
    return true;
}

void table_reader_base::report_failure(const std::string& in_reason) {
    if (!conf::is_debug() || !traces_failure_) return;
    // For the table "card" without a tag of its own this gives "card local data".
    const std::string tag = trace_tag_.empty() ? std::string(table_name_) + " local data" : std::string(trace_tag_);
    logic::log::log::getInstance().print_trace(tag, in_reason);
    if (shows_debug_message_) game_manager::getInstance().dispatch_debug_msg(tag + " error : " + in_reason);
}

bool table_reader_base::load_document(const engine::json& in_document) {
    if (!in_document.is_array()) return false;
    const bool is_whole = read_rows(in_document.elements());
    // Set even when a null row ended the reading, so is_loaded() can be true while is_read() is
    // false.
    is_loaded_ = true;
    return is_whole;
}

} // namespace packbound
