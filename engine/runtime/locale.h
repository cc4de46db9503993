#pragma once

#include <string>

namespace engine {

// The user's language as a device profile names it: "en", "ja", "zh-TW", "zh-CN", ...
std::string preferred_language();

} // namespace engine
