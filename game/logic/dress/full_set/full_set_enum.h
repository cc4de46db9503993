#pragma once

namespace packbound::logic::dress::full_set::full_set_enum {

// Set indices run from TYPE_START up to, but not including, TYPE_END.
inline constexpr int TYPE_START = 0;
inline constexpr int TYPE_NORMAL = 0;
inline constexpr int TYPE_END = 1;

} // namespace packbound::logic::dress::full_set::full_set_enum
