#pragma once

#include <map>
#include <string>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"

namespace packbound {

/// Names the two vector faces and loads the font package, for which start-up waits.
class font_manager : public engine::event_dispatcher, public engine::singleton<font_manager> {
public:
    static constexpr int TYPE_ARIAL = 0;
    static constexpr int TYPE_NOTOSANS = 1;
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// EVENT_COMPLETE_LOAD follows in every case: without the package the system's face serves.
    void init() override;
    /// Empty before `init` and for an unknown type.
    std::string get_font_name(int in_type) const;

protected:
    // The fonts load at the root's call to `init`, not when the manager is first asked for.
    void made() override {}

private:
    /// Registers the face, when one is given, and then names the type; a face that fails leaves the name as it was.
    void add_font(const std::string* in_face, const std::string& in_name, int in_type);

    std::map<int, std::string> font_names_;
};

} // namespace packbound
