/*
 * Names the two vector font types, sets the glyph language and loads the font package, then
 * announces that the fonts are ready. `init` names both types before it starts the read, so
 * `get_font_name` already answers while the package is on its way.
 */
#include "game/common_lib/font/font_manager.h"

#include "engine/vexel/fonts.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/conf.h"
#include "game/logic/enums.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/log/log.h"

namespace packbound {
namespace {

constexpr const char* PACKAGE_PATH = "font/notosans.ftswf";

/// The same character is drawn differently in Japanese and in the two Chinese scripts.
const char* glyph_language() {
    switch (lang_manager::getInstance().lang_type()) {
    case lang_enum::LANG_TW: return "zh-TW";
    case lang_enum::LANG_CN: return "zh-CN";
    // Every language but the two Chinese ones lands here, not Japanese alone.
    default: return "ja";
    }
}

} // namespace

void font_manager::init() {
    add_font(nullptr, "arial", TYPE_ARIAL);
    add_font(nullptr, "notosans", TYPE_NOTOSANS);
    engine::fonts::getInstance().set_language(glyph_language());
    if (enums::is_ios()) {
        // Sent before `init` returns, so a listener must be attached before `init` is called.
        dispatch_event(EVENT_COMPLETE_LOAD);
    } else {
        // Without the package start-up goes on all the same, with the system's face under the same name.
        file_loader::getInstance().load_font(
            conf::baseurl() + PACKAGE_PATH,
            {this,
             [this](const std::string&, const std::string* in_package) {
                 if (in_package) add_font(in_package, "notosans", TYPE_NOTOSANS);
                 dispatch_event(EVENT_COMPLETE_LOAD);
             }},
            {this, [this](const std::string&) { dispatch_event(EVENT_COMPLETE_LOAD); }});
    }
}

void font_manager::add_font(const std::string* in_face, const std::string& in_name, int in_type) {
    // A null face skips the registration and goes straight to the naming, which is how `init`
    // names both types before any package exists.
    if (in_face && !engine::fonts::getInstance().register_package(*in_face)) {
        logic::log::log::getInstance().print_trace("font_manager", std::string("no usable face in ") + PACKAGE_PATH);
        return;
    }
    font_names_[in_type] = in_name;
}

std::string font_manager::get_font_name(int in_type) const {
    const auto found = font_names_.find(in_type);
    return found == font_names_.end() ? std::string() : found->second;
}

} // namespace packbound
