# Writes the text-id headers from IDS (one name a line) into the folder OUT. A header that would not change is left
# untouched, so nothing recompiles.
file(STRINGS "${IDS}" ids REGEX "^[A-Z]")
list(LENGTH ids count)
list(JOIN ids ",\n    " members)
list(JOIN ids "\",\n    \"" names)

file(CONFIGURE OUTPUT "${OUT}/lang_enum.h" @ONLY CONTENT [[
// Generated from content/text/ids.list.
#pragma once

#include <cstdint>
#include <string_view>

namespace packbound::lang_enum {

inline constexpr unsigned LANG_ENG = 1;
inline constexpr unsigned LANG_JP = 2;
inline constexpr unsigned LANG_TW = 3;
inline constexpr unsigned LANG_CN = 4;

/// Each text of the game, by its own unsigned number.
enum text_id : std::uint32_t {
    @members@
};

/// The id with that name. A name that is no id reads the loaded file's first record, as an id of 0 would.
int idx_using_str(std::string_view in_name);

} // namespace packbound::lang_enum
]])

file(CONFIGURE OUTPUT "${OUT}/lang_enum_names.h" @ONLY CONTENT [[
// Generated from content/text/ids.list.
#pragma once

namespace packbound::lang_enum {

/// How many text ids there are; the number one past the last is where a name that is no id leads.
inline constexpr int TEXT_COUNT = @count@;

/// The name of each text id, by its number.
inline constexpr const char* NAMES[] = {
    "@names@"
};

} // namespace packbound::lang_enum
]])
