#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/singleton.h"
#include "game/logic/util/text_format.h"
#include "lang_enum.h"

namespace packbound {

/// Holds the texts of the one language that was chosen at start-up.
class lang_manager : public engine::singleton<lang_manager> {
public:
    /// The members of a record of a language file: the text id's name, and its text.
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_STR = "s";

    /// Loads that language's file. An id without a file, or a file that cannot be read, leaves the texts as they are;
    /// true in every case.
    bool set_lang(unsigned in_lang_type);
    /// Empty before the first load; an id that the file does not name reads the file's first record. `lang_text`
    /// also fills the markers.
    const std::string& get_text(unsigned in_id) const;
    unsigned lang_type() const { return lang_type_; }

private:
    struct entry {
        std::string text;
        bool is_written = false;
    };

    unsigned lang_type_ = lang_enum::LANG_ENG;
    std::vector<entry> texts_;
    entry missing_;
};

/// A text of the current language with the values in place of "{0}", "{1}" and so on.
template <class... Values> std::string lang_text(unsigned in_id, const Values&... in_values) {
    return fill_text(lang_manager::getInstance().get_text(in_id), in_values...);
}

/// The same for a text that a table row names.
template <class... Values> std::string lang_text(std::string_view in_id_name, const Values&... in_values) {
    return lang_text(lang_enum::idx_using_str(in_id_name), in_values...);
}

} // namespace packbound
