/*
 * Looks a setting up by name on each call: first in a shared map of overrides, then in the
 * environment, then in its own default.
 */
#include "engine/runtime/setting.h"

#include "engine/runtime/singleton.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct overrides {
    std::map<std::string, std::string> by_name;
};

} // namespace

std::string setting::value() const {
    const auto& known = instance<overrides>().by_name;
    if (const auto found = known.find(name); found != known.end()) return found->second;

    std::string variable = std::string("PACKBOUND_") + name;
    for (char& letter : variable) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const char* const given = std::getenv(variable.c_str());
    // A variable that is set but empty still counts as given and hides the default.
    return given ? given : default_value;
}

void setting::set(const std::string& in_value) const { instance<overrides>().by_name[name] = in_value; }

} // namespace engine
