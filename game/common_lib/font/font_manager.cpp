#include "game/common_lib/font/font_manager.h"

#include "engine/runtime/log.h"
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
    default: return "ja";
    }
}

} // namespace

void font_manager::init() {
    font_names_[TYPE_ARIAL] = "arial";
    font_names_[TYPE_NOTOSANS] = "notosans";
    engine::fonts::getInstance().set_language(glyph_language());
    if (enums::is_ios()) {
        dispatch_event(EVENT_COMPLETE_LOAD);
    } else {
        file_loader::getInstance().load_font(
            conf::baseurl() + PACKAGE_PATH, {this, &font_manager::on_package},
            {this, [this](const std::string& in_url) { on_package(in_url, nullptr); }});
    }
}

void font_manager::on_package(const std::string&, const std::string* in_bytes) {
    if (in_bytes && !engine::fonts::getInstance().register_package(*in_bytes)) {
        logic::log::log::getInstance().print_trace("font_manager", std::string("no usable face in ") + PACKAGE_PATH);
        engine::report_problem(std::string("no usable face in ") + PACKAGE_PATH);
    }
    dispatch_event(EVENT_COMPLETE_LOAD);
}

std::string font_manager::get_font_name(int in_type) const {
    const auto found = font_names_.find(in_type);
    return found == font_names_.end() ? std::string() : found->second;
}

} // namespace packbound
