#include "game/common_lib/font/font_finder.h"

#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/vexel/fonts.h"
#include "game/common_lib/font/font_manager.h"

namespace packbound::font_finder {
namespace {

engine::bitmap_font* build_bitmap_font(const std::string& in_name) {
    const std::string base = "font/" + in_name;
    const auto picture = engine::read_file(engine::asset_path(base + ".png"));
    const auto glyphs = engine::read_file(engine::asset_path(base + ".fnt"));
    if (!picture || !glyphs) {
        engine::report_problem("missing file: " + base + (picture ? ".fnt" : ".png"));
        return nullptr;
    }
    engine::texture* const sheet = engine::texture::from_bytes(*picture, base);
    return sheet ? engine::bitmap_font::from_xml(sheet, *glyphs) : nullptr;
}

std::string bitmap_font_name(const std::string& in_name) {
    engine::fonts& faces = engine::fonts::getInstance();
    if (faces.find_bitmap_font(in_name)) return in_name;
    engine::bitmap_font* const built = build_bitmap_font(in_name);
    if (!built) return {};
    faces.register_bitmap_font(built);
    return built->name();
}

} // namespace

std::string string_font_vexel() { return font_manager::getInstance().get_font_name(font_manager::TYPE_NOTOSANS); }
std::string name_font_vexel() { return font_manager::getInstance().get_font_name(font_manager::TYPE_ARIAL); }

std::string floor_font() { return bitmap_font_name("font_floor"); }
std::string bitmap_number_font() { return bitmap_font_name("font_number"); }
std::string bitmap_number_bold_font() { return bitmap_font_name("font_number_bold"); }
std::string bitmap_arial_font() { return bitmap_font_name("font_arial"); }

} // namespace packbound::font_finder
