#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::device {

// An argument or result of a native call, of the native side's own kinds: none, flag, int, uint, Number, text.
using native_value = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, double, std::string>;

// The positional arguments of a native call. One that is missing or of another kind reads as empty.
struct native_arguments {
    std::vector<native_value> values;

    template <class T> T get(std::size_t in_index) const {
        const T* const value = in_index < values.size() ? std::get_if<T>(&values[in_index]) : nullptr;
        return value ? *value : T{};
    }
};

// The native side of an extension: it takes calls by name and answers with status notices on later turns.
class extension_context : public event_dispatcher {
public:
    // The notice's code and its level.
    static constexpr event<const std::string&, const std::string&> STATUS{"status"};

    // A call that the extension does not know does nothing.
    virtual native_value call(std::string_view, const native_arguments&) { return {}; }

protected:
    // Sends a notice on the next turn.
    void notify(std::string in_code, std::string in_level);
};

// The extensions that this device has, by id. On the desktop they are the stand-ins of this folder.
class extensions : public singleton<extensions> {
public:
    static constexpr const char* COMMON = "com.orvel.extension";
    static constexpr const char* GAME_SERVICE = "com.orvel.playgameservice.extensionplaygameservice";
    static constexpr const char* REWARDED_VIDEO = "com.orvel.unityads";
    static constexpr const char* SOCIAL = "com.orvel.facebook";

    extensions();

    // Null when there is no such extension.
    extension_context* create_context(const std::string& in_id) { return installed_[in_id]; }
    // Puts another in an extension's place; null removes it.
    void install(const std::string& in_id, extension_context* in_context) { installed_[in_id] = in_context; }

private:
    std::map<std::string, ref<extension_context>> installed_;
};

} // namespace engine::device
