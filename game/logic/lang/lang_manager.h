#pragma once

#include <optional>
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

    lang_manager();

    /// Loads that language's file. An id without a file, or a file that cannot be read, leaves the texts as they are;
    /// true in every case.
    bool set_lang(unsigned in_lang_type);
    /// The text at the id's place in the loaded file; empty before the first load. An id that the file does not name
    /// keeps its place, 0 at first. `lang_text` also fills the markers.
    const std::string& get_text(unsigned in_id) const;
    unsigned lang_type() const { return lang_type_; }

private:
    unsigned lang_type_ = lang_enum::LANG_ENG;
    // Where each text id stands in the loaded file; all 0 until a file names them. The slot one past the ids is where
    // a name that is no id leads, and stays 0.
    std::vector<unsigned> positions_;
    // The texts by their place in the file; none before the first load that parses.
    std::optional<std::vector<std::optional<std::string>>> table_;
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
